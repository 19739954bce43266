/*
 * Assembles the minigun from two separate shapes, a body built around the grip and a barrel
 * cluster built around its own z axis. MinigunShape joins them by placing the cluster at
 * kMinigunBarrelAt, and because the cluster is centred on its axis it can be turned about z
 * without wandering.
 */
#include "content/art/weapons/weapon_models.h"
#include "content/art/weapons/weapon_parts.h"

namespace Content {

using namespace GunParts;

namespace {

constexpr int kBarrels = 6;
constexpr float kBarrelRing = 0.032f;  ///< Metres from the axis to each barrel.
constexpr float kBarrelLength = 0.6f;

}  // namespace

Shape MinigunBodyShape() {
    // A motor housing held by a rear grip and a top handle, with the belt box hung at its left.
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.13f, 0.13f, 0.26f}, 5 * kBevel, Gunmetal), {0, 0.07f, 0.05f});
    gun.Add(LatheAlong({{0, 0}, {0.05f, 0.005f}, {0.055f, 0.07f}, {0.045f, 0.09f}, {0, 0.09f}}, 0.07f, Charcoal),
            {0, 0, -0.17f});
    // The handle's ends sit at y = 0.135, exactly the top of the housing (0.07 + 0.065).
    gun.Add(Tube({{{0, 0.135f, -0.05f}, 0.01f},
                  {{0, 0.2f, 0.0f}, 0.01f},
                  {{0, 0.2f, 0.12f}, 0.01f},
                  {{0, 0.135f, 0.17f}, 0.01f}},
                 Charcoal, 6));
    gun.Add(BevelledBox({0.1f, 0.14f, 0.16f}, 4 * kBevel, Olive), {-0.12f, 0.03f, 0.04f});
    gun.Add(Box({0.03f, 0.03f, 0.04f}, Amber), {0.07f, 0.09f, 0.1f});
    return gun.Add(Tube({{{-0.07f, 0.08f, 0.12f}, 0.012f}, {{-0.04f, 0.09f, 0.19f}, 0.012f}}, Amber, 6));
}

Shape MinigunBarrelShape() {
    Shape barrels = LatheAlong({{0, 0}, {0.05f, 0}, {0.05f, 0.04f}, {0, 0.04f}}, 0, Steel, 12);
    for (int i = 0; i < kBarrels; ++i) {
        // Barrels stand 60 degrees apart, starting at the top: number 1 lands at about x = 0.0277,
        // y = 0.016.
        const float angle = 360.0f / kBarrels * i * kDegToRad;
        const Vec3 offset{std::sin(angle) * kBarrelRing, std::cos(angle) * kBarrelRing, 0};
        barrels.Add(Rod(offset, offset + Vec3{0, 0, kBarrelLength}, 0.009f, 0.009f, Gunmetal, 6));
    }
    // The front clamp spans 0.57 to 0.595, leaving 0.005 of each barrel showing beyond it.
    for (const float along : {0.22f, kBarrelLength - 0.03f})
        barrels.Add(LatheAlong({{0, 0}, {0.048f, 0}, {0.048f, 0.025f}, {0, 0.025f}}, 0, Charcoal, 12), {0, 0, along});
    return barrels.Add(Box({0.012f, 0.012f, 0.03f}, Amber), {0, 0.05f, kBarrelLength - 0.02f});
}

Shape MinigunShape() { return MinigunBodyShape().Add(MinigunBarrelShape(), kMinigunBarrelAt); }

}  // namespace Content
