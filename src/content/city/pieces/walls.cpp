/*
 * Makes the flat and thin shapes that facades consist of, and dresses walls with them. Outlines
 * pass through ForEachEdge, which turns each pair of neighbouring points into an upright quad or,
 * by way of ForEachWall, into a site that faces out of the wall. The functions that take such a
 * wall site work in its space: x runs along the wall, y up, and negative z out towards the street.
 * Repeated pieces such as awnings and balconies are modelled one unit wide and handed to
 * AddOverhang with a name and the width to stretch them to.
 */
#include "content/city/pieces/walls.h"

#include <fmt/format.h>

#include "content/art/kit/lettering.h"

namespace Content {
namespace {

constexpr float kShopWidth = 8;

void ForEachEdge(const Outline& plan, const auto& visit) {
    // The last point joins up with the first, so an outline is closed without repeating a point,
    // and an empty one visits nothing.
    for (std::size_t i = 0; i < plan.size(); ++i) visit(plan[i], plan[(i + 1) % plan.size()]);
}

void AddWall(Shape& shape, Vec2 from, Vec2 to, float bottom, float top, Color color, Rect uv = {0, 0, 1, 1}) {
    // The order of the corners decides which way the quad faces. With `from` on the left and `to`
    // on the right it looks along -z, as Panel needs, and an anticlockwise plan then faces
    // outwards.
    shape.Quad(FromXZ(from, bottom), FromXZ(from, top), FromXZ(to, top), FromXZ(to, bottom), color, uv);
}

/// What a hanging sign would throw is a fleck under the shop's window, not worth a call of its own.
constexpr bool kSmallShadow = false;

void AddShopDressing(const Site& shop, float width, int index, Random& random) {
    shop.Light({0, 0, -1.5f}, 6, Palette::LampLight.Shaded(0.42f));
    // The draws come from the frontage's own Random, so one more or one fewer here changes the
    // shops that follow along the wall.
    if (random.Chance(0.6f)) {
        AddAwning(shop, width * 0.94f, ShopColor(index));
    } else {
        // A disc on an arm, beside the shop's right edge.
        const Neon light = random.Pick(std::array{Neon::Pink, Neon::Teal, Neon::Amber});
        shop.At({width * 0.46f, 0, 0})
            .AddOverhang(
                {{fmt::format("sign {} {}", index, static_cast<int>(light)),
                  [&](const Site& sign) {
                      const Vec3 hook{0, kGroundFloorHeight + 0.9f, -0.75f};
                      // The quarter turn lays the cylinder's axis along the wall, so the disc's
                      // faces look up and down the street. At 0.75 out with a radius of 0.55, it
                      // clears the wall by 0.2.
                      sign.AddGlow(Cylinder(0.55f, 0.16f, ShopColor(index), 8).Turn(0, 0, 90).Move(hook), light,
                                   Seen::Near);
                      // On the same surface, unlit, so that the sign is drawn in one go.
                      sign.AddGlow(Strut(hook, {hook.x, hook.y, 0}, 0.1f, Palette::Charcoal), Neon::Off, Seen::Near);
                  }}},
                1, kSmallShadow);
    }
}

}  // namespace

Shape Sides(const Outline& plan, float bottom, float top, Color color) {
    Shape sides;
    ForEachEdge(plan, [&](Vec2 from, Vec2 to) { AddWall(sides, from, to, bottom, top, color); });
    return sides;
}

Shape Ledge(const Outline& plan, float bottom, float top, float out, Color color) {
    const Outline rim = Inset(plan, -out);
    // From the wall the band slopes out to the rim over the first 45% of its height, rises
    // straight, then runs level back to the wall. The ends stay open because the plan itself is
    // not covered.
    return Loft({Ring::AtY(bottom, plan, color.Shaded(0.9f)), Ring::AtY(Lerp(bottom, top, 0.45f), rim, color),
                 Ring::AtY(top, rim, color), Ring::AtY(top, plan, color)},
                0, Ends::Open);
}

Shape Panel(Rect face, Color color, Rect uv) {
    Shape panel;
    AddWall(panel, {face.x, -kProud}, {face.Max().x, -kProud}, face.y, face.Max().y, color, uv);
    return panel;
}

Shape Patch(Rect plan, Color color, int layer) {
    const float y = layer * kProud / 2;
    const Vec2 min = plan.Min(), max = plan.Max();
    return Shape().Quad({min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}, color);
}

Shape Slab(Rect plan, float bottom, float top, Color color) {
    // Layer 0 keeps the lid exactly at `top`, where the sides end.
    return Sides(Corners(plan), bottom, top, color).Add(Patch(plan, color, 0), {0, top, 0});
}

Shape Letters(std::string_view text, float height, Color color) {
    constexpr float kHalfStroke = 0.09f;
    const Lettering lettering = Letter(text);
    Shape letters;
    for (const auto& [from, to] : lettering.Strokes) {
        // A dot is a stroke whose ends coincide, and it has no direction to normalize, so it takes
        // the x axis. `left` turns with the stroke, which keeps the quad facing -z whichever way
        // the stroke runs.
        const Vec2 along = (from == to ? Vec2{1, 0} : Normalized(to - from)) * kHalfStroke, left{-along.y, along.x};
        // Strokes run on by 0.054 at both ends, so they overlap where they meet, and a dot becomes
        // a mark 0.108 wide and 0.18 high.
        const Vec2 start = from - along * 0.6f, end = to + along * 0.6f;
        letters.Quad({start - left, 0}, {start + left, 0}, {end + left, 0}, {end - left, 0}, color);
    }
    // Letters are one unit high up to here. Centring comes before the scaling as Width is in those
    // units, and the lift off the board comes after it so that it stays 0.08 at any letter height.
    return letters.Move({-lettering.Width / 2, 0, 0}).Scale(height).Move({0, 0, -2 * kProud});
}

Shape Strut(Vec3 from, Vec3 to, float thickness, Color color) {
    // Built upright from the origin, then tilted towards `to` and moved last, since the turn is
    // about the origin.
    return Sides(Ellipse(Vec2{thickness * 0.6f}, 3), 0, Distance(from, to), color)
        .Turn(FromToRotation(kUp, to - from))
        .Move(from);
}

// A 10 m wall has 3 bays. The lower bound keeps a 1 m wall from having none, as callers divide by
// the result.
int BaysIn(float length) { return std::max(1, RoundToInt(length / kBayWidth)); }

void ForEachWall(const Site& site, const Outline& plan, const std::function<void(const Site&, float)>& build) {
    ForEachEdge(plan, [&](Vec2 from, Vec2 to) {
        // An edge that runs along +x needs no turn, because an unturned wall site already looks
        // along -z; hence the 90 degrees taken off the heading.
        build(site.At(FromXZ((from + to) / 2.0f), Heading(FromXZ(to - from)) - 90), Distance(from, to));
    });
}

float AddStoreys(const Site& site, const Outline& plan, float bottom, int floors, Surface facade, Color color) {
    constexpr float kFootShade = 0.92f;
    const float top = bottom + floors * kFloorHeight;
    Random random = site.At({0, bottom, 0}).Chance();
    Shape walls;
    ForEachEdge(plan, [&](Vec2 from, Vec2 to) {
        // A random first cell per wall keeps neighbouring walls from showing the same windows. The
        // uv then spans one cell for each bay and floor. It can pass 1, so the facade's texture
        // has to repeat.
        const Vec2 firstCell{random.Range(0, kFacadeCells), random.Range(0, kFacadeCells)};
        const Vec2 cells{BaysIn(Distance(from, to)), floors};
        AddWall(walls, from, to, bottom, top, color,
                Rect::Between(firstCell / Vec2{kFacadeCells}, (firstCell + cells) / Vec2{kFacadeCells}));
    });
    site.Add(walls.ShadeFoot(facade == Surface::CurtainWall ? 0.66f : kFootShade), Seen::Always, facade);
    return top;
}

void AddPicture(const Site& wall, Rect face, SignKind kind, int index, Color wallColor) {
    wall.Add(Panel(face, wallColor, SignUv(kind, index)), Seen::Always, Surface::Signs);
}

void AddFrontage(const Site& wall, float length, SignKind kind, Color wallColor) {
    Random random = wall.Chance();
    // A 30 m wall gets 4 units of 7.5 m. One of 11 m gets a single unit, held to 8.8 m, with 1.1 m
    // of bare wall at both ends.
    const int count = std::max(1, RoundToInt(length / kShopWidth));
    const float width = std::min(length / count, kShopWidth * 1.1f);
    int index = random.Range(0, SignCount(kind));
    for (int i = 0; i < count; ++i) {
        const Site unit = wall.At((i - (count - 1) / 2.0f) * length / count, 0);
        // The step is at least 1, so neighbours differ as long as the kind has more signs than the
        // largest step.
        index = (index + random.Range(1, 6)) % SignCount(kind);
        AddPicture(unit, {-width / 2, 0, width, kGroundFloorHeight - 0.25f}, kind, index, wallColor);
        if (kind == SignKind::Shopfront) AddShopDressing(unit, width, index, random);
        if (kind == SignKind::Lobby) unit.Light({0, 0, -1}, 6, Palette::CoolLight.Shaded(0.3f));
    }
}

void AddAwning(const Site& wall, float width, Color color) {
    // One wide: stretched to the shop's width, and dyed.
    constexpr float kTop = 2.98f, kEdge = 2.5f, kHem = 2.28f, kReach = -1.3f;
    // A sloping sheet from the wall to the front edge, and a hem that hangs 0.22 from it.
    const auto strip = [&](float left, float right, Color dye) {
        Shape cloth;
        cloth.Quad({left, kEdge, kReach}, {left, kTop, 0}, {right, kTop, 0}, {right, kEdge, kReach}, dye);
        return cloth.Quad({left, kHem, kReach}, {left, kEdge, kReach}, {right, kEdge, kReach}, {right, kHem, kReach},
                          dye);
    };
    constexpr int kStripes = 7;
    // The dyed stripes are pure white under their tint.
    const auto stripes = [&](int parity) {
        // `parity` is copied because it is gone once `stripes` returns. The rest is held by
        // reference, so the looks must run before AddAwning ends.
        return [&, parity](const Site& cloths) {
            const Color cloth = parity ? Palette::White : Colors::White;
            // Parity 0 draws stripes 0, 2, 4 and 6 and parity 1 draws 1, 3 and 5, so both ends are
            // dyed.
            for (int i = parity; i < kStripes; i += 2) {
                const float left = static_cast<float>(i) / kStripes - 0.5f;
                cloths.Add(strip(left, left + 1.0f / kStripes, cloth), Seen::Nearby);
            }
            // The underside is one sheet, added with the dyed stripes so that it takes their dye,
            // and turned over to be seen from below.
            if (parity == 0) cloths.Add(strip(-0.5f, 0.5f, cloth.Shaded(0.8f)).TurnInsideOut(), Seen::Nearby);
        };
    };
    wall.AddOverhang({{"awning white", stripes(1)}, {"awning dyed", stripes(0), color}}, width);
}

void AddNameBoard(const Site& wall, std::string_view text, float height, Color board, Neon light) {
    constexpr float kThickness = 0.3f;
    // The extra `height` leaves a margin of half the board's height at either end of the text.
    const float letterHeight = height * 0.58f, width = Letter(text).Width * letterHeight + height;
    wall.Add(Extrusion(RoundedRect({width, height}, height * 0.2f), kThickness, board)
                 .Move({0, height / 2, -kThickness / 2}));
    const Color ink = Lerp(ColorOf(light), Palette::White, 0.6f);
    wall.AddGlow(Letters(text, letterHeight, ink).Move({0, (height - letterHeight) / 2, -kThickness}), light,
                 Seen::Nearby);
}

void AddBalconies(const Site& wall, float length, float bottom, int floors, Color color) {
    const int bays = BaysIn(length);
    const float bay = length / bays, half = bay * 0.36f;
    // One wide, stretched to the bay.
    const auto balcony = [&](const Site& looks) {
        looks.Add(BoxBetween({-0.5f, 0.55f, -0.8f}, {0.5f, 0.72f, 0}, Palette::Cream), Seen::Near);
        const Outline rail{{-0.5f, 0}, {-0.5f, -0.78f}, {0.5f, -0.78f}, {0.5f, 0}};
        looks.Add(
            Sides(rail, 0.72f, 1.4f, color).Cut([](const ShapeVertex& v) { return v.Position.z == 0; }).TwoSided(),
            Seen::Near);
        looks.Add(TaperedBox({0.8f, 0.3f}, {0.65f, 0}, 0.35f, Palette::Leaf).Move({0, 1.4f, -0.7f}), Seen::Near);
    };
    const std::string kind = fmt::format("balcony {} {} {}", color.r, color.g, color.b);
    for (int floor = 0; floor < std::min(floors, 2); ++floor) {
        // Symmetric about the middle where the bays allow it, staggered where they do not.
        const int first = bays % 2 == 1 ? 1 : floor % 2;
        for (int i = first; i < bays; i += 2) {
            wall.At({(i + 0.5f) * bay - length / 2, bottom + floor * kFloorHeight, 0})
                .AddOverhang({{kind, balcony}}, 2 * half);
        }
    }
}

void AddFireEscape(const Site& wall, float bottom, int floors) {
    constexpr float kHalf = 2.2f, kOut = -1;
    const Color iron = Palette::Gunmetal;
    Shape escape;
    for (int floor = 0; floor < floors; ++floor) {
        const float y = bottom + floor * kFloorHeight + 0.6f;
        escape.Add(BoxBetween({-kHalf, y - 0.12f, kOut}, {kHalf, y, 0}, iron));
        escape.Add(Strut({-kHalf, y + 0.9f, kOut}, {kHalf, y + 0.9f, kOut}, 0.08f, iron));
        if (floor > 0) escape.Add(Beam({1.6f, y - kFloorHeight, -0.6f}, {-1.4f, y, -0.6f}, {0.6f, 0.12f}, iron));
    }
    for (const float x : {-kHalf, kHalf}) {
        // The posts end level with the top landing's rail, 0.6 + 0.9 above that floor's foot. This
        // needs at least one floor.
        escape.Add(Strut({x, bottom + 0.5f, kOut}, {x, bottom + (floors - 1) * kFloorHeight + 1.5f, kOut}, 0.1f, iron));
    }
    wall.Add(escape, Seen::Near);
}

}  // namespace Content
