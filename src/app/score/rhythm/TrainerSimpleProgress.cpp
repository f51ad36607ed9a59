/*
 * Clones one template node into a row of dots and recolours them as passes are played; `showItems`
 * must build the row before `setProgress` has anything to paint.
 */
#include "app/score/rhythm/TrainerSimpleProgress.h"

#include "engine/graphics/Image.h"

namespace app {

using namespace engine;

REGISTER_COMPONENT(TrainerSimpleProgress);

void TrainerSimpleProgress::describe(Schema<TrainerSimpleProgress> schema) {
    schema.field("itemObj", &TrainerSimpleProgress::itemObj);
}

namespace {

void paint(Node& dot, uint32_t rgb) {
    if (const Ref<Image> image = dot.component<Image>())
        image->setColor(Color::rgb(rgb));
}

} // namespace

void TrainerSimpleProgress::showItems(int count) {
    for (const Ref<Node>& dot : itemList)
        if (dot)
            dot->destroy();
    itemList.clear();
    // Checked after the old dots are gone, so without a template the row is left empty.
    if (!itemObj)
        return;
    for (int i = 0; i < count; ++i) {
        Node& dot = itemObj->clone(node());
        dot.setName("dot-" + std::to_string(i));
        dot.setActive(true);
        paint(dot, nomarlColor);
        itemList.emplace_back(dot);
    }
}

// Only paints forward: a smaller `index` does not turn dots grey again, which takes a new
// `showItems`. An index beyond the row stops at its last dot.
void TrainerSimpleProgress::setProgress(int index) {
    for (int i = 0; i < index && i < itemCount(); ++i)
        if (itemList[i])
            paint(*itemList[i], highlightColor);
}

} // namespace app
