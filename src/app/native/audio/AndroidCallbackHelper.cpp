/*
 * Hands messages that arrive as a method name and a text payload on to the callbacks set on this
 * component. update collects them each time it runs, finds the name in Messages and calls the
 * method listed there. That method splits the payload, drops it if the number of fields or the
 * current audio mode does not fit, and passes the values on.
 */
#include "app/native/audio/AndroidCallbackHelper.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "platform/audio/AudioEntries.h"

namespace app::com::brisolt::Audio {
namespace {

using namespace engine;
using Receiver = AndroidCallbackHelper;

// Serves both describe, which makes the methods callable by name, and update, which picks the
// method for a message. A new message needs an entry here, or update passes over it silently.
constexpr std::pair<std::string_view, void (Receiver::*)(std::string_view)> Messages[] = {
    {"playCallFromJava", &Receiver::playCallFromJava},
    {"staveCallFromJava", &Receiver::staveCallFromJava},
    {"tunerCallFromJava", &Receiver::tunerCallFromJava},
    {"chordCallFromJava", &Receiver::chordCallFromJava},
    {"volumeCallFromJava", &Receiver::volumeCallFromJava},
    {"audioDelayCallFromJava", &Receiver::audioDelayCallFromJava},
    {"volumeChangeFromJava", &Receiver::volumeChangeFromJava},
    {"headsetStatusCallFromJava", &Receiver::headsetStatusCallFromJava},
};

/// The fields of a payload. One that is no number reads as 0.
class Fields {
public:
    // The separator cannot occur inside a field: with '-' a minus sign would be taken for one as
    // well.
    Fields(std::string_view payload, char separator) : _fields(split(payload, separator)) {}

