// A developer screen for trying the hands by hand: type a chord's frets and fingers, pose it at once or a finger at a
// time, light strings, show a capo, and fire right-hand strokes. No screen of the app opens it.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/hands/HandCtr.h"
#include "engine/ui/DebugGui.h"

#include <array>
#include <optional>

namespace engine {
class RawImage;
} // namespace engine

namespace app {

class Drusk : public engine::DebugGui {
public:
    static void describe(engine::Schema<Drusk> schema);

    /// Whole numbers between `split`; a piece that does not read is 0.
    static std::vector<int> StrToIntArr(std::string_view str, char split);
    /// The same, but empty when any piece does not read.
    static std::optional<std::vector<int>> strictIntArr(std::string_view str, char split);
    /// The chord of the fret and finger texts: a number a string from string 1, 0 where a list runs short.
    static ChordInfor chordOf(std::string_view frets, std::string_view fingers);

    engine::Ref<HandCtr> ctr;
    engine::Ref<engine::RawImage> img;
    std::string str1, str2, str3;
    std::array<std::array<int, 2>, 6> inputFields{};
    std::string str11 = "5,-1,-1,-1,-1", str21 = "5,1", str31 = "5", str41 = "1";
    ChordInfor infor;

    void onCreate() override;
    void onStart() override;

    // The buttons of the overlay.
    void onOk();
    void onRaise();
    void onLights();
    void onCapo();
    void onGo();

private:
    void onGui() override;
    void onLoaded(HandCtr& hands);
    void showLeft();
    void showRight();

    HandCtr::InsType _instrument = HandCtr::InsType::Guita;
};

} // namespace app
