#pragma once

#include <span>

#include "engine/render/triangle_list.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/typesetting.h"

namespace Engine::Ui {

/// Turns boxes, pictures and text into triangles. It clips them itself, so masks and fills never break a batch.
class Painter {
public:
    /// The side of a line that `Normal` points to, in pixels.
    struct HalfPlane {
        float DistanceTo(Vec2 point) const { return Dot(Normal, point) + Offset; }

        Vec2 Normal;
        float Offset = 0;
    };

    /// Save and restore it by copying.
    struct State {
        Vec2 Origin;  ///< With the two axes, takes units to pixels.
        Vec2 Right{1, 0};
        Vec2 Up{0, 1};
        float GlyphScale = 1;  ///< Pixels a unit at which glyphs are rendered; steady while a panel's scale animates.
        Color Tint;
        std::shared_ptr<Engine::Material> Material;
        Rect Whole{0, 0, 1, 1};  ///< What `FlatVertex::Across` spans.
        std::vector<HalfPlane> Clips;
    };

    explicit Painter(TriangleList& list) : list(list) {}

    State Now;

    /// Keeps what lies to the left of the line from `from` towards `to`.
    void ClipLeftOf(Vec2 from, Vec2 to);
    void ClipTo(Rect area, float cornerRadius = 0);

    /// Plain colour without a texture.
    void DrawQuad(Rect area, const std::shared_ptr<Texture>& texture = {}, Rect uv = {});
    void DrawBox(Rect area, const RoundedBox& box);
    void DrawGlyph(Font& font, char32_t code, Vec2 pen, float size, Color color);
    /// With the area's bottom left at `corner`. Colour tags hold unless the text is drawn as a silhouette.
    void DrawText(const SetText& text, Vec2 corner, Color color, bool asSilhouette = false);
    /// A convex polygon that is in pixels already.
    void DrawPolygon(std::span<const FlatVertex> corners, const std::shared_ptr<Texture>& texture);

private:
    Vec2 ToPixels(Vec2 point) const { return Now.Origin + Now.Right * point.x + Now.Up * point.y; }
    FlatVertex Vertex(Vec2 point, Vec2 uv, Color color) const;
    void DrawQuad(Rect area, const std::shared_ptr<Texture>& texture, Rect uv, Color color);
    std::vector<FlatVertex> Contour(Rect area, const RoundedBox& box, float inset, float alpha) const;
    void DrawBand(const std::vector<FlatVertex>& outer, const std::vector<FlatVertex>& inner);
    std::span<const FlatVertex> Clipped(std::span<const FlatVertex> corners);

    TriangleList& list;
    std::vector<FlatVertex> clipped;
    std::vector<FlatVertex> scratch;
};

}  // namespace Engine::Ui
