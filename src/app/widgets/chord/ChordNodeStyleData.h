// The looks of a chord diagram, and the named presets of them.
#pragma once

#include "base/Math.h"
#include "engine/core/Callback.h"
#include "engine/text/TextStyle.h"

namespace app {

/// `Horizontal` has the first string at the top and the nut at the left, `Vertical` at the right and at the top.
enum class ChordDirection { Horizontal, Vertical };

enum class ChordNodeStyle { Lite, Normal, Game, BIG, ChordList, ChordList08, LearnChord };

/// What a style passes on to a diagram.
struct ChordLook {
    ChordDirection CHORD_DIRECTION = ChordDirection::Horizontal;
    base::Vec2 CHORD_SIZE{0};
    bool SHOW_CHORD_NAME = true;
    bool SHOW_FINGER_NUM = true;
    bool SHOW_TONE_NAME = true;
    bool SHOW_CHORD_NAME_ONLY = false;
    /// The insets of the grid.
    float BORDER_MARGIN_LEFT = 0;
    float BORDER_MARGIN_RIGHT = 0;
    float BORDER_MARGIN_TOP = 0;
    float BORDER_MARGIN_BOTTOM = 0;
    float OOXX_WIDTH = 20; ///< Of an open or muted mark.
    float FINGER_DOT_WIDTH = 20;
    base::Vec2 EXTEND_BUTTON_SIZE{30};
    engine::TextAnchor CHORD_NAME_ANCHOR = engine::TextAnchor::MiddleCenter;
    int CHORD_NAME_FONT_SIZE = 50;
    int TONE_NAME_SIZE = 20;
    base::Color BORDER_COLOR = base::Color::white(); ///< Of the grid's lines.
    base::Color BORDER_BG_COLOR = base::Color::clear();
    base::Color CHORD_BG_COLOR{0.1f, 0.11f, 0.2f, 1}; ///< Clear stands for plain white.
    base::Color TEXT_COLOR = base::Color::white();
    base::Color OOXX_COLOR = base::Color::white();
    base::Color FINGER_COLOR = base::Color::white();
    base::Color FINGER_NUM_COLOR = base::Color::white();
};

struct ChordNodeStyleData : ChordLook {
    /// A diagram keeps its own scale mode and outline colour.
    bool SCALE_MODE = false;
    base::Color LIGHT_COLOR{0, 1, 0, 1};

    /// The string count of the track that is being played; the rhythm service provides it.
    static inline engine::Callback<int()> trackStringCount;
    /// Sets it, for diagrams that are shown before any score is open.
    static inline engine::Callback<void(int)> setTrackStringCount;

    /// Built at the first request, for the string count and instrument of that moment.
    static std::shared_ptr<const ChordNodeStyleData> GenerateStyleData(ChordNodeStyle style);
    static void ClearCacheDatas();
};

} // namespace app
