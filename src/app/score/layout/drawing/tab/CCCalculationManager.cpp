/*
 * Computes the tablature's shapes as plain vertex data instead of nodes, and the shifts of its
 * lyrics. The mesh functions all append quads through `QuadMesh::calUVI`, one mesh for each beat
 * or measure, so a mesh's position in the result matches that of its source. Quads are given in
 * layout units and scaled down as they are stored. Nothing is kept between calls.
 */
#include "app/score/layout/drawing/tab/CCCalculationManager.h"

#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "base/Text.h"

using namespace engine;

namespace app {

namespace {

constexpr float radius = CCStaveSpriteSet::radius;
constexpr float barWidth = 3, stemWidth = 2, beamThickness = 4, beamStep = 8;

// String 0 is the top one: with six strings 10 apart it lies at 50, and string 5 at 0.
float stringY(const DrawContext& context, int string) {
    return context.spaceHeight * (context.track.stringNum - 1 - string);
}

void addBarLines(QuadMesh& mesh, const DrawContext& context, const MeasureRender& measure) {
    const auto addLine = [&](float x) {
        mesh.calUVI(x - barWidth / 2, context.spaceHeight / 2, barWidth, stringY(context, 0));
    };
    // `beatOffsetLength` serves as the index of the measure's first beat, so one less is the last
    // beat of the measure before.
    const BeatRender* before = context.track.beatRenderArr.find(measure.beatOffsetLength - 1);
    const bool startsLine = !before || (context.verticalMode && measure.measureOffsetWidth == 0);
    addLine(startsLine ? 0 : barLineX(before->beatWidth - 2 * radius, context.baseNoteWidth));
    const MeasureRender* next = context.track.measureRenderArr.find(measure.measureRenderIndex + 1);
    // A measure draws its opening line; the closing one is left to the next measure, unless the
    // line or the track ends here. Drawing it always would double the lines in between.
    if (!next || (context.verticalMode && next->measureOffsetWidth == 0))
        addLine(measure.measureWidth);
}

void addRhythm(QuadMesh& mesh, const DrawContext& context, Beats group) {
    const float foot = -context.spaceHeight;
    const auto xOf = [](const BeatRender& beat) { return beat.beatOffsetMeasureWidth + radius; };
    const auto addBeam = [&](int level, float from, float to) {
        // Levels rise from the foot towards the strings. With a foot at -10, level 0 covers -12 to
        // -8 and level 1 covers -4 to 0.
        mesh.calUVI(from, foot - beamThickness / 2 + level * beamStep, to - from, beamThickness);
    };
    const BeatRender& first = group.front();
    const bool single = group.size() == 1;
    // A lone rest has no stem, nor has a whole note. In a group of several beats a rest still gets
    // one.
    if (single && (first.isEmpty || first.duration <= durations::whole))
        return;

    for (const BeatRender& beat : group) {
        // The stem reaches up to the string of the beat's first note, or to the bottom string when
        // it has none. A lone half note gets a stub 16 high instead.
        const float top = beat.noteRenderArr.empty() ? 0 : stringY(context, beat.noteRenderArr.front().index);
        const bool isShort = single && beat.duration == durations::half;
        mesh.calUVI(xOf(beat) - stemWidth / 2, foot, stemWidth, isShort ? 2 * beamStep : top - foot);
    }
    if (single) {
        // A lone beat has nothing to join, so its beams become flags one radius long.
        for (int level = 0; level < beamCount(first.duration); ++level)
            addBeam(level, xOf(first), xOf(first) + radius);
        return;
    }
    // The first beam spans the group and covers the outer halves of the end stems; shorter values
    // add their pieces above it.
    addBeam(0, xOf(first) - stemWidth / 2, xOf(group.back()) + stemWidth / 2);
    for (const BeamPiece& piece : secondaryBeams(lengthsOf(group)))
        addBeam(piece.level, xOf(group[piece.first]) - piece.reachLeft(radius),
                xOf(group[piece.last]) + piece.reachRight(radius));
}

} // namespace

void QuadMesh::calUVI(float x, float y, float w, float h) {
    constexpr float unitsPerMeshUnit = 100;
    // Taken before the corners are added, so that the indices point at this quad: the second quad
    // of a mesh gets 4, 7, 5 and 7, 6, 5. Both triangles turn clockwise with y pointing up.
    const int first = std::ssize(vertexArr);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertexArr.emplace_back((Vec2(x, y) + corner * Vec2(w, h)) / unitsPerMeshUnit, 0);
        uvArr.push_back(corner);
    }
    for (const int corner : {0, 3, 1, 3, 2, 1})
        indexArr.push_back(first + corner);
}

