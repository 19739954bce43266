/*
 * Turns rectangles, rounded boxes and glyphs into tinted triangles in pixels and appends them to
 * the list. Draw calls build their corners through `Vertex`, which applies the axes and tint in
 * `Now`, and end in `DrawPolygon`, which clips, chooses a batch and cuts triangles. The clip calls
 * add half-planes to `Now`, so they affect only what is drawn afterwards, until a saved state is
 * put back. Plain shapes sample the glyph atlas page, which lets them share batches with text of
 * the same material.
 */
#include "engine/ui/painter.h"

#include "engine/ui/text/glyph_atlas.h"

namespace Engine::Ui {
namespace {

constexpr int kFewestCornerSteps = 2;
constexpr int kMostCornerSteps = 20;

/// Enough that no chord strays a quarter of a pixel from its arc.
int CornerSteps(float radiusInPixels) {
    // A chord strays by about 0.31 * radius / steps², so the steps grow with the square root: 20
    // pixels give 1.2 * 4.47 = 5.4, hence 6. A square corner still gets 2.
    return Clamp(CeilToInt(1.2f * std::sqrt(std::max(radiusInPixels, 0.0f))), kFewestCornerSteps, kMostCornerSteps);
}

float HeldRadius(Rect area, float radius) { return Clamp(radius, 0, std::min(area.width, area.height) / 2); }

/// Anticlockwise, `steps + 1` points a corner.
void TraceOutline(Rect area, float radius, int steps, const auto& visit) {
    const Rect core = area.Expanded(-radius);
    const Vec2 centres[] = {core.Max(), {core.x, core.Max().y}, core.Min(), {core.Max().x, core.y}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * kPi / 2;
            visit(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
}

FlatVertex Between(const FlatVertex& a, const FlatVertex& b, float t) {
    return {Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), Lerp(a.Tint, b.Tint, t), Lerp(a.Across, b.Across, t)};
}

Color Saturated(Color c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }

}  // namespace

// The line is stored in pixels, so later changes to the axes leave it where it is. The sign of the
// axes' determinant turns the normal round when they mirror, which keeps left meaning left in the
// caller's units.
void Painter::ClipLeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = ToPixels(to) - ToPixels(from);
    const float mirroring = Sign(Now.Right.x * Now.Up.y - Now.Right.y * Now.Up.x);
    const Vec2 normal = Normalized(Vec2{-along.y, along.x}) * mirroring;
    if (normal != Vec2{}) Now.Clips.push_back({normal, -Dot(normal, ToPixels(from))});
}

void Painter::ClipTo(Rect area, float cornerRadius) {
    if (area.IsEmpty()) {
        // With a zero normal the distance is -1 everywhere, so nothing passes.
        Now.Clips.push_back({.Offset = -1});
        return;
    }
    const float radius = HeldRadius(area, cornerRadius);
    // The outline ends at this point, so starting from it makes the right side the first edge and
    // closes the loop.
    Vec2 last{area.Max().x, area.y + radius};
    TraceOutline(area, radius, CornerSteps(radius * Length(Now.Right)), [&](Vec2 point) {
        constexpr float kShortestEdge = 0.01f;
        // Coinciding points would give a line without a direction. Square corners repeat theirs,
        // and so add just four planes.
        if (Distance(last, point) > kShortestEdge) ClipLeftOf(std::exchange(last, point), point);
    });
}

FlatVertex Painter::Vertex(Vec2 point, Vec2 uv, Color color) const {
    return {ToPixels(point), uv, Saturated(color * Now.Tint), (point - Now.Whole.Min()) / Now.Whole.Size()};
}

void Painter::DrawQuad(Rect area, const std::shared_ptr<Texture>& texture, Rect uv) {
    if (texture) return DrawQuad(area, texture, uv, Colors::White);
    DrawQuad(area, GlyphAtlas::Shared().Page(), {}, Colors::White);
}

void Painter::DrawQuad(Rect area, const std::shared_ptr<Texture>& texture, Rect uv, Color color) {
    if (area.IsEmpty()) return;
    const auto corner = [&](Vec2 share) {
        return Vertex(area.Min() + area.Size() * share, uv.Min() + uv.Size() * share, color);
    };
    const FlatVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    DrawPolygon(corners, texture);
}

// The steps come from the radius before the inset, so all contours of one box have equally many
// points and `DrawBand` can pair them by index. Colours go by the place in the original area,
// which keeps the gradient continuous across bands.
std::vector<FlatVertex> Painter::Contour(Rect area, const RoundedBox& box, float inset, float alpha) const {
    const float radius = HeldRadius(area, box.Radius);
    const Rect shrunk = area.Expanded(-std::min(inset, std::min(area.width, area.height) / 2));
    const int steps = CornerSteps((radius + box.Softness / 2) * Length(Now.Right));
    std::vector<FlatVertex> contour;
    contour.reserve(4 * (steps + 1));
    // The radius shrinks with the inset to keep the curves concentric: 10 becomes 8 at inset 2,
    // and 10.5 at inset -0.5.
    TraceOutline(shrunk, HeldRadius(shrunk, radius - inset), steps, [&](Vec2 point) {
        const Vec2 share = (point - area.Min()) / area.Size();
        const Color color = Lerp(box.Start, box.End, box.Gradient == Vertical ? 1 - share.y : share.x);
        contour.push_back(Vertex(point, {}, color.WithAlpha(color.a * alpha)));
    });
    return contour;
}

void Painter::DrawBand(const std::vector<FlatVertex>& outer, const std::vector<FlatVertex>& inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        const FlatVertex corners[] = {outer[i], outer[next], inner[next], inner[i]};
        DrawPolygon(corners, GlyphAtlas::Shared().Page());
    }
}

