/*
 * Builds boats and piers out of simple solids. AddBoat lofts a hull whose waterline is the site's
 * own level, lifts a second site to the deck and sets cabin, mast, sails or funnel on that.
 * AddPier works in the site's space too, with the deck's top at y = 0 and piles reaching down to
 * the seabed.
 */
#include "content/city/pieces/waterside.h"

#include "content/city/layout/city_layout.h"
#include "content/city/pieces/walls.h"

namespace Content {
namespace {

using namespace Palette;

void AddCabin(const Site& deck, Vec2 size, float height, Color roof) {
    deck.Add(TaperedBox(size, size * 0.94f, height * 0.45f, White), Seen::Nearby);
    // Walls, glass and roof take 45%, 45% and 10% of the height, each starting where the last one
    // ends.
    deck.AddGlow(TaperedBox(size * 0.92f, size * 0.78f, height * 0.45f, DarkGlass).Move({0, height * 0.45f, 0}),
                 Neon::Warm, Seen::Nearby);
    deck.Add(Box({size.x * 0.92f, height * 0.1f, size.y * 0.9f}, roof).Move({0, height * 0.95f, 0}), Seen::Nearby);
    // One taper stands for all three drawn pieces.
    deck.Block(TaperedBox(size, size * 0.8f, height, {}));
}

}  // namespace

Shape Hull(Vec3 size, Color topsides, Color bottom, Color deck) {
    const auto ring = [&](float height, float beam, float length, Color color) {
        // Half an outline in fractions of beam and length, mirrored by Symmetric: a flat stern at
        // z = -0.5 and a pointed bow at 0.5. All rings share it, so their points match up in the
        // loft.
        Outline plan = Symmetric({{0.36f, -0.5f}, {0.5f, -0.36f}, {0.5f, 0.18f}, {0.32f, 0.38f}, {0, 0.5f}});
        for (Vec2& point : plan) point *= Vec2{size.x * beam, size.z * length};
        return Ring::AtY(height * size.y, plan, color);
    };
    // Heights are fractions of the freeboard, from the bottom up. With 1.5 of freeboard the hull
    // reaches 0.75 below the water.
    return Loft({ring(-0.5f, 0.6f, 0.84f, bottom), ring(0.22f, 0.88f, 0.93f, topsides),
                 ring(0.86f, 0.99f, 0.99f, White), ring(1, 1, 1, deck)},
                0);
}

void AddBoat(const Site& site, Boat kind) {
    Random random = site.Chance();
    const Color paint = random.Pick(std::array{Navy, Red, Teal, White, Amber});
    const Vec3 size = kind == Boat::Tug ? Vec3{5.4f, 1.5f, 15} : Vec3{3, 0.95f, random.Range(8.0f, 10.0f)};
    const Shape hull = Hull(size, paint, Charcoal, Wood);
    site.AddSolid(hull);
    const Site deck = site.Lifted(size.y);
    if (kind == Boat::Yacht) {
        AddCabin(deck, {1.8f, 3}, 0.8f, White);
        deck.Add(Strut({0, 0, 1}, {0, 10.5f, 1}, 0.16f, White));
        // A flat triangle has one face, so the sails need both sides drawn.
        deck.Add(Shape().Triangle({0, 1.4f, 0.9f}, {0, 10.2f, 0.9f}, {0.6f, 1.5f, -3.6f}, Cream).TwoSided());
        deck.Add(Shape()
                     .Triangle({0, 0.4f, size.z / 2 - 0.3f}, {0, 8.8f, 1.1f}, {0.7f, 1, 1.2f},
                               random.Pick(std::array{Coral, Amber, Sky}))
                     .TwoSided());
        return;
    }
    AddCabin(deck.At(0, 0.6f), {size.x * 0.68f, size.z * 0.34f}, size.y * 2, paint);
    if (kind == Boat::Tug) deck.Add(Rod({0, 0, -3}, {0, 4.4f, -3.3f}, 0.8f, 0.65f, Amber), Seen::Nearby);
}

void AddPier(const Site& site, Vec2 size) {
    constexpr float kThickness = 0.35f, kPileSpacing = 7;
    const Rect plan{-size.x / 2, 0, size.x, size.y};
    site.Add(BoxBetween(FromXZ(plan.Min(), -kThickness), FromXZ(plan.Max(), kProud), Wood.Shaded(1.12f)), Seen::Always,
             Surface::Planks);
    // The ground is level with the site, while the drawn planks rise kProud above it.
    site.Ground(BoxBetween(FromXZ(plan.Min(), -kThickness), FromXZ(plan.Max()), {}));
    const auto addPile = [&](float x, float z, float top) {
        site.At(x, z).Add(Lathe({{0.25f, kSeabedLevel}, {0.22f, top}, {0, top + 0.06f}}, Bark, 5), Seen::Nearby);
    };
    // Goes back from the outer end towards the shore: a length of 20 puts piles at 19.7, 12.7 and
    // 5.7.
    for (float z = size.y - 0.3f; z > 0; z -= kPileSpacing) {
        for (const float x : {plan.x, -plan.x}) addPile(x, z, 0.6f);
    }
    // Piles under the two ends stop at the deck's underside to keep the way on and off clear.
    // Piers up to 8 wide have none.
    for (float x = plan.x + kPileSpacing; x < -plan.x - 1; x += kPileSpacing) {
        for (const float z : {0.3f, size.y - 0.3f}) addPile(x, z, -kThickness);
    }
}

}  // namespace Content