std::vector<QuadMesh> CCCalculationManager::CalBeatBallUVI(std::span<const std::vector<float>> beatBallYArr) {
    std::vector<QuadMesh> meshes;
    for (const std::vector<float>& heights : beatBallYArr) {
        QuadMesh& mesh = meshes.emplace_back();
        for (size_t step = 0; step < heights.size(); ++step)
            mesh.calUVI(step * CCBeatNode::BeatBallPathWidth, heights[step], 2, 2);
    }
    return meshes;
}

std::vector<NoteBackMesh> CCCalculationManager::CalNoteBackNodeUVI(const DrawContext& context) {
    std::vector<NoteBackMesh> meshes;
    for (const BeatRender& beat : context.track.beatRenderArr) {
        // A rest still adds a mesh, though an empty one, so that mesh and beat keep the same
        // index.
        NoteBackMesh& mesh = meshes.emplace_back();
        for (const NoteRender& note : beat.noteRenderArr)
            mesh.calUVI(0, stringY(context, note.index) - radius, 2 * radius, 2 * radius);
        // The colours are sized by the vertices and so must follow the quads: three notes make
        // twelve of each.
        mesh.colorArr.assign(mesh.vertexArr.size(), Color::white());
        mesh.rightColorArr.assign(mesh.vertexArr.size(), Color::rgb(0x00FF00));
        mesh.wrongColorArr.assign(mesh.vertexArr.size(), Color::rgb(0xFF0000));
    }
    return meshes;
}

std::vector<QuadMesh> CCCalculationManager::CalMeasureNodeUVI(const DrawContext& context) {
    std::vector<QuadMesh> meshes;
    for (const MeasureRender& measure : context.track.measureRenderArr) {
        QuadMesh& mesh = meshes.emplace_back();
        addBarLines(mesh, context, measure);
        for (const Beats group : beamGroups(measure, context.track.beatRenderArr))
            addRhythm(mesh, context, group);
    }
    return meshes;
}

// Two bar lines, then a stem and up to four beams for each beat that is not empty. Four beats with
// one beam each and one empty beat give 2 + 4 * 2 = 10. Beams count per beat, even where a group
// would share one.
int CCCalculationManager::measureBeatSize(Beats beats) {
    constexpr int barLines = 2, mostBeams = 4;
    int quads = barLines;
    for (const BeatRender& beat : beats)
        quads += beat.isEmpty ? 0 : 1 + std::min(beamCount(beat.denominator), mostBeams);
    return quads;
}

std::vector<Vec2> CCCalculationManager::CalLyricsSpan(const std::function<float(const std::string&)>& widthOf,
                                                      const TrackRender& track) {
    constexpr float secondRow = -30, nudge = 12, slightOverflow = 10;
    const List<LyricsRender>& lyrics = track.lyricsRenderArr;
    std::vector<Vec2> spans(lyrics.size(), Vec2(0));
    for (int index = 1; index < lyrics.size(); ++index) {
        if (lyrics[index].data.empty())
            continue;
        const LyricsRender& before = lyrics[index - 1];
        const BeatRender* beat = track.beatRenderArr.find(before.beatRenderIndex);
        // Without its beat there is no width to compare with, and all later syllables stay in
        // place.
        if (!beat)
            break;
        // A syllable moves when the one before is wider than its beat. Text 50 wide on a beat of
        // 44 overflows by 6 and nudges the next by 12; at 60 the overflow is 16 and the next drops
        // by 30. After a dropped syllable the next one stays in the first row, which the drop has
        // left free.
        const float overflow = widthOf(trim(before.data)) - beat->beatWidth;
        if (overflow > 0 && spans[index - 1].y == 0)
            spans[index] = overflow < slightOverflow ? Vec2(nudge, 0) : Vec2(0, secondRow);
    }
    return spans;
}

} // namespace app
