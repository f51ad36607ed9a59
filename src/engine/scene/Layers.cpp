/*
 * Translates between layer names and numbers through one table of 32 names, which grows as `named`
 * meets new ones, and builds masks with one bit for each layer. Loading a mask goes through
 * `named` as well, so it can also claim a number for a new name.
 */
#include "engine/scene/Layers.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/ValueText.h"

#include <array>

namespace engine {
namespace {

// Named on the UI thread only.
std::array<std::string, Layer::count>& names() {
    static std::array<std::string, Layer::count> table = [] {
        std::array<std::string, Layer::count> made;
        made[Layer::Default] = "Default";
        made[1] = "TransparentFX";
        made[Layer::NoRays] = "NoRays";
        made[4] = "Water";
        made[Layer::Ui] = "UI";
        return made;
    }();
    return table;
}

} // namespace

Layer Layer::named(std::string_view name) {
    if (const std::optional<int> number = base::parseInt(name)) {
        if (*number >= 0 && *number < count)
            return {*number};
        base::logWarning("There is no layer {}: it is taken as Default", *number);
        return {};
    }
    auto& table = names();
    // Known names are looked up before a free number is taken, so a name keeps its number: the
    // first new name gets 8, the next 9. An empty name must not match the unnamed entries.
    for (int index = 0; index < count; ++index)
        if (!name.empty() && table[index] == name)
            return {index};
    for (int index = 8; index < count && !name.empty(); ++index)
        if (table[index].empty()) {
            table[index] = name;
            return {index};
        }
    base::logWarning("No layer is left for \"{}\": it is taken as Default", name);
    return {};
}

std::string Layer::name() const {
    // An unnamed layer 3 gives "3", which `named` reads back as 3.
    if (index >= 0 && index < count && !names()[index].empty())
        return names()[index];
    return std::to_string(index);
}

LayerMask LayerMask::of(std::initializer_list<Layer> layers) {
    LayerMask mask = nothing();
    // Shifting a 32-bit value by 32 or more, or by a negative count, is undefined, so such layers
    // are left out.
    for (const Layer layer : layers)
        if (layer.index >= 0 && layer.index < Layer::count)
            mask.bits |= 1u << layer.index;
    return mask;
}

LayerMask LayerMask::load(const std::string& text) {
    if (text == "everything")
        return everything();
    LayerMask mask = nothing();
    if (text == "nothing")
        return mask;
    // "UI|4" sets bits 5 and 4, which is 0x30.
    for (const std::string& item : listItems(text))
        mask.bits |= 1u << Layer::named(item).index;
    return mask;
}

} // namespace engine
