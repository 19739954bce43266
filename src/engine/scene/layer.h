#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// Decides what an object collides with, which queries find it and which cameras draw it.
enum class Layer : std::uint8_t {
    Default = 0,
    IgnoreRaycast = 2,
    Water = 4,
    Interface = 5,
    Terrain = 8,
    SimpleStaticObject = 9,
    ComplexStaticObject = 10,
    Ragdoll = 11,
    HeroRagdoll = 12,
    SmallDynamic = 13,
    BigDynamic = 14,
    Character = 15,
    CollisionSensor = 16,
    TrafficPseudoObstacles = 17,
    AmbiantSound = 18,
    MiniMap = 21,
};

inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask{Layer::Terrain, Layer::Water}`.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : Bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Bits |= LayerMask(layer).Bits;
    }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.Bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return Bits & LayerMask(layer).Bits; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(Bits & ~other.Bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(Bits | other.Bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(Bits & other.Bits); }
    constexpr LayerMask operator~() const { return FromBits(~Bits); }
    constexpr bool operator==(const LayerMask&) const = default;

    std::uint32_t Bits = 0;
};

}  // namespace Engine
