#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace dentwell {

inline constexpr int kLayerCount = 32;

/// A set of layers. Authored as a layer, a list of layers (names or numbers), `all`, `none` or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }
    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// One layer as a field's type, authored by name or number.
struct LayerIndex {
    int index = 0;

    operator int() const { return index; }
};

/// The names are those of content/project.yaml.
std::optional<int> LayerNamed(std::string_view name);

}  // namespace dentwell
