#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace polvera {

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
/// Rays pass through this layer unless their mask names it.
inline constexpr int kIgnoreRaysLayer = 2;
/// "CarBodyCollider": the hull of a car's body, apart from its triggers and wheels.
inline constexpr int kCarBodyColliderLayer = 8;

/// The layer of a name that scene data gives, such as "CarBodyCollider"; -1 for a name that no layer has.
constexpr int LayerByName(std::string_view name) {
    if (name == "Default") return kDefaultLayer;
    if (name == "Ignore Raycast") return kIgnoreRaysLayer;
    if (name == "CarBodyCollider") return kCarBodyColliderLayer;
    return -1;
}

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return {~Of(layers).bits}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace polvera
