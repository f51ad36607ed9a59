// The sheet of the request form that offers the server's instruments.
#pragma once

#include "app/net/APIReply.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

class InstrumentPicker : public engine::Component {
public:
    static void describe(engine::Schema<InstrumentPicker> schema);

    /// Slides in with the first instrument highlighted.
    void SelectInstrument();
    void close();

    /// With the instrument's name.
    engine::Signal<std::string> onPick;

private:
    void onInstruments(const APIReply& reply);
    void highlightFirst();
    void complete();

    engine::Ref<engine::Node> _sheet, contentObj, instrumentObj;
    engine::Ref<engine::Text> _completeText;
    std::vector<engine::Ref<engine::Toggle>> selectInstrumentItemList;
};

} // namespace app
