/*
 * Keeps one number, the current index, and derives everything visible from it: the resting offset
 * of the strip, the highlighted dot and the direction of the next automatic step. `SetData`
 * rebuilds cells and dots from the records. After that the countdown in `update` and the end of a
 * swipe both go through `moveToNextOrPrev`, which changes the index, refills the countdown and
 * starts the slide.
 */
#include "app/catalogue/Banner.h"

#include "app/net/ImageLoader.h"
#include "base/Numbers.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

namespace {

constexpr float bannerMoveOffset = 280;
constexpr float slideSeconds = 0.5f;

} // namespace

void Banner::describe(Schema<Banner> schema) {
    ScrollRect::describe(schema);
    schema.field("cell-model", &Banner::_cellModel)
        .field("dot-model", &Banner::_dotModel)
        .field("dots", &Banner::_dots)
        .field("period", &Banner::currentBannerRefTime)
        .field("still", &Banner::unScroll)
        .field("waits-at-first", &Banner::_waitsAtFirst);
}
REGISTER_COMPONENT(Banner);

void Banner::SetData(const Json& records) {
    _bannerJsonArray = records;
    if (records.empty())
        return;

    // A slide still running would go on pulling the content towards an offset meant for the old
    // pictures.
    _slide.kill();
    content->destroyChildren();
    _dots->destroyChildren();
    _dots->setActive(records.size() > 1);
    for (int index = 0; index < records.size(); ++index)
        addPicture(records[index], index);

    // Without this the countdown keeps its value, 0 on a new banner, so the first `update` that
    // gets past its checks steps at once.
    if (_waitsAtFirst)
        totalTime = currentBannerRefTime;
    // A kept index has to exist in the new list: index 4 with three records goes back to 0.
    if (_waitsAtFirst || bannerCurIndex >= records.size())
        bannerCurIndex = 0;
    content->setWidth(node().size().x * records.size());
    content->setAnchoredX(restingX());
    highlightDot();
}

void Banner::addPicture(const Json& record, int index) {
    _dotModel->clone(_dots).setActive(true);

    Node& cell = _cellModel->clone(content);
    cell.setName(toText(index));
    cell.setWidth(node().size().x);
    cell.setAnchoredX(node().size().x * index);
    cell.setActive(true);
    cell.require<Button>().onClick.add(bind([this, record] { onTap.emit(record); }));
    ImageLoader::Instance().LoadImage(record["img_url"].asText(), cell.at<Image>("Image"));
    OnItemClick(cell, record, index);
}

void Banner::highlightDot() {
    for (Node* dot : _dots->children()) {
        const bool isCurrent = dot->siblingIndex() == bannerCurIndex;
        dot->setWidth(_dotModel->size().x * (isCurrent ? 2.5f : 1));
        dot->require<Image>().setAlpha(isCurrent ? 1 : 0.5f);
    }
}

void Banner::moveToNextOrPrev(int step) {
    // With no children the upper bound below would be -1, and `std::clamp` is undefined when it
    // lies under the lower one. Children are counted, not records, because the pictures outlive an
    // empty `SetData`.
    if (content->childCount() == 0)
        return;
    bannerCurIndex = std::clamp(bannerCurIndex + step, 0, content->childCount() - 1);
    totalTime = currentBannerRefTime;
    highlightDot();
    _slide.kill();
    _slide = tween(content).anchoredX(restingX(), slideSeconds);
}

void Banner::update() {
    const int count = _bannerJsonArray.size();
    if (count < 2 || unScroll || isDragging())
        return;
    totalTime -= Time::delta();
    if (totalTime > 0)
        return;
    // The direction changes at the ends alone, so three pictures run 0, 1, 2, 1, 0.
    if (bannerCurIndex == 0 || bannerCurIndex == count - 1)
        isAdd = bannerCurIndex == 0;
    moveToNextOrPrev(isAdd ? 1 : -1);
}

std::optional<double> Banner::updateDueIn() const {
    const std::optional<double> scrolling = ScrollRect::updateDueIn();
    if (_bannerJsonArray.size() < 2 || unScroll)
        return scrolling;
    // The countdown stands still during a drag, so no time can be worked out from it.
    return Time::sooner(scrolling, isDragging() ? 0.0 : Time::realSecondsUntil(Time::now() + totalTime));
}

void Banner::onBeginDrag(const PointerEvent& event) {
    _slide.kill();
    ScrollRect::onBeginDrag(event);
}

void Banner::onEndDrag(const PointerEvent& event) {
    ScrollRect::onEndDrag(event);
    const float distance = event.pressPosition.x - event.position.x;
    // The comparisons subtract to a step: 300 to the left gives 1, 300 to the right gives -1, and
    // 100 either way gives 0, which slides back.
    moveToNextOrPrev((distance > bannerMoveOffset) - (distance < -bannerMoveOffset));
}

} // namespace app
