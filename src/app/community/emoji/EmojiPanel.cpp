/*
 * Fills a recycling grid with the emoji codes and emits the code of a tapped cell. `Init` comes
 * first: it reads the sheet once, finds the grid below this node and gives it the number of codes,
 * and the grid then has its cells filled through `initializeCell`. Showing and hiding do not touch
 * the list.
 */
#include "app/community/emoji/EmojiPanel.h"

#include "app/community/emoji/EmojiSheet.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

void EmojiPanel::describe(Schema<EmojiPanel>) {}
REGISTER_COMPONENT(EmojiPanel);

std::vector<EmojiPanel::EmojiInfo> EmojiPanel::readList(std::string_view sheet) {
    std::vector<EmojiInfo> list;
    const std::vector<std::string> lines = base::split(sheet, '\n');
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::string line(base::trimEnd(lines[index]));
        if (line.empty())
            continue;
        const std::vector<std::string> fields = base::split(line, '\t');
        if (fields.size() > 1)
            list.push_back({fields[1]});
    }
    return list;
}

const std::vector<EmojiPanel::EmojiInfo>& EmojiPanel::list() const {
    // Gives callers a valid reference to an empty list before `Init` has run.
    static const std::vector<EmojiInfo> none;
    return m_Emojilist ? *m_Emojilist : none;
}

void EmojiPanel::Init() {
    if (!m_Emojilist)
        m_Emojilist = readList(EmojiSheet::text());
    warp = node().componentInChildren<UIWarpContent>();
    if (!warp) {
        base::logError("EmojiPanel: {} has no recycling grid", node().path());
        return;
    }
    // Set before the grid's `Init`, so that cells filled during that call already reach this
    // panel.
    warp->onInitializeItem = bind(&EmojiPanel::initializeCell);
    warp->Init(static_cast<int>(m_Emojilist->size()));
}

void EmojiPanel::initializeCell(Node& cell, int index) {
    if (index < 0 || index >= std::ssize(list())) {
        base::logError("EmojiPanel: no emoji {}", index);
        return;
    }
    cell.setActive(true);
    cell.at<Text>("Text").setText(list()[index].key);
    // Replaced at every binding, so that a recycled cell reports the code that it shows now.
    ClickListener::Get(cell).onClick = bind([this, index](Node&) {
        if (index < std::ssize(list()))
            onClick.emit(list()[index].key);
    });
}

void EmojiPanel::Show() {
    // `_isShow` follows only `Show` and `Hide`; activating the node directly leaves it as it was.
    node().setActive(true);
    _isShow = true;
}

void EmojiPanel::Hide() {
    node().setActive(false);
    _isShow = false;
}

} // namespace app
