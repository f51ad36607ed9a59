// The carousel of a <banner>: pictures that run back and forth by themselves, turn at a swipe, and have a dot each.
#pragma once

#include "base/Json.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace app {

class Banner : public engine::ScrollRect {
public:
    using OnItemClickDelegate = engine::Callback<void(engine::Node& cell, const base::Json& record, int index)>;

    static void describe(engine::Schema<Banner> schema);

    /// One picture a record, from its "img_url". Without records the pictures stay and stop moving.
    void SetData(const base::Json& records);
    /// `step` is -1, 1, or 0 to slide back to the current picture.
    void moveToNextOrPrev(int step);
    int currentIndex() const { return bannerCurIndex; }

    /// Told of each cell that `SetData` builds.
    OnItemClickDelegate OnItemClick;
    /// With the record of the tapped picture.
    engine::Signal<base::Json> onTap;

    float currentBannerRefTime = 5;
    bool unScroll = false;

private:
    void update() override;
    std::optional<double> updateDueIn() const override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    bool acceptsWheel(const engine::PointerEvent&) const override { return false; }

    void addPicture(const base::Json& record, int index);
    void highlightDot();
    float restingX() const { return -node().size().x * bannerCurIndex; }

    engine::Ref<engine::Node> _cellModel, _dotModel, _dots;
    /// Otherwise the first step comes on the first frame.
    bool _waitsAtFirst = false;

    base::Json _bannerJsonArray;
    int bannerCurIndex = 0;
    bool isAdd = true;
    float totalTime = 0;
    engine::Tween _slide;
};

} // namespace app
