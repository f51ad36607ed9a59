// The emoji keyboard under a comment bar: every code of the emoji sheet in a recycling grid; a tap reports the code of
// the cell. Putting the code into the text, and making room for the keyboard, are the owning page's business.
#pragma once

#include "app/widgets/lists/UIWarpContent.h"

#include <optional>

namespace app {

/// A descendant carries the recycling grid, whose cells have a child "Text" that shows the code as its picture.
class EmojiPanel : public engine::Component {
public:
    struct EmojiInfo {
        std::string key;
    };

    static void describe(engine::Schema<EmojiPanel> schema);

    /// The codes of a sheet's text, in the order of its lines: field 1 of each line after the header that is not
    /// empty.
    static std::vector<EmojiInfo> readList(std::string_view sheet);

    /// Reads the sheet the first time, and (re)fills the grid every time.
    void Init();
    void Show();
    void Hide();
    bool isShow() const { return _isShow; }
    const std::vector<EmojiInfo>& list() const;

    engine::Signal<std::string> onClick;

private:
    void initializeCell(engine::Node& cell, int index);

    std::optional<std::vector<EmojiInfo>> m_Emojilist;
    engine::Ref<UIWarpContent> warp;
    bool _isShow = false;
};

} // namespace app
