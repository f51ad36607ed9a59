// The back key of the scenes that hold the chord games, which take Q in test mode as the key that passes them.
#pragma once

#include "app/core/ApplicationData.h"
#include "app/core/pages/PanelManager.h"

namespace app {

/// For `update`: `takeBackKey`, but in test mode Escape alone, so that Q is left to the games.
inline bool takeGamesBackKey(const engine::Component& owner) {
    return ApplicationData::isTestMode ? takeKey(owner, engine::Key::Escape) : takeBackKey(owner);
}

} // namespace app
