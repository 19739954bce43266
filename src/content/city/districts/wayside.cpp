/*
 * Builds the structures set at named kinds of place: metro entrances, ramps and booster pads.
 * AddWaysideStructures goes through Places() and hands these three kinds to their builders,
 * passing over the rest. Entrances are built from Behind(place), while ramps and pads use the
 * place's own position and heading, so the chevrons they share point where the place does.
 */
#include "content/city/districts/districts.h"
#include "content/city/pieces/roofs.h"

namespace Content {
namespace {

using namespace Palette;

/// A hall that is open at the front, with the dark of the stairs at its back.
void AddMetroEntrance(const Site& front) {
    constexpr Vec2 kSize{6.4f, 8};
    constexpr float kHeight = 3.4f, kWall = 0.4f;
    const Site hall = front.At(0, 1.5f + kSize.y / 2);
    const Rect plan = Centred(kSize.x, kSize.y);
    // Left, right and back; the front stays open. The back wall fills z = 1 to 4, which leaves a
    // room 5 m deep.
    for (const Rect wall : {Rect{plan.x, plan.y, kWall, kSize.y},
                            {-plan.x - kWall, plan.y, kWall, kSize.y},
                            {plan.x + kWall, 1, kSize.x - 2 * kWall, 3}}) {
        hall.Add(Slab(wall, 0, kHeight, Cream), Seen::Always, Surface::Bricks);
        hall.Add(Sides(Corners(wall.Expanded(kProud)), 0, 1, Teal), Seen::Nearby);
        hall.Block(wall, 0, kHeight);
    }
    hall.At(0, 1 - kProud).Add(Panel({-2, 0, 4, 2.9f}, Charcoal), Seen::Nearby);
    // The stairs are flat bands, not real steps: six of 0.5 m run from z = -2 to 1 and darken from
    // stone to charcoal as they near the panel.
    for (int step = 0; step < 6; ++step)
        hall.Add(Patch({-2, -2 + step * 0.5f, 4, 0.5f}, Lerp(Stone, Charcoal, step / 5.0f), 2), Seen::Near);
    hall.Add(Box({kSize.x + 0.8f, 0.25f, kSize.y + 1}, White).Move({0, kHeight, 0}));
    AddVaultedRoof(hall.Lifted(kHeight), kSize + 0.6f, 1.8f, TealGlass, Teal);
    AddNameBoard(hall.At({0, kHeight + 0.1f, plan.y - 0.3f}), "METRO", 1.15f, Red, Neon::Warm);
    const Site totem = front.At(4.4f, 1);
    totem.Add(
        Strut(kZero, {0, 4.4f, 0}, 0.2f, Charcoal).Add(Extrusion(Ellipse({0.85f, 0.85f}, 12, {0, 5.1f}), 0.14f, Red)),
        Seen::Nearby);
    // One letter for each side of the disc, which spans 4.25 to 5.95 in height.
    for (const float turn : {0, 180})
        totem.At({0, 4.68f, 0}, turn).AddGlow(Letters("M", 0.85f, White), Neon::Warm, Seen::Nearby);
    front.Light({0, 0, 3}, 9, LampLight);
}

/// On level ground, pointing along +z.
Shape Chevron(float width, float z, Color color) {
    // The tip runs ahead of the ends by 0.7 of this: a width of 4.4 puts it 1.54 m ahead.
    const float half = width / 2;
    return Floor(
        {{-half, z}, {0, z + half * 0.7f}, {half, z}, {half, z + 0.9f}, {0, z + half * 0.7f + 0.9f}, {-half, z + 0.9f}},
        2 * kProud, color);
}

void AddRamp(const Site& foot) {
    constexpr float kLength = 11, kRise = 2.2f, kWidth = 7;
    Shape ramp = SideExtrusion({{0, 0}, {kLength, 0}, {kLength, kRise}}, kWidth, Amber);
    // The deck's normal has a y of about 0.98, the upright faces 0 and the underside -1, so only
    // the deck turns gunmetal.
    foot.Add(ramp.PaintFaces([](const ShapeVertex& face) { return face.Normal.y > 0.5f ? Gunmetal : Amber; }),
             Seen::Always, Surface::Corrugated);
    foot.Ground(ramp);
    Shape marks = Shape().AddPair(Patch({kWidth / 2 - 0.4f, 0, 0.4f, kLength}, Amber, 4));
    for (const float z : {1.0f, 4.2f, 7.4f}) marks.Add(Chevron(4.4f, z, Amber));
    // The marks are laid out flat and then tipped by atan(2.2 / 11), about 11.3 degrees. The turn
    // is about the origin, so the ramp's foot has to stay at z = 0.
    foot.AddGlow(marks.Turn(-std::atan2(kRise, kLength) * kRadToDeg, 0, 0), Neon::Amber, Seen::Nearby);
    for (const float x : {-4.4f, 4.4f}) foot.Prop(PropKind::Cone, {x, 0, -1});
}

void AddBoosterPad(const Site& middle) {
    // Lies below the chevrons at 2 * kProud, as surfaces at one height would flicker.
    middle.Add(Floor(RoundedRect({3.3f, 7}, 0.5f), 1.5f * kProud, Navy), Seen::Nearby);
    for (const float z : {-3.0f, -1.0f, 1.0f}) middle.AddGlow(Chevron(2.6f, z, Shallows), Neon::Teal, Seen::Nearby);
    middle.Light(kZero, 6, Shallows);
}

}  // namespace

void AddWaysideStructures(const Site& world) {
    for (const Place& place : Places()) {
        if (place.Kind == PlaceKind::Metro) AddMetroEntrance(world.Behind(place));
        if (place.Kind == PlaceKind::Ramp) AddRamp(world.At(place.Position, place.Heading));
        if (place.Kind == PlaceKind::Booster) AddBoosterPad(world.At(place.Position, place.Heading));
    }
}

}  // namespace Content
