// The emoji keyboard under a comment bar: every emoji of the sheet in a grid; a tap reports its code. Putting the code
// into the text, and making room for the keyboard, are the owning page's business.
#pragma once

#include "engine/scene/Component.h"

namespace app {

using namespace engine;

/// Its node holds a scroll view whose content is the grid, and a hidden cell "Cell" with a child "Text".
class EmojiPanel : public Component {
public:
    static void describe(Schema<EmojiPanel> schema);

    /// Fills the grid once; later calls change nothing.
    void Init();
    void Show();
    void Hide();
    bool isShow() const { return _isShow; }

    Signal<std::string> onClick;

    Ref<Node> grid;
    Ref<Node> cellTemplate;

private:
    bool _isShow = false;
    bool _filled = false;
};

} // namespace app
