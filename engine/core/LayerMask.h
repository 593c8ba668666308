/*
 * Keeps a set of layer numbers as one bit each in a 32-bit word, so that testing, inverting and
 * intersecting are single bit operations, usable at compile time.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

// The engine knows two of the 32 layers; the game names the others.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreCastsLayer = 2;

// A set of layers: LayerMask{3, 8}.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // Layer n sets bit n, so {3, 8} gives 0x108. A layer must lie within 0 to 31, or the shift
        // is undefined.
        for (int layer : layers) bits |= 1u << layer;
    }

    constexpr bool Has(int layer) const { return bits >> layer & 1u; }
    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

inline constexpr LayerMask kAllLayers = ~LayerMask();
inline constexpr LayerMask kDefaultCastLayers = ~LayerMask{kIgnoreCastsLayer};
