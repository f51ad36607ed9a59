#include "app/community/emoji/EmojiPanel.h"

#include "app/community/emoji/EmojiSheet.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/graphics/Text.h"

namespace app {

void EmojiPanel::describe(Schema<EmojiPanel> schema) {
    schema.field("grid", &EmojiPanel::grid).field("cellTemplate", &EmojiPanel::cellTemplate);
}
REGISTER_COMPONENT(EmojiPanel);

void EmojiPanel::Init() {
    if (std::exchange(_filled, true))
        return;
    for (const std::string& code : EmojiSheet::shared().codes()) {
        Node& cell = cellTemplate->clone(grid);
        cell.setActive(true);
        cell.at<Text>("Text").setText(code);
        ClickListener::Get(cell).onClick = bind([this, code](Node&) { onClick.emit(code); });
    }
}

void EmojiPanel::Show() {
    node().setActive(true);
    _isShow = true;
}

void EmojiPanel::Hide() {
    node().setActive(false);
    _isShow = false;
}

} // namespace app
