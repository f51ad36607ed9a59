/*
 * Turns a share or a count into what two displays show. The straight bar pulls in the right edge
 * of its mask and then rebuilds its marks; its coroutine goes through the one-argument overload.
 * Both ways of setting the ring check their input, hand it to one private method that writes the
 * fields and texts, and then choose which texts are visible.
 */
#include "app/widgets/controls/ProgressBars.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"

using namespace engine;

namespace app {
namespace {

constexpr int mostSegments = 24;
constexpr int defaultSegments = 10;

} // namespace

void DivProgressBar::describe(Schema<DivProgressBar> schema) {
    schema.field("leftSprite", &DivProgressBar::leftSprite).field("fullSprite", &DivProgressBar::fullSprite);
}
REGISTER_COMPONENT(DivProgressBar);

void DivProgressBar::setProgress(float current, float total) {
    // A total of zero or less gives no usable share, so the bar empties and gets the default
    // marks.
    if (total <= 0)
        return setProgress(0);
    progress = current / total;
    updateProgress(current, total);
    const int steps = truncateToInt(total);
    // 3 of 8 gives eight segments, but 3 of 25 gives ten, since 25 is over the limit.
    addDivMark(steps <= mostSegments ? steps : defaultSegments, true);
}

void DivProgressBar::setProgress(float fraction) {
    if (fraction < 0)
        return;
    progress = std::min(fraction, 1.0f);
    updateProgress(truncateToInt(progress * 100), 100);
    addDivMark(defaultSegments, true);
}

void DivProgressBar::updateProgress(float current, float total) {
    const Ref<Node> mask = expectChild(node(), "MaskContainer");
    if (current < 0 || total <= 0 || !mask)
        return;
    const float share = std::min(current / total, 1.0f);
    // A bar 200 wide at 3 of 8 has a share of 0.375, so the mask's right edge moves in by 125.
    mask->setOffsetMax({-node().size().x * (1 - share), 0});
    setSpriteWithoutChangeSize(mask->find("Foreground"), share == 1 ? fullSprite : leftSprite);
}

void DivProgressBar::addDivMark(int segmentCount, bool show) {
    const Ref<Node> container = expectChild(node(), "DivMarkContainer");
    const Ref<Node> model = expectChild(node(), "DivImg");
    if (!container || !model)
        return;
    container->destroyChildren();
    // Starting at 1 leaves both ends free: four segments on a width of 200 get marks at 50, 100
    // and 150.
    for (int index = 1; index < segmentCount; ++index) {
        Node& mark = model->clone(container);
        setAnchorsPoint(mark, {0, 0.5f});
        setPosition(mark, node().size().x / segmentCount * index, 0);
        mark.setActive(show);
    }
}

Task DivProgressBar::updateProgress() {
    while (progress < 1) {
        setProgress(progress + 0.01f);
        co_await seconds(1);
    }
}

REGISTER_COMPONENT(CircleProgressBar);

void CircleProgressBar::onStart() {
    // Both setters leave a total of at least 1, so zero means that no value came before the start.
    // One that did is kept.
    if (totalValue == 0)
        setUpProgress(0);
}

void CircleProgressBar::setUpProgress(float fraction) {
    if (fraction < 0)
        return;
    show(truncateToInt(fraction * 100), 100, fraction);
    setShowMode(false);
}

void CircleProgressBar::setUpProgress(int current, int total, bool showValues) {
    if (current < 0 || total < 1)
        return;
    show(current, total, static_cast<float>(current) / total);
    setShowMode(showValues);
}

void CircleProgressBar::setShowMode(bool showValues) {
    setVisible(node().find("CurrentValueText"), showValues);
    setVisible(node().find("TotalValueText"), showValues);
    setVisible(node().find("ProgressText"), !showValues);
}

void CircleProgressBar::show(int current, int total, float fraction) {
    currentValue = current;
    totalValue = total;
    progress = fraction;
    setText(node().find("CurrentValueText"), toText(current));
    setText(node().find("TotalValueText"), "/" + toText(total));
    // Widened before multiplying, since a large `current` times 100 could overflow an int. The
    // division truncates, so 1 of 3 reads 33%. The callers keep `total` above zero.
    setText(node().find("ProgressText"), toText(int64_t{current} * 100 / total) + "%");
    if (const Ref<Image> ring = getComponentByChildPath<Image>(node(), "ForeImg"))
        ring->setFillAmount(fraction);
}

} // namespace app
