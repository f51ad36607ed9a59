// The head of a score's or a collection's page: cover, name, publisher, description, and the play and share counts.
#pragma once

#include "base/Json.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

class DetailHead : public engine::Component {
public:
    static void describe(engine::Schema<DetailHead> schema);

    virtual void show(const base::Json& record);

protected:
    /// Adds to the number in a label; an empty one counts as 0.
    static void addTo(engine::Text& count, int change);

    /// The page's own record, so that a change to it lasts.
    base::Json _record;

private:
    void openPublisher();
    void share();
    void SendShareCount();

    bool _isCollection = false;
    std::vector<engine::Ref<engine::Image>> _covers;
    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Text> _title, _publisher, _description, _playCount, _shareCount;
};

} // namespace app
