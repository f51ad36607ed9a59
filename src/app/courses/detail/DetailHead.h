// The head of a score's or a collection's page: cover, name, publisher, description, and the play and share counts.
#pragma once

#include "base/Json.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

using namespace engine;

class DetailHead : public Component {
public:
    static void describe(Schema<DetailHead> schema);

    virtual void show(const Json& record);

protected:
    /// Adds to the number in a label; an empty one counts as 0.
    static void addTo(Text& count, int change);

    /// The page's own record, so that a change to it lasts.
    Json _record;

private:
    void openPublisher();
    void share();
    void SendShareCount();

    bool _isCollection = false;
    std::vector<Ref<Image>> _covers;
    Ref<Image> _avatar;
    Ref<Text> _title, _publisher, _description, _playCount, _shareCount;
};

} // namespace app
