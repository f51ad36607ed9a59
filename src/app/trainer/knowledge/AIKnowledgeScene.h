// The knowledge page, a scene that no screen of the app opens: the packaged demo score's strummed patterns and
// chords, with the chord move game.
#pragma once

#include "engine/scene/Component.h"

namespace app {

using namespace engine;

class AIKnowledgePanel;

class AIKnowledgeScene : public Component {
public:
    static void describe(Schema<AIKnowledgeScene> schema);

    static constexpr const char* demoScorePath = "/bgt/mumachengshi.bgt";

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    void onBack();

    Ref<AIKnowledgePanel> _aiKnowledgePanel;
};

} // namespace app
