#include "app/home/requests/RequestForm.h"

#include "app/core/pages/Alerts.h"
#include "app/net/APIRequest.h"
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace app {

namespace {

const StringMap instrumentTypes{{"吉他", "0"}, {"尤克里里", "1"}, {"钢琴", "4"}};

} // namespace

void RequestForm::describe(Schema<RequestForm> schema) {
    schema.field("musicNmeInputField", &RequestForm::musicNmeInputField)
        .field("ruthorInputField", &RequestForm::ruthorInputField)
        .field("URLInputField", &RequestForm::URLInputField)
        .field("instrumentText", &RequestForm::_instrumentText)
        .field("picker", &RequestForm::_picker)
        .handler("pickInstrument", &RequestForm::pickInstrument)
        .handler("release", &RequestForm::ReleaseRequest)
        .handler("close", &RequestForm::close);
}
REGISTER_COMPONENT(RequestForm);

void RequestForm::onCreate() {
    _picker->onPick.add(bind(&RequestForm::setInstrument));
    setInstrument({});
    _card = node().at("Bg");
    _cardY = _card->anchoredPosition().y;
}

// The phone's keyboard rises over the lower half of the screen, where the link field and the button lie: once a field
// is being filled the card rises above it, as far as the top of the screen lets it. It stays there until the form
// closes, as a card that dropped while a finger is down on it would take the tap somewhere else.
void RequestForm::update() {
    constexpr float margin = 24;
    const float keyboard = Screen::softKeyboardHeight();
    const bool filling = std::ranges::any_of(std::array{musicNmeInputField, ruthorInputField, URLInputField},
                                             [](const Ref<InputField>& input) { return input->isFocused(); });
    if (keyboard <= 0)
        return _card->setAnchoredY(_cardY);
    if (!filling)
        return;
    const Rect card = _card->worldRect();
    const float raised = _card->anchoredPosition().y - _cardY;
    const float bottom = card.min.y - raised;
    const float room = static_cast<float>(Screen::height()) - margin - (card.max.y - raised);
    _card->setAnchoredY(_cardY + std::clamp(keyboard + margin - bottom, 0.0f, std::max(room, 0.0f)));
}

void RequestForm::close() {
    // A request still on its way answers for a form that is gone: it must not close or empty the next one.
    ++_closings;
    _isSending = false;
    for (const Ref<InputField>& input : {musicNmeInputField, ruthorInputField, URLInputField})
        input->setText("");
    setInstrument({});
    _picker->close();
    _card->setAnchoredY(_cardY);
    node().setActive(false);
}

void RequestForm::back() {
    if (_picker->node().activeSelf())
        _picker->close();
    else
        close();
}

void RequestForm::setInstrument(std::string name) {
    _instrument = std::move(name);
    _instrumentText->setText(_instrument.empty() ? "请选择乐器类型" : _instrument);
    _instrumentText->setColor(Templates::color(_instrument.empty() ? "muted" : "ink"));
}

void RequestForm::ReleaseRequest() {
    // A name of spaces alone would stand on the wall as a blank row.
    if (isBlank(musicNmeInputField->text()))
        return showToast("曲谱名不能为空");
    if (isBlank(ruthorInputField->text()))
        return showToast("作者名不能为空");
    if (_instrument.empty())
        return showToast("乐器类型不能为空");
    if (std::exchange(_isSending, true))
        return;

    const StringMap fields{{"name", musicNmeInputField->text()},
                           {"author", ruthorInputField->text()},
                           {"instrument_type", instrumentTypes.get(_instrument, "0")},
                           {"audition_url", URLInputField->text()}};
    APIRequest::Create()->Send(Post, "request_score", fields,
                               bind([this, closings = _closings](const APIReply& reply) { onReply(reply, closings); }));
}

void RequestForm::onReply(const APIReply& reply, int closings) {
    const bool isSameForm = closings == _closings;
    if (isSameForm)
        _isSending = false;
    if (reply.ok()) {
        onReleased.emit();
        if (isSameForm)
            close();
    } else if (reply.isSuccess) {
        showToast(reply.msg());
    }
}

} // namespace app
