/*
 * Assembles three launchers and four projectiles from rods, lathed profiles, boxes and extruded
 * outlines. Each launcher starts with PistolGrip at the origin and places its other pieces
 * relative to it; the two shoulder launchers add a second grip further ahead. The projectiles
 * start from an AlongZ body, and the two rockets then get their fins from AddFins, which adds to
 * the shape it is given. Nothing is kept between calls.
 */
#include "content/art/weapons/launcher_models.h"

#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kBevel = 0.004f;

/// A lathe profile turned to lie along +z, its base at z = 0.
Shape AlongZ(const std::vector<Vec2>& profile, Color color, int sides = 12) {
    // Profile heights become z values and may be negative. RocketShape runs from -0.32 to 0.33,
    // which leaves the origin near its middle.
    return Lathe(profile, color, sides).Turn(90, 0, 0);
}

Shape PistolGrip(Color color) {
    // Side outlines are written as (z, y) and given their thickness across x. This one leans back,
    // its foot further behind than its top.
    return SideExtrusion({{-0.035f, -0.075f}, {0.015f, -0.075f}, {0.03f, 0.03f}, {-0.025f, 0.03f}}, 0.034f, color,
                         kBevel);
}

/// A tube over the shoulder, `length` long, that ends at z = `front`.
Shape LaunchTube(float radius, float back, float front, Color color) {
    Shape tube = Rod({0, 0, back}, {0, 0, front}, radius, radius, color, 14);
    // Both collars reach past the tube itself: for back = -0.45 and front = 0.62 the whole spans
    // -0.51 to 0.63. The rear one flares to 1.3 times the radius.
    tube.Add(Rod({0, 0, front - 0.04f}, {0, 0, front + 0.01f}, radius * 1.18f, radius * 1.18f, Charcoal, 14));
    tube.Add(Rod({0, 0, back - 0.06f}, {0, 0, back + 0.02f}, radius * 1.3f, radius * 1.05f, Charcoal, 14));
    return tube;
}

void AddFins(Shape& shell, float at, float span, float length, Color color, int count = 4) {
    for (int i = 0; i < count; ++i) {
        // The span is measured from the shell's axis and not from its skin, so a span of 0.09 on a
        // body of radius 0.05 shows about 0.04.
        Shape fin = SideExtrusion({{0, 0}, {length, 0}, {length * 0.55f, span}, {0, span}}, 0.006f, color);
        // The fin is turned about the z axis while its root still lies on it, and only then slid
        // along to `at`. The extra 45 degrees sets four fins in an X instead of a cross.
        shell.Add(fin.Turn(0, 0, 360.0f * i / count + 45), {0, 0, at});
    }
}

}  // namespace

Shape GrenadeLauncherShape() {
    Shape gun = PistolGrip(Charcoal);
    // A fat revolving drum ahead of the grip, then a short wide barrel.
    gun.Add(BevelledBox({0.06f, 0.06f, 0.24f}, 2 * kBevel, Gunmetal), {0, 0.06f, 0.02f});
    gun.Add(Cylinder(0.075f, 0.14f, Olive, 10).Turn(90, 0, 0), {0, 0.07f, 0.08f});
    for (int i = 0; i < 6; ++i) {
        // The six chambers lie on a circle of 0.05 round the drum's axis at y = 0.07. With their
        // own radius of 0.017 they reach 0.067, inside the drum's 0.075.
        const float angle = kDegToRad * 60.0f * i;
        gun.Add(Rod({0.05f * std::cos(angle), 0.07f + 0.05f * std::sin(angle), 0.079f},
                    {0.05f * std::cos(angle), 0.07f + 0.05f * std::sin(angle), 0.222f}, 0.017f, 0.017f, Charcoal, 6));
    }
    gun.Add(Rod({0, 0.08f, 0.22f}, {0, 0.08f, 0.5f}, 0.034f, 0.034f, Gunmetal, 12));
    // The muzzle ring starts 0.02 before the barrel's end and runs 0.02 past it, which hides the
    // join.
    gun.Add(Rod({0, 0.08f, 0.48f}, {0, 0.08f, 0.52f}, 0.04f, 0.04f, Olive, 12));
    gun.Add(SideExtrusion({{-0.3f, -0.05f}, {-0.24f, -0.05f}, {-0.06f, 0.04f}, {-0.06f, 0.09f}, {-0.3f, 0.09f}}, 0.04f,
                          Olive, kBevel));
    gun.Add(SideExtrusion({{0.24f, 0.03f}, {0.26f, -0.06f}, {0.3f, -0.06f}, {0.3f, 0.03f}}, 0.03f, Charcoal));
    return gun.Add(Box({0.012f, 0.04f, 0.012f}, Amber), {0, 0.135f, 0.46f});
}

