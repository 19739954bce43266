/*
 * Builds the pleasure pier with its two turning rides, then furnishes the sandy coast. AddBeach
 * places the pier first and walks the coast in pairs of neighbouring points, passing over
 * stretches that are not sandy enough or lie too near the pier. The smaller builders work in the
 * local frame of the Site they are given and add looks, blocking boxes, props or spinning shapes
 * through it. What a stretch gets depends on its index along the coast and on random draws.
 */
#include "content/city/districts/districts.h"
#include "content/city/layout/coast.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"
#include "content/city/pieces/roofs.h"
#include "content/city/pieces/waterside.h"

namespace Content {
namespace {

using namespace Palette;

// The carousel indexes this by seat without wrapping, so it needs at least as many entries as
// there are poles, which is six. The wheel and the huts wrap round by its size.
constexpr Color kStripes[] = {Coral, Teal, Amber, Sky, Pink, Lime};

void AddBeachHut(const Site& site, Color color) {
    const Rect plan = Centred(2.6f, 3);
    // The walls start 0.5 below the site, so that they still reach the sand where the beach slopes
    // away.
    site.Add(Sides(Corners(plan), -0.5f, 2.3f, color), Seen::Nearby, Surface::Corrugated);
    site.Add(TaperedBox({3.1f, 3.5f}, {0, 3.5f}, 1.1f, White).Move({0, 2.3f, 0}));
    site.At(0, plan.y).Add(Panel({-0.5f, 0, 1, 1.95f}, White), Seen::Near);
    site.Block(plan, -0.5f, 2.8f);
}

void AddLifeguardTower(const Site& site) {
    constexpr float kDeck = 2.6f;
    site.Lifted(-0.5f).Add(Lattice(3.2f, 2.4f, kDeck + 0.5f, 0.2f, White), Seen::Nearby);
    site.Add(Box({3.6f, 0.2f, 3.6f}, White)
                 .Move({0, kDeck, 0})
                 .Add(TaperedBox({2.2f, 2.2f}, {2.6f, 2.6f}, 2.1f, Red).Move({0, kDeck, 0})),
             Seen::Nearby);
    // The cabin widens from 2.2 at the deck to 2.6 at its top, 2.1 higher. At the band's upper
    // edge, 1.8 above the deck, it is about 2.54 wide, so glass 2.58 wide stays just outside the
    // wall.
    site.Add(Sides(Corners(Centred(2.58f, 2.58f)), kDeck + 1.1f, kDeck + 1.8f, DarkGlass), Seen::Near);
    site.Add(TaperedBox({3.4f, 3.4f}, {0.4f, 0.4f}, 0.7f, Amber).Move({0, kDeck + 2.1f, 0}), Seen::Nearby);
    site.Block(Centred(2.6f, 2.6f), -0.5f, kDeck + 2.4f);
}

/// The wheel's cabins are round, so that they need not swing as it turns.
void AddBigWheel(const Site& site) {
    constexpr float kRadius = 17, kHub = 21;
    constexpr int kSpokes = 12;
    // Step 0 is the top of the wheel and step 3 a quarter turn on, at x = radius. Step 12 falls on
    // step 0 again, so the last strut, from i to i + 1, closes the ring.
    const auto onRim = [](float step, float radius, float z) {
        return Vec3{std::sin(kTau * step / kSpokes) * radius, std::cos(kTau * step / kSpokes) * radius, z};
    };
    Shape wheel = Glowing(Rod({0, 0, -2.6f}, {0, 0, 2.6f}, 1.3f, 1.3f, Amber), Neon::Amber);
    for (int i = 0; i < kSpokes; ++i) {
        for (const float z : {-1.3f, 1.3f}) {
            wheel.Add(Glowing(Strut({0, 0, z}, onRim(i, kRadius, z), 0.26f, White), Neon::Teal));
            wheel.Add(Glowing(Strut(onRim(i, kRadius, z), onRim(i + 1, kRadius, z), 0.36f, White), Neon::Pink));
        }
        wheel.Add(
            Glowing(Strut(onRim(i, kRadius * 0.6f, 0), onRim(i + 1, kRadius * 0.6f, 0), 0.3f, Coral), Neon::Amber));
        // The turn lays the lathe's axis along the axle, so the round side shows from the front.
        // The lowest cabin clears the deck by 21 - 17 - 1.7 = 2.3.
        const Shape cabin =
            Lathe({{0, -1.2f}, {1.7f, -1}, {1.7f, 1}, {0, 1.2f}}, kStripes[i % std::size(kStripes)], 8).Turn(90, 0, 0);
        wheel.Add(Glowing(cabin, Neon::Off), onRim(i, kRadius, 0));
    }
    // The wheel is modelled round its hub at the origin and only here raised to kHub, so it turns
    // about its own axle. The legs go to the site instead and stand still.
    site.Spin(wheel, {0, kHub, 0}, {0, 0, 5});
    for (const Vec2& foot : Corners(Centred(16, 9)))
        site.AddSolid(Beam(FromXZ(foot), {0, kHub, Sign(foot.y) * 2.4f}, {0.8f, 0.8f}, White));
    site.Light(kZero, 26, Pink.Shaded(0.7f));
}

void AddCarousel(const Site& site) {
    constexpr int kSides = 12;
    site.AddSolid(Prism(Ellipse({5, 5}, kSides), 0, 0.4f, Cream).Add(Prism(Ellipse({1, 1}, 6), 0.4f, 4, Teal)));
    Shape top = Lathe({{0, 3.8f}, {5.6f, 3.7f}, {5.6f, 4.2f}, {1.8f, 5.6f}, {0, 7.4f}}, White, kSides).Flat();
    // Twelve sides are 30 degrees apart, so the divisor must follow kSides. A heading of 30 gives
    // 1 and red, 60 gives 2 and white; a negative odd number leaves -1, which also counts as red.
    top = Glowing(top.PaintFaces([](const ShapeVertex& face) {
        return RoundToInt(Heading(face.Position) / 30) % 2 ? Red : White;
    }),
                  Neon::Off);
    int seat = 0;
    for (const Vec2& pole : Ellipse({3.9f, 3.9f}, 6)) {
        top.Add(Glowing(Strut(FromXZ(pole, 0.4f), FromXZ(pole, 3.8f), 0.14f, Amber), Neon::Warm));
        // A quarter turn from the outward heading points the seat along the circle it travels.
        top.Add(Glowing(Hull({1.9f * 0.5f, 0.5f, 1.9f}, kStripes[seat++], White, Cream), Neon::Off), FromXZ(pole, 1),
                Yaw(Heading(FromXZ(pole)) + 90));
    }
    site.Spin(top, kZero, {0, 20, 0});
    site.Light(kZero, 14, LampLight);
}

void AddPleasurePier(const Site& gate) {
    constexpr Vec2 kWalk{9, 52}, kHead{44, 40};
    AddPier(gate, kWalk);
    const Site head = gate.At(0, kWalk.y);
    AddPier(head, kHead);
    for (const float side : {-1, 1}) {
        gate.At(side * (kWalk.x / 2 + 0.5f), 2)
            .AddSolid(Lathe({{0.8f, 0}, {0.6f, 7}, {1.1f, 7.2f}, {0, 9.4f}}, Coral, 8).Flat());
        // The middle lies 3 beyond that of the walk and the length is 6 less, so the railing runs
        // from z = 6 to 52 and leaves the shore end open.
        AddRailing(gate.At(side * (kWalk.x / 2 - 0.2f), kWalk.y / 2 + 3, 90), kWalk.y - 6, White);
        AddRailing(head.At(side * (kHead.x / 2 - 0.2f), kHead.y / 2, 90), kHead.y, White);
        // Closes the head's near edge on both sides of the walk: the middle at 53 / 4 = 13.25 and
        // the length 17.5 span x from 4.5 to 22, which leaves the walk's width of 9 open.
        AddRailing(head.At(side * (kHead.x + kWalk.x) / 4, 0.2f), (kHead.x - kWalk.x) / 2, White);
        for (const float z : {14, 30, 46}) gate.Prop(PropKind::Lantern, {side * 3.6f, 0, z});
    }
    AddRailing(head.At(0, kHead.y - 0.2f), kHead.x, White);
    AddNameBoard(gate.At({0, 5, 2}), "SUNSET PIER", 1.8f, Navy, Neon::Pink);
    AddBigWheel(head.At(0, kHead.y - 8));
    AddCarousel(head.At(-12, 11));
    for (int i = 0; i < 3; ++i) AddStall(head.At(17, 5 + i * 6.0f, 90), kStripes[i]);
}

}  // namespace

void AddBeach(const Site& world) {
    const Place& pier = PlaceNamed("Pleasure Pier");
    AddPleasurePier(world.Behind(pier));
    const std::vector<CoastPoint>& coast = Coast();
    for (std::size_t i = 0; i + 1 < coast.size(); ++i) {
        const CoastPoint &point = coast[i], &next = coast[i + 1];
        if (point.Beach < 0.95f || Distance(point.Edge, XZ(pier.Position)) < 24) continue;
        const float seawards = Heading(FromXZ(next.Edge - point.Edge)) - 90;
        // Gives a site `out` from the coast's edge and `along` of the way to the next point, 0 to
        // 1. The height falls evenly from the ground to 0.55 of sea level at 82% of the shore's
        // width: with a width of 50, that is at out = 41.
        const auto onSand = [&](float out, float along) {
            const float y = Lerp(kGroundLevel, kSeaLevel * 0.55f, out / (point.ShoreWidth() * 0.82f));
            return world.At(FromXZ(Lerp(point.Out(out), next.Out(out), along), y), seawards);
        };
        Random random = onSand(0, 0).Chance();
        // Multiples of four are even, so a tower shares its stretch with palms and never with the
        // huts, which take the odd ones.
        if (i % 4 == 0) AddLifeguardTower(onSand(30, 0.5f));
        if (i % 2 == 1) {
            for (int hut = 0; hut < 4; ++hut)
                AddBeachHut(onSand(6, 0.4f).At(hut * 3.4f - 5, 0), kStripes[(i + hut) % std::size(kStripes)]);
        } else {
            for (const float along : {0.2f, 0.7f}) AddTree(onSand(random.Range(3.0f, 8.0f), along), Tree::Palm, 1.15f);
        }
        for (const float along : {0.15f, 0.45f, 0.8f}) {
            const Site spot = onSand(random.Range(13.0f, 26.0f), along);
            spot.Prop(PropKind::Parasol, kZero);
            for (const float x : {-1.3f, 1.3f}) AddLounger(spot.At(x, -0.5f), random.Pick(kStripes));
        }
        if (random.Chance(0.3f))
            AddBoat(world.At(FromXZ(point.Out(point.ShoreWidth() + 34), kSeaLevel), random.Range(0.0f, 360.0f)),
                    Boat::Yacht);
    }
}

}  // namespace Content
