#include "content/art/pickups/air_drop_models.h"

#include "content/art/kit/solids.h"
#include "content/art/palette.h"

namespace Content {
namespace {

constexpr float kCrate = 1;  ///< Metres along the crate's edge.
constexpr float kBalloonRadius = 1.6f;
constexpr float kBalloonCentre = 4.2f;  ///< Metres above the crate's lid.

Ring Section(float z, float width, float height, float lift, Color color) {
    return Ring::AtZ(z, Squircle({width / 2, height / 2}, 0.6f, 14, {0, lift}), color);
}

}  // namespace

Shape CargoPlaneShape() {
    const Color body = Palette::Cream, stripe = Palette::Teal, trim = Palette::Slate;
    // A plump fuselage that narrows and lifts into the tail.
    Shape plane = Loft({Section(-6, 0.3f, 0.4f, 0.9f, body), Section(-4.5f, 1, 1.1f, 0.55f, body),
                        Section(-2, 1.7f, 1.8f, 0.1f, stripe), Section(-1.6f, 1.8f, 1.9f, 0, body),
                        Section(3, 1.8f, 1.9f, 0, body), Section(4.6f, 1.4f, 1.5f, -0.05f, body),
                        Section(5.6f, 0.5f, 0.6f, -0.1f, trim)});
    // Cockpit windows.
    plane.Add(BevelledBox({1.3f, 0.35f, 0.6f}, 0.08f, Palette::DarkGlass).Turn(-18, 0, 0).Move({0, 0.6f, 4.4f}));
    // The wing sits on top, with a slight sweep, and engines under it.
    const Outline wing{{-7, 0}, {7, 0}, {6.6f, -1.1f}, {-6.6f, -1.1f}};
    plane.Add(Prism(wing, 0.95f, 1.15f, body).Move({0, 0, 1.6f}));
    plane.Add(Prism({{-7.02f, 0.02f}, {7.02f, 0.02f}, {6.9f, -0.25f}, {-6.9f, -0.25f}}, 0.94f, 1.16f, stripe)
                  .Move({0, 0, 1.6f}));
    for (const float side : {-1.f, 1.f}) {
        plane.Add(Lathe({{0, -1.3f}, {0.35f, -1.1f}, {0.42f, 0.2f}, {0.3f, 0.9f}, {0, 1}}, trim, 10)
                      .Turn(90, 0, 0)
                      .Move({side * 3.2f, 0.75f, 1.2f}));
    }
    // Tail: a fin and two stabilisers.
    plane.Add(SideExtrusion({{-1.6f, 0}, {0, 0}, {-0.3f, 2}, {-1.3f, 2}}, 0.16f, stripe).Move({0, 0.9f, -4.4f}));
    plane.Add(Prism({{-2.6f, 0}, {2.6f, 0}, {2.2f, -1}, {-2.2f, -1}}, 1.05f, 1.15f, body).Move({0, 0, -4.7f}));
    // Wheels folded in their pods.
    for (const float side : {-1.f, 1.f})
        plane.Add(Ellipsoid({0.35f, 0.35f, 0.9f}, trim).Move({side * 0.8f, -0.85f, 0.5f}));
    return plane.ShadeFoot(0.8f);
}

Shape PropellerShape() {
    Shape propeller = Lathe({{0, -0.2f}, {0.18f, -0.1f}, {0.12f, 0.2f}, {0, 0.3f}}, Palette::Red, 10).Turn(90, 0, 0);
    for (int blade = 0; blade < 3; ++blade) {
        propeller.Add(
            BevelledBox({0.16f, 1.3f, 0.04f}, 0.02f, Palette::Charcoal).Move({0, 0.7f, 0}).Turn(0, 0, 120.f * blade));
    }
    return propeller;
}

Shape RewardCrateShape() {
    const float half = kCrate / 2;
    Shape crate = BevelledBox(Vec3{kCrate}, 0.04f, Palette::Wood).Move({0, half, 0});
    // Planks: darker boards across each face, and a diagonal brace.
    for (const float side : {-1.f, 1.f}) {
        for (const float y : {0.18f, 0.82f}) {
            crate.Add(Box({kCrate + 0.02f, 0.12f, 0.03f}, Palette::Bark).Move({0, y, side * (half + 0.01f)}));
            crate.Add(Box({0.03f, 0.12f, kCrate + 0.02f}, Palette::Bark).Move({side * (half + 0.01f), y, 0}));
        }
        crate.Add(Beam({-0.4f, 0.2f, side * (half + 0.015f)}, {0.4f, 0.8f, side * (half + 0.015f)}, {0.1f, 0.03f},
                       Palette::Bark));
    }
    // Amber corner caps so that it reads as a prize from far away.
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            for (const float y : {0.f, 1.f})
                crate.Add(BevelledBox(Vec3{0.16f}, 0.03f, Palette::Amber).Move({x * half, y * kCrate, z * half}));
    // A star on the lid.
    crate.Add(Cylinder(0.2f, 0.03f, Palette::Amber, 5).Move({0, kCrate + 0.015f, 0}));
    return crate;
}

Shape CrateBalloonShape() {
    // Panels of two colours, like a beach ball.
    Shape balloon = Ball(kBalloonRadius, Palette::Coral, 16).Scale({1, 1.15f, 1});
    balloon.PaintFaces([](const ShapeVertex& face) {
        const float angle = std::atan2(face.Position.x, face.Position.z);
        const int panel = static_cast<int>(std::floor((angle + kPi) / (kPi / 4)));
        return panel % 2 == 0 ? Palette::Coral : Palette::Yellow;
    });
    balloon.Move({0, kBalloonCentre, 0});
    balloon.Add(Cylinder(0.3f, 0.25f, Palette::Coral.Shaded(0.7f), 10).Move({0, kBalloonCentre - 1.8f, 0}));
    // Four ropes from the corners of the lid to the balloon's neck.
    const float half = kCrate / 2 - 0.05f;
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f})
            balloon.Add(Rod({x * half, 0, z * half}, {x * 0.2f, kBalloonCentre - 1.9f, z * 0.2f}, 0.015f, 0.015f,
                            Palette::Charcoal, 4));
    return balloon;
}

}  // namespace Content
