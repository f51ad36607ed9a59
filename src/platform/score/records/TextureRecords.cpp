/*
 * Copies the results of the pattern analysis into a track's finished measure records. One pass
 * sets each measure's texture flags and adds them to the track's counters; two more name the types
 * and rhythms of strums and of broken chords.
 */
#include "platform/score/records/TextureRecords.h"

#include "platform/score/analysis/Patterns.h"

namespace platform::score {
namespace {

using analysis::MeasureGroup;
using analysis::Texture;
using raw::MeasureRender;

void writePatterns(std::span<MeasureRender> measures, const analysis::Patterns& patterns, int32_t MeasureRender::*type,
                   int32_t MeasureRender::*rhythm) {
    for (MeasureRender& measure : measures)
        measure.*type = measure.*rhythm = -1;
    // Rhythms group only the types' first measures, so they are written first and then handed on
    // to the other members. With types {0, 2} and {1, 3} and the rhythm {0, 1}, measures 0 and 1
    // get rhythm 0, and 2 and 3 copy it.
    for (const MeasureGroup& representatives : patterns.rhythms) {
        for (const int representative : representatives)
            measures[representative].*rhythm = representatives.front();
    }
    for (const MeasureGroup& members : patterns.types) {
        for (const int member : members) {
            measures[member].*type = members.front();
            measures[member].*rhythm = measures[members.front()].*rhythm;
        }
    }
}

} // namespace

void writeTextures(raw::TrackRender& record, const analysis::TrackPatterns& patterns) {
    const std::span measures(record.measureRenderArr, record.measureRenderLength);
    const std::vector<Texture>& textures = patterns.textures();
    for (MeasureRender& measure : measures) {
        const Texture texture = textures[measure.measureRenderIndex];
        record.emptyMeasureLength += measure.isEmpty;
        // The inner assignment yields the flag it sets, which adds 0 or 1 to the counter.
        record.monoMeasureLength += measure.isMono = texture == Texture::Melody;
        record.resolveMeasureLength += measure.isResolve = texture == Texture::Resolve;
        record.strokeMeasureLength += measure.isStroke = texture == Texture::Stroke;
        record.resolveMixMeasureLength += measure.isResolveMix = texture == Texture::ResolveMix;
        record.strokeMixMeasureLength += measure.isStrokeMix = texture == Texture::StrokeMix;
        // Needs `isMono` from above. It covers whatever is neither empty nor mono, so a strummed
        // measure with notes counts here as well as among the strokes.
        record.chordMeasureLength += measure.isChord = !measure.isEmpty && !measure.isMono;
        record.validBeatLength += measure.validLength;
    }
    record.rsMeasureLength = record.chordMeasureLength;

    writePatterns(measures, patterns.strums(), &MeasureRender::strokeTypeIndex, &MeasureRender::strokeRhythmIndex);
    writePatterns(measures, patterns.brokenChords(), &MeasureRender::resolveTypeIndex,
                  &MeasureRender::resolveRhythmIndex);
}

} // namespace platform::score
