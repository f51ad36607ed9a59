// An earlier page of replies: ten sample texts of different lengths over an input that grows with its text. It sends
// nothing.
#include "app/community/comments/GrowingInput.h"
#include "app/core/pages/BasePanel.h"
#include "app/core/pages/PanelManager.h"
#include "app/widgets/lists/RefreshPool.h"
#include "base/Text.h"
#include "engine/graphics/Text.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace app {

namespace {

constexpr std::string_view filler = "这一段弹得真好听，节奏稳，换和弦也很顺。";
/// In characters, as the sample texts have always been.
constexpr int sampleLengths[] = {18, 126, 252, 505, 63, 126, 63, 126, 63, 126};
constexpr float barHeight = 124;
constexpr float textTop = 30;
constexpr float textBottom = 30;

// Counts in UTF-32 characters, since a byte count could cut a Chinese character apart. The phrase
// has 20 characters and starts over when it runs out, so a length of 126 gives it six times and
// then its first six characters; 0 gives an empty text.
std::string sampleText(int length) {
    const std::u32string phrase = base::toUtf32(filler);
    std::u32string text;
    while (std::ssize(text) < length)
        text += phrase[text.size() % phrase.size()];
    return base::toUtf8(text);
}

} // namespace

class AnswerCommentPanel : public BasePanel {
public:
    static void describe(Schema<AnswerCommentPanel> schema) {
        schema.field("itemTemplate", &AnswerCommentPanel::itemTemplate)
            .field("input", &AnswerCommentPanel::input)
            .handler("back", &AnswerCommentPanel::back);
    }

    void onStart() override {
        auto& scroll = node().at<ScrollRect>("Bg/AnswerScrollView");
        _pool = std::make_unique<RefreshPool>(scroll.content);
        _pool->AddTemplate("item", itemTemplate);
        _pool->space = 2;
        _pool->onItemInit = bind([this](Node& cell, const std::string&, int index) {
            cell.at<Text>("AnswerText").setText(_texts.at(index));
        });
        // The template's own text does the measuring, because the pool is told an item's height
        // when it is added, before a cell shows it.
        Text& probe = itemTemplate->at<Text>("AnswerText");
        for (const int length : sampleLengths) {
            _texts.push_back(sampleText(length));
            probe.setText(_texts.back());
            // The text is already in the list, so its index is one less than the size: 0 for the
            // first. onItemInit reads _texts by that same index, so texts and items have to be
            // added in step. A text 90 high makes a cell of 30 + 90 + 30 = 150.
            _pool->AddItem("item", std::ssize(_texts) - 1, {0, textTop + probe.preferredHeight() + textBottom});
        }
        scroll.onValueChanged.add(bind([this](Vec2) { _pool->Refresh(); }));
        _pool->Refresh();
        input->onValueChanged.add(
            bind([this](const std::string&) { growWithText(*input, node().at("Bg/Bar"), barHeight, 2); }));
    }

    void update() override {
        if (takeKey(*this, Key::Escape))
            back();
    }

    Ref<Node> itemTemplate;
    Ref<InputField> input;

private:
    void back() {
        _pool->Clear(false);
        PanelManager::Instance().ClosePanel(UIName::AnswerCommentPanel);
    }

    std::unique_ptr<RefreshPool> _pool;
    std::vector<std::string> _texts;
};
REGISTER_COMPONENT(AnswerCommentPanel);

} // namespace app
