// Works out a tablature's ball path, note discs and rhythm as meshes, and the offsets that keep syllables apart.
#pragma once

#include "app/score/layout/drawing/DrawContext.h"
#include "app/score/layout/drawing/Rhythm.h"

namespace app {

/// Quads in hundreds of layout units.
struct QuadMesh {
    std::vector<base::Vec3> vertexArr;
    std::vector<base::Vec2> uvArr;
    std::vector<int> indexArr;

    /// Appends a quad, given in layout units.
    void calUVI(float x, float y, float w, float h);
};

struct NoteBackMesh : QuadMesh {
    /// A colour for each vertex: ungraded, played right and played wrong.
    std::vector<base::Color> colorArr, rightColorArr, wrongColorArr;
};

/// Heights count from the bottom string.
struct CCCalculationManager {
    /// A mesh for each beat.
    static std::vector<QuadMesh> CalBeatBallUVI(std::span<const std::vector<float>> beatBallYArr);
    static std::vector<NoteBackMesh> CalNoteBackNodeUVI(const DrawContext& context);
    /// A mesh for each measure: its bar lines, stems, flags and beams.
    static std::vector<QuadMesh> CalMeasureNodeUVI(const DrawContext& context);
    /// The quads that a measure of these beats needs.
    static int measureBeatSize(Beats beats);

    /// How far each syllable moves: a little to the right, or down to a second row.
    static std::vector<base::Vec2> CalLyricsSpan(const std::function<float(const std::string&)>& widthOf,
                                                 const TrackRender& track);
};

} // namespace app
