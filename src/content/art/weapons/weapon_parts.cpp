/*
 * Builds gun pieces from the kit's solids, already placed in the gun's own frame so that makers
 * can add them together directly. Solids made around the y axis are turned to z first and then
 * moved.
 */
#include "content/art/weapons/weapon_parts.h"

namespace Content::GunParts {
namespace {

/// Turns y, the axis of the lathe and of rings, into z.
const Quat kUpToForward = FromToRotation(kUp, kForward);

}  // namespace

Shape Grip(Color color) {
    Shape grip =
        SideExtrusion({{-0.04f, -0.07f}, {0.012f, -0.07f}, {0.035f, 0.045f}, {-0.025f, 0.045f}}, 0.036f, color, kBevel);
    // The guard starts at z = 0.02, just inside the grip, whose front edge is at about 0.026
    // there, so no gap shows.
    return grip.Add(
        Tube({{{0, 0, 0.02f}, 0.005f}, {{0, 0.002f, 0.07f}, 0.005f}, {{0, 0.045f, 0.085f}, 0.005f}}, Charcoal, 5));
}

Shape Barrel(float height, float from, float to, float radius, Color color) {
    return Rod({0, height, from}, {0, height, to}, radius, radius, color);
}

// Turning must come before moving: the other way round, the height would be turned into z too.
Shape LatheAlong(const std::vector<Vec2>& profile, float height, Color color, int sides) {
    return Lathe(profile, color, sides).Turn(kUpToForward).Move({0, height, 0});
}

Shape Collar(float radius, float thickness, Vec3 at, Color color) {
    return Torus(radius, thickness, color, 12, 5).Turn(kUpToForward).Move(at);
}

Shape Stock(const Outline& side, float width, Color color) { return SideExtrusion(side, width, color, kBevel); }

}  // namespace Content::GunParts
