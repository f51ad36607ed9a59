// The card of one post in a feed: it fills the card from the post and installs the card's handlers.
#pragma once

#include "base/Json.h"
#include "engine/scene/Node.h"

namespace engine {
class Text;
}

namespace app {

class FeedPage;

class PostCell {
public:
    /// The text of a card shows at most this high until it is unfolded.
    static constexpr float collapsedHeight = 164;
    /// What a folded text keeps, in UTF-16 units.
    static constexpr int collapsedUnits = 80;
    /// From the card's top to its text, and from the text's end, and its fold button, to the card's bottom.
    static constexpr float aboveText = 140;
    static constexpr float belowText = 568;
    static constexpr float foldButtonHeight = 52;

    explicit PostCell(FeedPage& page) : _page(page) {}

    /// Builds a card for list item `index`.
    void bind(engine::Node& cell, int index, const base::Json& post);

    struct TextFit {
        std::string shown;
        float height = 0;
        bool isCut = false;
    };
    /// Lays the post's text out in `probe`.
    static TextFit fitText(engine::Text& probe, const base::Json& post, bool expanded);
    static float cardHeight(const TextFit& fit) {
        return aboveText + fit.height + (fit.isCut ? foldButtonHeight : 0) + belowText;
    }

    static void showFollowing(engine::Node& cell, bool following);
    static void showLike(engine::Node& cell, bool liked, int count);

private:
    void like(engine::Node& cell, int index);
    void toggleText(engine::Node& cell, int index);
    void study(const base::Json& post);
    void enterCustomCourses(const base::Json& record);

    FeedPage& _page;
};

} // namespace app
