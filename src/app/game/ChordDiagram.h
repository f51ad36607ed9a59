// How the ball game draws a chord symbol over the track, and the beat lines of its measure bars. Values in, values
// out; the node code puts them on the pooled objects.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ChordDiagram {
    static constexpr int maxStrings = 6;
    static constexpr int noFret = 127;

    /// One string's mark above the diagram: open, muted or neither; the two outer ones only show with six strings.
    struct StringMark {
        bool shown = false, open = false, muted = false;
        glm::vec2 position{0};
    };
    /// A finger circle on a fret row. `sprite` indexes the finger sprites; the last one stands for no finger data.
    struct Circle {
        glm::vec2 position{0};
        int sprite = 0;
    };

    int rows = 3;       ///< Fret rows shown: 3, 4 or 5.
    int background = 0; ///< Index among the six backgrounds.
    std::array<StringMark, maxStrings> marks;
    std::array<std::optional<Circle>, maxStrings> circles;
    std::string baseFret; ///< Empty when the diagram starts at the nut.
    std::string name;

    /// The diagram of a chord on a track of `stringNum` strings, with `fingerSprites` finger circles to choose
    /// from. None for a chord symbol without frets.
    static std::optional<ChordDiagram> of(const ChordRender& chord, int stringNum, int fingerSprites);

    /// Highest fret, and lowest fret above 0 (`noFret` when none).
    static int maxFret(const List<int8_t>& frets, int strings);
    static int minFret(const List<int8_t>& frets, int strings);
    /// 3, 4 or 5 rows by the span of the frets.
    static int rowsFor(int lowest, int highest);

    /// The diagram as one picture, 100 pixels to a unit of its frame: the card, the strings and fret rows, the open
    /// and muted marks and the finger circles, numbered by finger. Its centre lies at `pictureCentre` of the frame.
    std::string svg(int stringNum) const;
    static constexpr float pictureCentreX = 0.5f, pictureCentreY = -0.4f;

    /// Where the beat lines of a measure stand in its bar's frame: its width cut into `numerator` equal parts.
    static std::vector<float> beatLines(const MeasureRender& measure, float barScaleX);
};

} // namespace app
