// Two progress displays: a straight bar with division marks, and a ring with its figures.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace app {

/// Its children are "MaskContainer" with "Foreground", "DivMarkContainer" and the model of a mark, "DivImg".
class DivProgressBar : public engine::Component {
public:
    static constexpr int DIV_MODE = 0;
    static constexpr int NO_DIV_MODE = 1;

    static void describe(engine::Schema<DivProgressBar> schema);

    /// One segment a step, or ten in all when there are more than 24 steps.
    void setProgress(float current, float total);
    void setProgress(float fraction);
    void setDivMode(int mode) { divShowMode = mode; }
    /// The bar alone, without its marks.
    void updateProgress(float current, float total);
    void addDivMark(int segmentCount, bool show);
    /// A demonstration that fills the bar by a hundredth each second.
    engine::Task updateProgress();

    engine::Sprite leftSprite;
    engine::Sprite fullSprite;
    int divShowMode = DIV_MODE;
    float progress = 0;
};

/// Its children are "BackImg", "ForeImg", "ProgressText", "CurrentValueText" and "TotalValueText".
class CircleProgressBar : public engine::Component {
public:
    void setUpProgress(float fraction);
    void setUpProgress(int current, int total, bool showValues);
    /// The two figures, or else the percentage.
    void setShowMode(bool showValues);

    void onStart() override;

    int currentValue = 0;
    int totalValue = 0;
    float progress = 0;

private:
    void show(int current, int total, float fraction);
};

} // namespace app
