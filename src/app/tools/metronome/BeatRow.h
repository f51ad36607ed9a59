// The metronome's bar: a row of beat cells that share its width.
#pragma once

#include "app/tools/metronome/TempoItem.h"

namespace app {

class BeatRow : public engine::Component {
public:
    static void describe(engine::Schema<BeatRow> schema);

    /// Shows a bar with the usual accents, dropping those that were tapped.
    void layOut(int numerator, bool isPortrait);
    std::vector<TempoMode> accents() const;
    void highlight(int beat, float period, int blinkingMode);

private:
    void onCreate() override;
    void onItemClick(engine::Node& cell);

    std::vector<engine::Ref<TempoItem>> itemList;
    int _count = 0;
};

} // namespace app
