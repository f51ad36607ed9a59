// Layers sort renderers and colliders into 32 groups, which cameras draw and rays look at by mask.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// 0 is "Default", 2 "NoRays" and 5 "UI"; any other name takes the first free number from 8 on when it is
/// first named, for the rest of the run. A template writes the name or the number.
struct Layer {
    static constexpr int count = 32;
    static constexpr int Default = 0;
    static constexpr int NoRays = 2;
    static constexpr int Ui = 5;

    int index = Default;

    /// The layer of that name or number, made when it is new; "Default" with a log line when no number is free or the
    /// name is empty.
    static Layer named(std::string_view name);
    static Layer load(const std::string& text) { return named(text); }
    /// Its name, or its number as text when it has none.
    std::string name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. By default every layer but "NoRays", which holds what rays pass through.
struct LayerMask {
    uint32_t bits = ~(1u << Layer::NoRays);

    static constexpr LayerMask everything() { return {~0u}; }
    static constexpr LayerMask nothing() { return {0}; }
    static LayerMask of(std::initializer_list<Layer> layers);
    /// Names or numbers between blanks or "|", or "everything" or "nothing".
    static LayerMask load(const std::string& text);

    bool contains(Layer layer) const {
        return layer.index >= 0 && layer.index < Layer::count && (bits >> layer.index & 1);
    }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
