/*
 * Builds the props of streets and yards from primitive shapes placed around a site's origin. The
 * Add functions hand their meshes to the Site with a Seen level for each part, so fine bars and
 * trim can be treated apart from the bulk. Where a prop is solid, plainer Block volumes usually go
 * in beside the meshes, so the drawn size and the blocked size have to be changed together. Long
 * runs space their posts through Along, while Lattice only returns a Shape and leaves the placing
 * to its caller.
 */
#include "content/city/pieces/fixtures.h"

#include "content/city/pieces/walls.h"

namespace Content {
namespace {

using namespace Palette;

/// Calls `place` with the x of evenly spaced points from one end of `length` to the other.
void Along(float length, float spacing, const std::function<void(float x)>& place) {
    // The gaps are stretched or squeezed to fit, so both ends get a point: length 9 at spacing 4
    // gives 2 gaps and points at -4.5, 0 and 4.5. At least one gap is kept, which also keeps the
    // division below from dividing by zero.
    const int gaps = std::max(1, RoundToInt(length / spacing));
    for (int i = 0; i <= gaps; ++i) place(length * (static_cast<float>(i) / gaps - 0.5f));
}

}  // namespace

void AddContainer(const Site& site, Color color) {
    const Rect plan = Centred(kContainerSize.x, kContainerSize.z);
    site.Add(Slab(plan, 0, kContainerSize.y, color).ShadeFoot(0.86f), Seen::Always, Surface::Corrugated);
    // Two bands, at 0 to 0.2 and 2.4 to 2.6. The plan grows by kProud so that they do not share a
    // plane with the walls.
    for (const float y : {0.0f, kContainerSize.y - 0.2f})
        site.Add(Sides(Corners(plan.Expanded(kProud)), y, y + 0.2f, color.Shaded(0.7f)), Seen::Near);
    // plan.y is the smallest z, so this moves to the end wall at z = -4.5. AddPair makes both bars
    // from one panel.
    site.At(0, plan.y).Add(Shape().AddPair(Panel({0.3f, 0.1f, 0.08f, 2.4f}, Chrome)), Seen::Near);
    site.Block(plan, 0, kContainerSize.y);
}

void AddDumpster(const Site& site) {
    site.Add(TaperedBox({2, 1}, {2.2f, 1.25f}, 1.05f, Pine).ShadeFoot(0.7f), Seen::Nearby);
    // The top edge is only 0.3 deep and shifted back by 0.45, which makes the lid slope up from
    // front to back.
    site.Add(TaperedBox({2.3f, 1.35f}, {2.2f, 0.3f}, 0.25f, Charcoal, {0, 0.45f}).Move({0, 1.05f, 0}), Seen::Nearby);
    site.Block(Centred(2.2f, 1.25f), 0, 1.25f);
}

void AddBrazier(const Site& site) {
    site.Add(Cylinder(0.36f, 1, Rust, 8).Move({0, 0.5f, 0}), Seen::Nearby);
    site.AddGlow(Lathe({{0.3f, 1}, {0.33f, 1.2f}, {0, 1.8f}}, Orange, 5).Flat(), Neon::Amber, Seen::Nearby);
    site.Upright().Block(Centred(0.6f, 0.6f), 0, 1);
    site.Light(kZero, 8, Orange);
}

void AddPicketFence(const Site& site, float length) {
    constexpr float kHeight = 0.9f;
    // Shifted by half of kProud so that the rail and the pickets do not lie in the same plane.
    const Shape rail = Panel({-length / 2, 0.4f, length, 0.14f}, White.Shaded(0.9f)).Move({0, 0, kProud / 2});
    Shape fence = rail;
    // Pickets are centred on the points, so the outer two overhang the length by 0.09 each. A
    // length of 4.2 gives 10 gaps and 11 pickets.
    Along(length, 0.42f, [&](float x) { fence.Add(Panel({x - 0.09f, 0, 0.18f, kHeight}, White)); });
    site.Add(fence.TwoSided(), Seen::Near);
    // At the Middle level a single strip from 0.3 to 0.75 stands in for rail and pickets.
    site.Add(Panel({-length / 2, 0.3f, length, 0.45f}, White).TwoSided(), Seen::Middle);
    site.Block(Centred(length, 0.3f), 0, kHeight);
}

void AddWireFence(const Site& site, float length, float height) {
    constexpr float kPlinth = 0.5f;
    // Frame and bars are kept as two shapes because they get different Seen levels, and only the
    // flat bars need to be made two-sided.
    Shape frame = Slab(Centred(length, 0.3f), 0, kPlinth, Concrete), bars;
    for (const float y : {height * 0.55f, height})
        frame.Add(Strut({-length / 2, y, 0}, {length / 2, y, 0}, 0.1f, Steel));
    Along(length, 4, [&](float x) { frame.Add(Strut({x, 0, 0}, {x, height + 0.3f, 0}, 0.18f, Slate)); });
    // Bars start on top of the plinth, so height has to be greater than kPlinth.
    Along(length, 0.6f, [&](float x) { bars.Add(Panel({x - 0.03f, kPlinth, 0.06f, height - kPlinth}, Steel)); });
    site.Add(frame, Seen::Nearby);
    site.Add(bars.TwoSided(), Seen::Near);
    // One block over the full height closes the gaps between the bars.
    site.Block(Centred(length, 0.3f), 0, height);
}

void AddRailing(const Site& site, float length, Color color) {
    constexpr float kHeight = 0.95f;
    for (const float y : {kHeight / 2, kHeight})
        site.Add(Strut({-length / 2, y, 0}, {length / 2, y, 0}, 0.1f, color), Seen::Nearby);
    Along(length, 2.5f, [&](float x) { site.Add(Strut({x, 0, 0}, {x, kHeight + 0.1f, 0}, 0.15f, color), Seen::Near); });
    site.Block(Centred(length, 0.3f), 0, kHeight);
}

void AddPool(const Site& site, Vec2 size) {
    // Corners are rounded by 0.3 of size.y: a pool 10 deep gets a radius of 3.
    const Outline water = RoundedRect(size, size.y * 0.3f, 2);
    // A negative inset grows the outline. The rings climb the outer side, cross the rim at 0.16
    // and go down the inner side to 0; the ends stay open because the water, at 0.06, is a
    // separate surface.
    site.Add(Loft({Ring::AtY(0, Inset(water, -0.7f), White), Ring::AtY(0.16f, Inset(water, -0.5f), White),
                   Ring::AtY(0.16f, water, Sky), Ring::AtY(0, water, Sky)},
                  0, Ends::Open),
             Seen::Nearby);
    site.Add(Floor(water, 0.06f, Lerp(Sea, Shallows, 0.55f)), Seen::Always, Surface::Water);
    site.Light(kZero, size.x * 0.7f, Shallows.Shaded(0.8f));
}

void AddLounger(const Site& site, Color color) {
    // Faces are coloured by how far they look up. The seat has a normal y of 1 and the sloping
    // back about 0.75, so both take the color; the narrow top edge has about 0.45 and stays white.
    site.Add(SideExtrusion({{-1, 0}, {-1, 0.32f}, {0.4f, 0.32f}, {0.95f, 0.8f}, {1, 0.7f}, {0.6f, 0}}, 0.7f, White)
                 .PaintFaces([&](const ShapeVertex& face) { return face.Normal.y > 0.6f ? color : White; }),
             Seen::Near);
}

void AddFountain(const Site& site, float radius) {
    constexpr int kSides = 12, kJets = 6;
    // The centrepiece and the jets are modelled for a radius of 5 and scaled to fit, while the
    // basin wall keeps its thickness of 0.5 at any radius. The radius must therefore stay above
    // 0.5.
    const float scale = radius / 5;
    const Shape basin =
        Lathe({{radius + 0.15f, 0}, {radius, 0.6f}, {radius - 0.5f, 0.6f}, {radius - 0.5f, 0.3f}}, Cream, kSides)
            .Flat();
    site.Add(basin);
    site.Block(Prism(Ellipse(Vec2{radius}, kSides), 0, 0.55f, {}));
    // The water lies at 0.42, above the lower edge of the inner wall at 0.3, and reaches 0.1 into
    // the wall, so no gap shows between them.
    site.Add(Lathe({{radius - 0.4f, 0.42f}, {0, 0.42f}}, Lerp(Sea, Shallows, 0.5f), kSides), Seen::Always,
             Surface::Water);
    site.Add(Lathe({{1.1f, 0}, {0.5f, 1.6f}, {2.3f, 2.3f}, {0.45f, 2.25f}, {0.3f, 3.4f}, {1.2f, 3.9f}, {0, 3.85f}},
                   Cream, 10)
                 .Flat()
                 .Scale(scale),
             Seen::Nearby);
    site.Upright().Block(Centred(scale * 1.6f, scale * 1.6f), 0, 3.8f * scale);
    Shape spray = Lathe({{0.1f, 3.8f}, {0.3f, 5}, {0, 5.5f}}, CoolLight, 5);
    for (int i = 0; i < kJets; ++i) {
        // Each jet leaves the bowl near its edge, at 2 from the axis, and comes down at 3.5,
        // inside the basin's inner wall at 4.5 for a radius of 5. The scaling has to wait until
        // all six are added.
        spray.Add(
            Tube({{{0, 2.3f, 2}, 0.06f}, {{0, 2.5f, 2.6f}, 0.1f}, {{0, 1.8f, 3.2f}, 0.11f}, {{0, 0.3f, 3.5f}, 0.15f}},
                 CoolLight, 3),
            kZero, Yaw(360.0f * i / kJets));
    }
    site.AddGlow(spray.Scale(scale), Neon::Teal, Seen::Nearby);
    site.Light(kZero, radius * 2.2f, Shallows.Shaded(0.7f));
}

void AddFlag(const Site& site, Color color) {
    constexpr float kHeight = 8;
    constexpr Vec3 kTop{0, kHeight - 0.1f, 0}, kFoot{0, kHeight - 1.5f, 0}, kTip{2.9f, kHeight - 1.1f, -0.3f};
    // The two points at 45% of the way to the tip are pushed 0.4 along z, so the cloth bends there
    // instead of lying flat.
    const Vec3 ripple{0, 0, 0.4f}, high = Lerp(kTop, kTip, 0.45f) + ripple, low = Lerp(kFoot, kTip, 0.45f) + ripple;
    Shape pennant = Shape().Quad(kFoot, kTop, high, low, color).Triangle(low, high, kTip, color);
    // TwoSided comes before the pole is added, so only the cloth is doubled.
    site.Add(pennant.TwoSided().Add(Strut(kZero, {0, kHeight, 0}, 0.14f, White)), Seen::Nearby);
    site.Upright().Block(Centred(0.2f, 0.2f), 0, kHeight);
}

void AddBusShelter(const Site& site) {
    constexpr Rect kBack{-2, 0.45f, 4, 0.12f};
    site.Add(Slab(kBack, 0, 2.5f, Gunmetal).Add(BevelledBox({4.4f, 0.16f, 1.6f}, 0.06f, Teal).Move({0, 2.55f, -0.1f})),
             Seen::Nearby);
    site.Add(Box({3, 0.08f, 0.4f}, Wood).Move({0, 0.48f, 0.25f}), Seen::Near);
    // One poster for each face of the back wall: the site moves to the wall's centre, turns, then
    // steps out by half its thickness, 0.06.
    for (const float turn : {0, 180}) {
        AddPicture(site.At(0, kBack.Center().y, turn).At(0, -kBack.height / 2), {-1.8f, 0.6f, 3.6f, 1.8f},
                   SignKind::Poster, site.Chance().Range(0, SignCount(SignKind::Poster)), White);
    }
    site.Block(kBack, 0, 2.5f);
    // The roof has its own block, matching the bevelled box around 2.55, so the space beneath it
    // stays open.
    site.Block({-2.2f, -0.9f, 4.4f, 1.6f}, 2.47f, 2.63f);
}

void AddBunting(const Site& site, float length, float height) {
    constexpr Color kDyes[] = {Coral, Amber, Teal, White, Pink, Sky};
    constexpr int kFlags = 18;
    constexpr float kSag = 1.3f;
    // A parabola with t from -1 to 1: steps 0 and 18 hang at height, step 9 hangs kSag lower.
    // Fractional steps are allowed, since the tip of a flag hangs below the middle of its edge.
    // The lowest tips are about 2 m under height.
    const auto onLine = [&](float step) {
        const float t = 2 * step / kFlags - 1;
        return Vec3{t * length / 2, height - kSag * (1 - t * t), 0};
    };
    Shape flags;
    for (int i = 0; i < kFlags; ++i) {
        flags.Triangle(onLine(i), onLine(i + 1), onLine(i + 0.5f) + kDown * 0.7f, kDyes[i % std::size(kDyes)]);
    }
    site.Add(flags.TwoSided(), Seen::Nearby);
}

void AddStall(const Site& site, Color color) {
    const Rect counter = Centred(3, 1.4f);
    site.Add(Slab(counter, 0, 0.9f, Wood), Seen::Nearby, Surface::Planks);
    site.Block(counter, 0, 0.9f);
    for (const Vec2& corner : Corners(counter))
        site.Add(Strut(FromXZ(corner), FromXZ(corner, 2.4f), 0.1f, Bark), Seen::Near);
    // Five strips of 0.7 make an awning 3.5 wide, with strips 0, 2 and 4 in the stall's color.
    // Each narrows to a ridge at height 3, which is where the block below ends.
    for (int i = 0; i < 5; ++i) {
        site.Add(TaperedBox({0.7f, 2.3f}, {0.7f, 0}, 0.65f, i % 2 ? White : color).Move({i * 0.7f - 1.4f, 2.35f, 0}),
                 Seen::Nearby);
    }
    site.Block(Centred(3.5f, 2.3f), 2.35f, 3);
    for (int i = 0; i < 3; ++i)
        site.Add(Lump({0.42f, 0.24f, 0.5f}, std::array{Orange, Lime, Red}[i], i).Move({i - 1.0f, 0.95f, 0}),
                 Seen::Near);
    site.Light(kZero, 5, LampLight.Shaded(0.6f));
}

void AddParkingBays(const Site& site, int count) {
    constexpr float kBay = 3.2f;
    // The length is a whole number of bays, so the lines fall on their borders: 4 bays give 5
    // lines from -6.4 to 6.4.
    Along(count * kBay, kBay, [&](float x) {
        site.Add(Patch({x - 0.07f, -2.6f, 0.14f, 5.2f}, White, 2), Seen::Nearby);
    });
}

void AddFloodlight(const Site& site, float height) {
    site.Add(Lathe({{0.28f, 0}, {0.14f, height}}, Steel, 4));
    site.AddGlow(TaperedBox({2, 0.9f}, {1.5f, 0.5f}, 0.55f, Chrome).Move({0, height, 0}), Neon::Cool);
    site.Upright().Block(Centred(0.4f, 0.4f), 0, height);
    site.Light(kZero, height * 1.9f, CoolLight.Shaded(0.75f));
}

void AddStorageTank(const Site& site, float radius, float height, Color color) {
    constexpr int kSides = 12;
    site.AddSolid(
        Lathe({{radius, 0}, {radius, height}, {radius * 0.5f, height + radius * 0.18f}, {0, height + radius * 0.22f}},
              color, kSides)
            .ShadeFoot(0.8f));
    // A painted band, drawn kProud outside the wall so that it does not coincide with it.
    site.Add(Lathe({{radius + kProud, height * 0.68f}, {radius + kProud, height * 0.8f}}, Coral, kSides), Seen::Nearby);
    site.Add(Beam({0, 0, -radius}, {0, height + 0.8f, -radius}, {0.7f, 0.25f}, Slate), Seen::Nearby);
}

Shape Lattice(float footSide, float topSide, float height, float thickness, Color color) {
    // Picks bays about 1.3 times as tall as the mean width. Sides of 4 and 2 with a height of 12
    // give 12 / 3 / 1.3, about 3.1, so 3 bays of 4 m. The two sides must not add up to zero.
    const int bays = std::max(1, RoundToInt(2 * height / (footSide + topSide) / 1.3f));
    const auto corner = [&](float side, int bay) {
        const float t = static_cast<float>(bay) / bays, half = Lerp(footSide, topSide, t) / 2;
        return Vec3{side * half, t * height, -half};
    };
    Shape face = Strut(corner(1, 0), corner(1, bays), thickness, color), lattice;
    // The braces change direction from bay to bay, so each starts at the corner where the last one
    // ended and they form one zigzag.
    for (int bay = 0; bay < bays; ++bay)
        face.Add(Strut(corner(bay % 2 ? 1 : -1, bay), corner(bay % 2 ? -1 : 1, bay + 1), thickness * 0.6f, color));
    // A face holds just one leg, so four quarter turns give four legs with none doubled at the
    // corners.
    for (int i = 0; i < 4; ++i) lattice.Add(face, kZero, Yaw(i * 90.0f));
    return lattice;
}

}  // namespace Content
