// The knowledge page, a scene that no screen of the app opens: the packaged demo score's strummed patterns and
// chords, with the chord move game.
#pragma once

#include "engine/scene/Component.h"

namespace app {

class AIKnowledgePanel;

class AIKnowledgeScene : public engine::Component {
public:
    static void describe(engine::Schema<AIKnowledgeScene> schema);

    static constexpr const char* demoScorePath = "/bgt/mumachengshi.bgt";

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    void onBack();

    engine::Ref<AIKnowledgePanel> _aiKnowledgePanel;
};

} // namespace app
