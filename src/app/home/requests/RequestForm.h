// The form with which a user asks for a score.
#pragma once

#include "app/home/requests/InstrumentPicker.h"
#include "engine/ui/InputField.h"

namespace app {

class RequestForm : public engine::Component {
public:
    static void describe(engine::Schema<RequestForm> schema);

    void open() { node().setActive(true); }
    /// Empties it too.
    void close();
    /// Closes the instrument picker if it is open, which leaves the form as it is filled; else the form.
    void back();

    engine::Signal<> onReleased;

private:
    void onCreate() override;
    void update() override;
    /// Focus moves with input, which brings a frame of its own.
    std::optional<double> updateDueIn() const override { return std::nullopt; }
    void pickInstrument() { _picker->SelectInstrument(); }
    void setInstrument(std::string name);
    void ReleaseRequest();
    void onReply(const APIReply& reply, int closings);

    engine::Ref<engine::InputField> musicNmeInputField, ruthorInputField, URLInputField;
    engine::Ref<engine::Node> _card;
    float _cardY = 0; ///< Where the card rests while no field is being filled.
    engine::Ref<engine::Text> _instrumentText;
    engine::Ref<InstrumentPicker> _picker;
    std::string _instrument;
    bool _isSending = false;
    int _closings = 0; ///< Counts the closings, by which a reply tells whether the form that sent it is still open.
};

} // namespace app