Shape RocketLauncherShape() {
    Shape gun = PistolGrip(Charcoal);
    gun.Add(LaunchTube(0.055f, -0.45f, 0.62f, Olive), {0, 0.13f, 0});
    gun.Add(PistolGrip(Charcoal), {0, 0, 0.3f});
    // Fills the space between grip and tube: it spans y = 0.025 to 0.095, while the grip ends at
    // 0.03 and the tube's underside is at 0.075.
    gun.Add(BevelledBox({0.04f, 0.07f, 0.18f}, kBevel, Gunmetal), {0, 0.06f, 0.12f});
    // The sight sits on the left, where the eye is.
    gun.Add(BevelledBox({0.03f, 0.05f, 0.1f}, kBevel, Charcoal), {-0.07f, 0.17f, 0.12f});
    // The sight's housing ends at z = 0.17, just where this plate begins.
    gun.Add(Box({0.036f, 0.036f, 0.012f}, Amber), {-0.07f, 0.175f, 0.176f});
    for (const float along : {-0.3f, 0.45f})
        gun.Add(Rod({0, 0.13f, along}, {0, 0.13f, along + 0.03f}, 0.062f, 0.062f, Sand, 14));
    return gun;
}

Shape HomingLauncherShape() {
    Shape gun = PistolGrip(Charcoal);
    // Two boxed tubes side by side under a seeker's dome.
    gun.Add(BevelledBox({0.16f, 0.1f, 0.95f}, 3 * kBevel, Slate), {0.04f, 0.14f, 0.1f});
    // The casing is centred on x = 0.04, not on the grip, so the tubes sit 0.042 to either side of
    // that. The caps start inside the casing and stand 0.015 out of its front and back.
    for (const float side : {-0.002f, 0.082f}) {
        gun.Add(Rod({side, 0.14f, 0.57f}, {side, 0.14f, 0.59f}, 0.035f, 0.035f, Charcoal, 12));
        gun.Add(Rod({side, 0.14f, -0.39f}, {side, 0.14f, -0.37f}, 0.035f, 0.035f, Charcoal, 12));
    }
    // The ball is flattened before it is placed; scaling it afterwards would lower its centre as
    // well.
    gun.Add(Ball(0.05f, Teal, 10).Scale({1, 0.7f, 1}), {0.04f, 0.2f, 0.3f});
    gun.Add(Box({0.168f, 0.02f, 0.05f}, Red), {0.04f, 0.14f, 0.5f});
    gun.Add(PistolGrip(Charcoal), {0, 0, 0.32f});
    gun.Add(BevelledBox({0.04f, 0.06f, 0.14f}, kBevel, Gunmetal), {-0.06f, 0.2f, 0.05f});
    return gun.Add(Box({0.03f, 0.03f, 0.01f}, Lime), {-0.06f, 0.205f, 0.12f});
}

Shape RocketShape() {
    Shape rocket =
        AlongZ({{0, -0.32f}, {0.045f, -0.3f}, {0.05f, 0.12f}, {0.045f, 0.2f}, {0.02f, 0.3f}, {0, 0.33f}}, Olive);
    rocket.Add(Rod({0, 0, 0.12f}, {0, 0, 0.2f}, 0.052f, 0.047f, Red, 12));
    AddFins(rocket, -0.32f, 0.09f, 0.14f, Charcoal);
    return rocket;
}

Shape HomingRocketShape() {
    Shape rocket = AlongZ({{0, -0.3f}, {0.04f, -0.28f}, {0.04f, 0.22f}, {0.03f, 0.28f}, {0, 0.31f}}, White);
    rocket.Add(Ball(0.032f, Teal, 8), {0, 0, 0.28f});
    rocket.Add(Rod({0, 0, -0.05f}, {0, 0, 0.02f}, 0.042f, 0.042f, Red, 12));
    AddFins(rocket, -0.3f, 0.07f, 0.12f, Slate);
    AddFins(rocket, 0.1f, 0.04f, 0.07f, Slate);
    return rocket;
}

Shape GrenadeShape() {
    Shape grenade = AlongZ({{0, -0.07f}, {0.04f, -0.065f}, {0.042f, 0.02f}, {0.03f, 0.07f}, {0, 0.085f}}, Olive, 10);
    // The band's 0.044 clears the body's widest radius of 0.042, so it shows all round.
    return grenade.Add(Rod({0, 0, -0.02f}, {0, 0, 0.005f}, 0.044f, 0.044f, Amber, 10));
}

Shape FireShellShape() {
    Shape shell = AlongZ({{0, -0.08f}, {0.045f, -0.075f}, {0.046f, 0.03f}, {0.03f, 0.08f}, {0, 0.095f}}, Red, 10);
    shell.Add(Rod({0, 0, 0.0f}, {0, 0, 0.025f}, 0.048f, 0.048f, Yellow, 10));
    return shell.Add(Ball(0.02f, Orange, 6), {0, 0, 0.09f});
}

}  // namespace Content