void Painter::DrawBox(Rect area, const RoundedBox& box) {
    const float pixelsPerUnit = Length(Now.Right);
    if (area.IsEmpty() || pixelsPerUnit <= 0) return;
    // The edge fades over one pixel at least, which antialiases it.
    const float feather = std::max(box.Softness, 1 / pixelsPerUnit) / 2;
    // At 2 pixels a unit and no softness the feather is 0.25 units, so alpha falls from 1 to 0
    // between 0.25 inside the edge and 0.25 outside.
    const std::vector<FlatVertex> solid = Contour(area, box, feather, 1);
    DrawBand(Contour(area, box, -feather, 0), solid);
    if (box.Outline <= 0) return DrawPolygon(solid, GlyphAtlas::Shared().Page());

    // With that feather, an outline of 3 is solid from 0.25 to 2.75 and gone at 3.25, so it is at
    // half strength at 0 and 3.
    const float innerEdge = std::max(box.Outline - feather, feather);
    const std::vector<FlatVertex> inner = Contour(area, box, innerEdge, 1);
    DrawBand(solid, inner);
    DrawBand(inner, Contour(area, box, innerEdge + 2 * feather, 0));
}

void Painter::DrawGlyph(Font& font, char32_t code, Vec2 pen, float size, Color color) {
    const float pixelsPerEm = size * Now.GlyphScale;
    // Anything smaller could round to a size of 0, which is a divisor below.
    if (pixelsPerEm < 1) return;
    const int renderedSize = std::min(RoundToInt(pixelsPerEm), GlyphAtlas::kLargestSize);
    const bool isPixelExact =
        Distance(Now.Right, {Now.GlyphScale, 0}) + Distance(Now.Up, {0, Now.GlyphScale}) < 1e-4f &&
        renderedSize < GlyphAtlas::kLargestSize;
    float unitsPerTexel = size / renderedSize;
    float shift = 0;
    // One texel can cover exactly one pixel here. A pen at pixel (10.25, 7.6) moves to (10, 8),
    // and the atlas gets the lost 0.25 as the shift.
    if (isPixelExact) {
        const Vec2 pixel = ToPixels(pen);
        shift = pixel.x - std::floor(pixel.x);
        unitsPerTexel = 1 / Now.GlyphScale;
        pen += Vec2{-shift, Round(pixel.y) - pixel.y} * unitsPerTexel;
    }
    const GlyphAtlas::Entry glyph = GlyphAtlas::Shared().Find(font, code, renderedSize, shift);
    const Rect area = Rect::Between(pen + glyph.Extent.Min() * unitsPerTexel, pen + glyph.Extent.Max() * unitsPerTexel);
    DrawQuad(area, GlyphAtlas::Shared().Page(), glyph.Uv, color);
}

void Painter::DrawText(const SetText& text, Vec2 corner, Color color, bool asSilhouette) {
    for (const SetGlyph& glyph : text.Glyphs) {
        const Color own = glyph.Tint && !asSilhouette ? glyph.Tint->WithAlpha(glyph.Tint->a * color.a) : color;
        DrawGlyph(*glyph.Font, glyph.Code, corner + glyph.Pen, text.Size, own);
    }
}

// Cuts the polygon by one plane after another. The input may already view `clipped`, so each cut
// is written to `scratch` and then swapped in. The result holds only until the next call.
std::span<const FlatVertex> Painter::Clipped(std::span<const FlatVertex> corners) {
    for (const HalfPlane& plane : Now.Clips) {
        const auto isInside = [&](const FlatVertex& corner) { return plane.DistanceTo(corner.Position) >= 0; };
        if (std::ranges::all_of(corners, isInside)) continue;
        scratch.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const FlatVertex& from = corners[i];
            const FlatVertex& to = corners[(i + 1) % corners.size()];
            if (isInside(from)) scratch.push_back(from);
            if (isInside(from) == isInside(to)) continue;
            const float distance = plane.DistanceTo(from.Position);
            // Distances of 3 and -1 put the cut 3 / 4 of the way along. Just one of the two is
            // negative, so the divisor is never 0.
            scratch.push_back(Between(from, to, distance / (distance - plane.DistanceTo(to.Position))));
        }
        clipped.swap(scratch);
        corners = clipped;
    }
    return corners;
}

void Painter::DrawPolygon(std::span<const FlatVertex> corners, const std::shared_ptr<Texture>& texture) {
    corners = Clipped(corners);
    if (corners.size() < 3) return;
    if (list.Batches.empty() || list.Batches.back().Texture != texture ||
        list.Batches.back().Material != Now.Material) {
        list.Batches.push_back({texture, Now.Material, static_cast<int>(list.Vertices.size())});
    }
    // A fan around the first corner, which is why the polygon must be convex: five corners give
    // three triangles.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        list.Vertices.insert(list.Vertices.end(), {corners[0], corners[i - 1], corners[i]});
        list.Batches.back().Count += 3;
    }
}

}  // namespace Engine::Ui
