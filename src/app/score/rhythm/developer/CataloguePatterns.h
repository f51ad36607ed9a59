// Every strummed and broken-chord pattern of the catalogue's scores, for the checks and timings that go over them all.
#pragma once

#include "app/native/score/BGTParse.h"
#include "base/Paths.h"

#include <filesystem>
#include <string>

namespace app::developer {

/// Calls `visit(scoreName, track, measure, isResolve)` for the first measure of each pattern type of each score,
/// while that score is the loaded one.
template <class Visit>
void forEachCataloguePattern(Visit visit) {
    for (const auto& entry : std::filesystem::directory_iterator(base::contentFolder() / "scores")) {
        if (entry.path().extension() != ".bgt")
            continue;
        BGTParse::parse(entry.path().string());
        const MusicScoreRender whole = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
        const TrackRender excavated = BGTParse::excavete(0).trackRenderArr[0];
        const TrackRender& track = whole.trackRenderArr[0];
        for (const bool resolve : {false, true})
            for (const int index : resolve ? excavated.resolveTypeIndexArr : excavated.strokeTypeIndexArr)
                if (const MeasureRender* measure = track.measureRenderArr.find(index))
                    visit(entry.path().filename().string(), track, *measure, resolve);
        BGTParse::bgt_free();
    }
}

} // namespace app::developer
