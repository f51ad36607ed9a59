/*
 * Slides a sheet of instruments into view and emits the name of the chosen one. The first opening
 * asks the server for the list; onInstruments turns it into toggles, which stay for later
 * openings. complete() emits and closes, while cancelling closes without emitting.
 */
#include "app/home/requests/InstrumentPicker.h"

#include "app/net/APIRequest.h"
#include "base/Numbers.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

void InstrumentPicker::describe(Schema<InstrumentPicker> schema) {
    schema.field("sheet", &InstrumentPicker::_sheet)
        .field("contentObj", &InstrumentPicker::contentObj)
        .field("instrumentObj", &InstrumentPicker::instrumentObj)
        .field("completeText", &InstrumentPicker::_completeText)
        .handler("complete", &InstrumentPicker::complete)
        .handler("cancel", &InstrumentPicker::close);
}
REGISTER_COMPONENT(InstrumentPicker);

void InstrumentPicker::SelectInstrument() {
    node().setActive(true);
    _sheet->setAnchoredY(-_sheet->size().y);
    tween(_sheet).anchoredY(0, 0.3f);
    highlightFirst();
    // A failed request leaves the list empty, so the next opening asks again.
    if (selectInstrumentItemList.empty())
        APIRequest::Create()->Send(Get, "instrument_types", {}, bind(&InstrumentPicker::onInstruments));
}

void InstrumentPicker::onInstruments(const APIReply& reply) {
    // Opening twice before the first reply sends two requests; the later reply finds the list
    // filled and is dropped, as it would double the items.
    if (!reply.ok() || !selectInstrumentItemList.empty())
        return;
    const Json instruments = reply.data();
    for (const Json& instrument : instruments) {
        Node& item = instrumentObj->clone(contentObj);
        item.setName("instrumentText" + toText(selectInstrumentItemList.size()));
        item.at<Text>("Text").setText(instrument["name"].asText());
        item.setActive(true);
        selectInstrumentItemList.push_back(item.component<Toggle>());
    }
    // The call at opening found no items yet, so the first one is switched on here.
    highlightFirst();
}

void InstrumentPicker::highlightFirst() {
    _completeText->setColor(Templates::color(selectInstrumentItemList.empty() ? "ink" : "accent"));
    if (!selectInstrumentItemList.empty())
        selectInstrumentItemList.front()->setIsOn(true);
}

void InstrumentPicker::complete() {
    // If no toggle is on, as before the list arrives, nothing is emitted and the sheet stays open.
    for (const Ref<Toggle>& item : selectInstrumentItemList) {
        if (item->isOn()) {
            onPick.emit(item->node().at<Text>("Text").text());
            return close();
        }
    }
}

void InstrumentPicker::close() {
    killTweens(*_sheet);
    node().setActive(false);
}

} // namespace app
