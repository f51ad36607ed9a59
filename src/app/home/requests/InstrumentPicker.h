// The sheet of the request form that offers the server's instruments.
#pragma once

#include "app/net/APIReply.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

class InstrumentPicker : public Component {
public:
    static void describe(Schema<InstrumentPicker> schema);

    /// Slides in with the first instrument highlighted.
    void SelectInstrument();
    void close();

    /// With the instrument's name.
    Signal<std::string> onPick;

private:
    void onInstruments(const APIReply& reply);
    void highlightFirst();
    void complete();

    Ref<Node> _sheet, contentObj, instrumentObj;
    Ref<Text> _completeText;
    std::vector<Ref<Toggle>> selectInstrumentItemList;
};

} // namespace app
