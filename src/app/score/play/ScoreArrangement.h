// The user's own arrangement of the score on the screen: its level, its chords, and the page that chooses another.
#pragma once

#include "app/score/layout/ScoreTypes.h"
#include "base/OrderedMap.h"

namespace app {

class ScoreArrangement {
public:
    ScoreArrangement() = default;
    /// `params` are those of the scene. Version 0 is the score as published.
    ScoreArrangement(base::StringMap params, int version) : _params(std::move(params)), _version(version) {}

    /// For the view to use at its next load.
    void handTo(MultiScore::ChordMapInputs& view) const;
    /// Rich text to follow the title.
    std::string versionTag() const;
    std::string buttonLabel() const { return _version == 0 || isFirstTime() ? "我要定制" : "重新定制"; }

    void openChooser(engine::Callback<void(int version)> onChosen) const;
    /// Takes what the chooser has answered. False when that changes nothing.
    bool adopt(int version);

private:
    bool isFirstTime() const { return _params.get("user_is_customOpern") == "0"; }
    std::string storedGrades() const;

    base::StringMap _params;
    int _version = 0;
};

} // namespace app
