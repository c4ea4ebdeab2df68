#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

// A set of layers (0..31) as bits. Layer names live in the project settings; this type
// only deals with numbers.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    // The mask of one layer; an invalid layer gives the empty mask.
    static constexpr LayerMask FromLayer(int layer) {
        return IsValidLayer(layer) ? LayerMask(std::uint32_t{1} << layer) : LayerMask();
    }
    static constexpr LayerMask FromLayers(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) {
            mask.value |= FromLayer(layer).value;
        }
        return mask;
    }
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

    constexpr bool Contains(int layer) const { return (value & FromLayer(layer).value) != 0; }
    constexpr LayerMask With(int layer) const { return LayerMask(value | FromLayer(layer).value); }
    constexpr LayerMask Without(int layer) const { return LayerMask(value & ~FromLayer(layer).value); }

    friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

}  // namespace Engine
