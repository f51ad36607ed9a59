// The one-text messages by which the host answers the app. They arrive between frames.
#pragma once

#include "engine/scene/Scenes.h"

namespace platform::host {

inline void sendToBridge(std::string method, std::string text) {
    engine::Scenes::sendMessage("NativeBridgeHelper", std::move(method), std::move(text));
}

inline void sendToAudioReceiver(std::string method, int value) {
    engine::Scenes::sendMessage("AndroidCallbackHelper", std::move(method), std::to_string(value));
}

} // namespace platform::host
