/*
 * Makes the look of a chord diagram for a style and shares it. GenerateStyleData looks in a map
 * first; on a miss buildPreset sets the flags, takes sizes from the table of presets and colours
 * from a few rules. The width also depends on the string count and instrument at that moment, so a
 * stored look stays as it was built until ClearCacheDatas empties the map.
 */
#include "app/widgets/chord/ChordNodeStyleData.h"

#include "app/core/ApplicationData.h"

#include <map>

using namespace engine;

namespace app {
namespace {

using enum ChordNodeStyle;

struct Measures {
    ChordNodeStyle style;
    Vec2 size;
    float fourStringWidth;
    float side, top, bottom;
    float mark, dot;
    int nameFont, toneSize;
};

// clang-format off
constexpr Measures presets[] = {
    {Lite,        {200, 230}, 200, 30,  50, 20, 20, 15, 30, 20},
    {Normal,      { 90, 120},  90, 10,  40, 10, 10, 10, 20, 20},
    {Game,        {350, 400}, 350, 50, 120, 10, 20, 30, 40, 20},
    {BIG,         {600, 700}, 600, 70, 150, 50, 30, 50, 60, 40},
    {ChordList,   {200, 220}, 145, 30,  80, 20, 20, 24, 38, 20},
    {ChordList08, {160, 176}, 116, 24,  64, 16, 20, 24, 30, 16},
    {LearnChord,  {200, 220}, 145, 30,  80, 20, 20, 24, 38, 20},
};
// clang-format on

std::map<ChordNodeStyle, std::shared_ptr<const ChordNodeStyleData>> cachedDatas;

// LearnChord goes by the track's string count alone; the other styles also count as four-stringed
// while the instrument is a ukulele.
bool isForFourStrings(ChordNodeStyle style) {
    return ChordNodeStyleData::trackStringCount() == 4 ||
           (style != LearnChord && ApplicationData::Instance().instrumentType() == InstrumentType::ukulele);
}

void setMeasures(ChordLook& look, const Measures& preset) {
    // ChordList is 200 wide, or 145 for four strings. For Lite, Normal, Game and BIG both widths
    // in the table are equal, so the string count changes nothing there.
    look.CHORD_SIZE = {isForFourStrings(preset.style) ? preset.fourStringWidth : preset.size.x, preset.size.y};
    look.BORDER_MARGIN_LEFT = look.BORDER_MARGIN_RIGHT = preset.side;
    look.BORDER_MARGIN_TOP = preset.top;
    look.BORDER_MARGIN_BOTTOM = preset.bottom;
    look.OOXX_WIDTH = preset.mark;
    look.FINGER_DOT_WIDTH = preset.dot;
    look.CHORD_NAME_FONT_SIZE = preset.nameFont;
    look.TONE_NAME_SIZE = preset.toneSize;
}

void setColors(ChordLook& look, ChordNodeStyle style) {
    constexpr Color magenta{1, 0, 1, 1};
    const Color ink = style == Lite || style == BIG ? Color::white() : Color::black();
    look.BORDER_COLOR = look.TEXT_COLOR = look.OOXX_COLOR = ink;
    look.FINGER_COLOR = style == BIG ? magenta : ink;
    // Lite keeps the dark background that ChordLook starts with, against which its white ink
    // shows.
    if (style != Lite)
        look.CHORD_BG_COLOR = style == Normal ? Color::rgb(0xF5F5F5) : Color::clear();
}

ChordNodeStyleData buildPreset(ChordNodeStyle style) {
    ChordNodeStyleData data;
    const auto preset = std::ranges::find(presets, style, &Measures::style);
    // A style without a row in the table gets the defaults, whose size is zero.
    if (preset == std::end(presets))
        return data;

    data.CHORD_DIRECTION = ChordDirection::Vertical;
    data.SCALE_MODE = style == ChordList || style == LearnChord;
    data.SHOW_CHORD_NAME = style != Lite;
    data.SHOW_FINGER_NUM = style == BIG || style == LearnChord;
    data.SHOW_TONE_NAME = style == BIG;
    data.CHORD_NAME_ANCHOR = style == Game ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    setMeasures(data, *preset);
    setColors(data, style);
    return data;
}

} // namespace

std::shared_ptr<const ChordNodeStyleData> ChordNodeStyleData::GenerateStyleData(ChordNodeStyle style) {
    // Indexing adds an empty pointer for a style not seen before, which the test below then fills.
    auto& cached = cachedDatas[style];
    if (!cached)
        cached = std::make_shared<ChordNodeStyleData>(buildPreset(style));
    return cached;
}

void ChordNodeStyleData::ClearCacheDatas() {
    // Drops the map's own references. Whoever still holds a look keeps the old one and has to
    // request it again to see a change.
    cachedDatas.clear();
}

} // namespace app
