/*
 * Makes the full set of beat cells once, then shows as many as the bar needs and fits the grid to
 * them. `layOut` sets `_count`, which bounds `accents` and `highlight`, so both do nothing before
 * the first layout. Accents live in the cells: a tap changes them there and `accents` reads them
 * back.
 */
#include "app/tools/metronome/BeatRow.h"

#include "engine/ui/Layout.h"

using namespace engine;

namespace app {
namespace {

struct CellGeometry {
    Vec2 size;
    float gap;
    float scale = 1;
};

// From five beats on the cells are drawn narrower than their slots, and at last the slots overlap.
CellGeometry cellGeometry(int count, bool isPortrait) {
    const float rowWidth = isPortrait ? 650 : 984;
    CellGeometry cell = isPortrait ? CellGeometry{{140, 326}, 30} : CellGeometry{{180, 300}, 88};
    // Cells keep their full size and the gap fills the row: three in portrait give (650 - 420) / 2
    // = 115. A single beat keeps the preset gap, which avoids a division by zero.
    if (count <= 4) {
        cell.gap = count > 1 ? (rowWidth - cell.size.x * count) / (count - 1) : cell.gap;
        return cell;
    }

    // Five beats in portrait give a scale of 0.8, a width of 112 and a gap of 0.4 * 30 * 3 / 4 =
    // 9. The height stays the same.
    cell.scale = 4.0f / count;
    cell.gap = cell.scale / 2 * cell.gap * 3 / (count - 1);
    cell.size.x *= cell.scale;
    if (isPortrait && count >= 8) {
        cell.size.x = 80;
        // The gap is 0 at eight beats and negative after that, so slots overlap: ten beats give 2
        // * -6 = -12.
        cell.gap = (count - 8) * (count >= 10 && count <= 14 ? -6.0f : -5.0f);
    } else if (!isPortrait && count >= 7) {
        cell.size.x = 120;
        cell.gap = (count - 6) * (count == 10 || count == 11 ? -8.0f : -6.0f);
    }
    return cell;
}

} // namespace

REGISTER_COMPONENT(BeatRow);

void BeatRow::describe(Schema<BeatRow> schema) {
    schema.field("itemList", &BeatRow::itemList).handler("onItemClick", &BeatRow::onItemClick);
}

// The template holds the first cell.
void BeatRow::onCreate() {
    // The list must already hold the template, as `front()` needs an element. Later layouts hide
    // spare cells instead of removing them.
    while (std::ssize(itemList) < MetronomeSettings::MAX_NUM) {
        Node& cell = itemList.front()->node().clone(node());
        cell.setName(fmt::format("TempoItem ({})", itemList.size()));
        itemList.push_back(cell.component<TempoItem>());
    }
}

void BeatRow::layOut(int numerator, bool isPortrait) {
    _count = numerator;
    const CellGeometry cell = cellGeometry(numerator, isPortrait);
    const std::vector<TempoMode> levels = getTempoRule(numerator);
    for (int beat = 0; const Ref<TempoItem>& item : itemList) {
        if (beat < numerator)
            item->showInit(cell.scale, levels[beat++]);
        else
            item->hidden();
    }

    GridLayoutGroup& grid = node().require<GridLayoutGroup>();
    grid.cellSize = cell.size;
    grid.spacing = {cell.gap, 0};
    // As many columns as beats keeps the cells in a single row.
    grid.columns = numerator;
}

std::vector<TempoMode> BeatRow::accents() const {
    std::vector<TempoMode> levels;
    for (int beat = 0; beat < _count; ++beat)
        levels.push_back(itemList[beat]->getMode());
    return levels;
}

void BeatRow::highlight(int beat, float period, int blinkingMode) {
    for (int cell = 0; cell < _count; ++cell)
        itemList[cell]->showHighLight(cell == beat, period, blinkingMode);
}

void BeatRow::onItemClick(Node& cell) {
    cell.require<TempoItem>().switchMode();
}

} // namespace app
