// The commands that reach the developer toolkit's services, which no page of the app calls.
#include "app/toolkit/store/CPlayerPrefs.h"
#include "app/toolkit/time/CGameSystemTime.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"
#include "engine/device/Device.h"

namespace drive {

using namespace engine;

namespace {

using app::ToolkitUtils::CGameSystemTime;
using app::ToolkitUtils::CPlayerPrefs;

enum class PrefKind { Text, Double, Long };

// As with `store`, a quoted value is a text, one with a point a double, and any other an integer.
PrefKind kindOf(const Word& word) {
    if (word.isQuoted)
        return PrefKind::Text;
    return base::contains(word.text, ".") ? PrefKind::Double : PrefKind::Long;
}

std::string storedText(PrefKind kind, const std::string& key) {
    switch (kind) {
    case PrefKind::Text: return CPlayerPrefs::GetString(key);
    case PrefKind::Double: return base::toText(CPlayerPrefs::GetDouble(key));
    case PrefKind::Long: return base::toText(CPlayerPrefs::GetLong(key));
    }
    return "";
}

// prefs set KEY VALUE, prefs get KEY VALUE, prefs game NAME, prefs player ID.
void prefs(Driver&, const Step& step) {
    const std::string& verb = step.text(0);
    if (verb == "game")
        return CPlayerPrefs::S_SetGameName(step.text(1));
    if (verb == "player")
        return CPlayerPrefs::S_SetPlayerId(step.text(1));
    const std::string& key = step.text(1);
    const Word& value = step.word(2);
    const PrefKind kind = kindOf(value);
    if (verb == "get") {
        if (!CPlayerPrefs::HasKey(key))
            fail("{} is not stored", key);
        if (const std::string stored = storedText(kind, key); stored != value.text)
            fail("{} is {}", key, stored);
        return;
    }
    if (verb != "set")
        fail("prefs knows set, get, game and player, not \"{}\"", verb);
    switch (kind) {
    case PrefKind::Text: return CPlayerPrefs::SetString(key, value.text);
    case PrefKind::Double: {
        const std::optional<double> number = base::parseDouble(value.text);
        if (!number)
            fail("\"{}\" is no number", value.text);
        return CPlayerPrefs::SetDouble(key, *number);
    }
    case PrefKind::Long: return CPlayerPrefs::SetLong(key, step.integer(2));
    }
}

// game-clock OFFLINE [CURRENT]: the game clock's time away and its reading now, each within a few seconds, for the
// frames of a launch run as fast as they compute.
void gameClock(Driver&, const Step& step) {
    constexpr float tolerance = 3;
    const CGameSystemTime& clock = CGameSystemTime::GetInstance();
    if (std::abs(clock.OffLineTime() - step.number(0)) > tolerance)
        fail("the time away is {} s", clock.OffLineTime());
    if (step.size() > 1 && std::abs(clock.CurrentGameSystemTime() - step.number(1)) > tolerance)
        fail("the game clock reads {} s", clock.CurrentGameSystemTime());
}

const Commands commands{
    {"prefs", prefs},
    {"uptime", [](Driver&, const Step& step) { Device::setUptime(step.number(0)); }},
    {"game-clock", gameClock},
};

} // namespace
} // namespace drive