    int count() const { return static_cast<int>(_fields.size()); }
    // The index must be below count(), as at() throws otherwise; callers compare the count first.
    int integer(int index) const { return parseInt(_fields.at(index)).value_or(0); }
    float decimal(int index) const { return parseFloat(_fields.at(index)).value_or(0); }
    // Splits one field again by commas: "0,2,1" becomes three fields.
    Fields list(int index) const { return {_fields.at(index), ','}; }

private:
    std::vector<std::string> _fields;
};

// A callback that is not set is logged by name and not called, so messages may arrive before
// anyone listens.
template <class Listener, class... Args>
void passOn(std::string_view name, const Listener& listener, const Args&... args) {
    if (listener) {
        listener(args...);
    } else {
        logInfo("{}_____________________NULL", name);
    }
}

} // namespace

REGISTER_COMPONENT(AndroidCallbackHelper);

void AndroidCallbackHelper::describe(Schema<AndroidCallbackHelper> schema) {
    for (const auto& [name, method] : Messages) {
        schema.handler(std::string(name), method);
    }
}

// Creates the component when the reference is empty, under the holder of the lasting scene, so
// that a change of scene does not take it away.
AndroidCallbackHelper& AndroidCallbackHelper::instance() {
    static Ref<AndroidCallbackHelper> receiver;
    if (!receiver) {
        Node& node = Node::create("AndroidCallbackHelper", Scenes::lasting().holder(), NodeKind::Plain);
        receiver = node.addComponent<AndroidCallbackHelper>();
    }
    return *receiver;
}

// Only logs; the useful effect is that the caller goes through instance(), which creates the
// receiver before messages come in.
void AndroidCallbackHelper::init() {
    logInfo("AndroidCallbackHelper____________Init");
}

void AndroidCallbackHelper::update() {
    platform::audio::deliverMessages([this](const std::string& method, const std::string& payload) {
        for (const auto& [name, handler] : Messages) {
            if (name == method) {
                guarded([&] { (this->*handler)(payload); });
            }
        }
    });
}

// Asks for an update without delay as long as messages may come, and for none otherwise.
std::optional<double> AndroidCallbackHelper::updateDueIn() const {
    return platform::audio::mayDeliverMessages() ? std::optional(0.0) : std::nullopt;
}

void AndroidCallbackHelper::playCallFromJava(std::string_view payload) {
    // "3-1.5" gives index 3 and time 1.5; any other number of fields is ignored.
    if (const Fields fields(payload, '-'); fields.count() == 2) {
        logInfo("____AudioProcess___  playCallFromJava____________ index={} time={}", fields.integer(0),
                fields.decimal(1));
        _playOverCallback(fields.integer(0), fields.decimal(1));
    }
}

void AndroidCallbackHelper::staveCallFromJava(std::string_view payload) {
    if (payload.empty()) {
        return;
    }
    logInfo("staveCallFromJava______Mode{}____________{}", static_cast<int>(_audioMode), payload);
    // The log line above is written for every payload that is not empty, even one dropped here for
    // its mode or its count.
    if (const Fields fields(payload, '*'); _audioMode == StaveMode && fields.count() == 6) {
        passOn("staveCallback", _staveCallback, fields.integer(0), fields.integer(1), fields.integer(2),
               fields.integer(3), fields.integer(4), fields.integer(5));
    }
}

void AndroidCallbackHelper::tunerCallFromJava(std::string_view payload) {
    // The mode is compared on arrival, so a tuner message that comes after a switch to another
    // mode is dropped.
    if (const Fields fields(payload, '-'); _audioMode == TunerMode && fields.count() == 2) {
        passOn("tunerCallback", _tunerCallback, fields.decimal(0), fields.decimal(1));
    }
}

// The payload "1-3-0-0,1,1-82.4,110,147" has length 3, the statuses 0, 1, 1 and three frequencies;
// the callback gets both lists, then 1, 3 and 0.
void AndroidCallbackHelper::chordCallFromJava(std::string_view payload) {
    const Fields fields(payload, '-');
    if (_audioMode != ChordMode || fields.count() != 5) {
        return;
    }
    const int length = fields.integer(1);
    const Fields statuses = fields.list(3);
    const Fields frequencies = fields.list(4);
    // The length is sent apart from the lists and may disagree with them. Reading past either
    // would throw, so such a message is dropped; a list longer than the length is cut to it.
    if (length > statuses.count() || length > frequencies.count()) {
        return;
    }
    auto statusArr = List<int>::ofSize(length);
    auto freArr = List<float>::ofSize(length);
    for (int i = 0; i < length; ++i) {
        statusArr[i] = statuses.integer(i);
        freArr[i] = frequencies.decimal(i);
    }
    passOn("chordCallback", _chordCallback, statusArr, freArr, fields.integer(0), length, fields.integer(2));
}

void AndroidCallbackHelper::volumeCallFromJava(std::string_view payload) {
    constexpr float UnknownLevel = -40;
    if (!payload.empty()) {
        // A payload that is no number still reaches the callback, as -40; an empty one does not.
        const float level = parseFloat(payload).value_or(UnknownLevel);
        logInfo("volumeCallFromJava  db = {}", level);
        _volumeCallback(level);
    }
}

void AndroidCallbackHelper::audioDelayCallFromJava(std::string_view payload) {
    if (const Fields fields(payload, '-'); fields.count() == 2) {
        const float delay = fields.decimal(1);
        logInfo("audioDelayCallFromJava delayTime={}", delay);
        delayTimeCallback(fields.decimal(0), delay);
        // Stored as text with up to seven significant digits, so 0.125 is kept as "0.125".
        settings().setString("AndroidDelayTime", fmt::format("{:.7g}", delay));
    }
}

void AndroidCallbackHelper::volumeChangeFromJava(std::string_view payload) {
    // Unlike in Fields, a text that is no number is dropped and not read as 0, which would pass
    // for a real volume.
    if (const auto volume = parseInt(payload)) {
        onVolumeChange(*volume);
    }
}

void AndroidCallbackHelper::headsetStatusCallFromJava(std::string_view payload) {
    if (const auto status = parseInt(payload)) {
        onHeadStatusCallback(*status);
    }
}

} // namespace app::com::brisolt::Audio
