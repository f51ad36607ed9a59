// The host's own layer over every scene: its banners, its sheets and the torch.
#pragma once

#include "engine/scene/Component.h"

namespace platform::host {

class Overlay : public engine::Component {
public:
    static void describe(engine::Schema<Overlay> schema);
    static Overlay& instance();

    /// A banner that goes by itself and lets taps through.
    void notify(std::string_view icon, std::string title, std::string text);
    /// Stays long enough to type the code; a tap copies it.
    void showTextMessage(std::string text, std::string code);
    static void dismissTextMessage();

    /// Builds the template "Host/<name>" in the place of the sheet that is up, if any.
    engine::Node& openSheet(std::string_view name);
    engine::Node& torch() const { return *_torch; }

private:
    engine::Task slideThrough(engine::Ref<engine::Node> banner, float staySeconds);
    void copyCode();

    static inline engine::Ref<Overlay> _instance;

    engine::Ref<engine::Node> _torch, _sheets, _notice, _message;
    std::string _code;
};

} // namespace platform::host
