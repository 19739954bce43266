#include "content/art/kit/icons.h"

#include <algorithm>

#include "content/art/kit/models.h"

namespace Content {
namespace {

constexpr float kMargin = 8, kRim = 6;
/// As wide as an entry's picture is.
constexpr Int2 kListIconSize{256, 144};
/// Facets turned away from the light keep this share of their colour.
constexpr float kShadow = 0.62f;
const Vec3 kLight = Normalized(Vec3{-0.4f, 0.8f, -0.6f});

struct Facet {
    Outline Corners;
    float Nearness = 0;
    Color Tint;
};

}  // namespace

Painting PaintShapeIcon(const Shape& model, Int2 size, Quat view) {
    std::vector<Vec3> turned;
    turned.reserve(model.Vertices.size());
    Bounds extent;
    for (const ShapeVertex& vertex : model.Vertices) {
        turned.push_back(view * vertex.Position);
        extent.Include(turned.back());
    }
    const Vec3 span = glm::max(extent.Size(), Vec3{0.001f});
    const float scale = std::min((static_cast<float>(size.x) - 2 * kMargin) / span.x,
                                 (static_cast<float>(size.y) - 2 * kMargin) / span.y);

    std::vector<Facet> facets;
    facets.reserve(model.Indices.size() / 3);
    for (std::size_t first = 0; first + 2 < model.Indices.size(); first += 3) {
        const Vec3 a = turned[model.Indices[first]], b = turned[model.Indices[first + 1]],
                   c = turned[model.Indices[first + 2]];
        Facet facet;
        for (const Vec3 corner : {a, b, c}) {
            const Vec3 at = corner - extent.Center();
            facet.Corners.push_back(Vec2(size) / 2.0f + Vec2(at.x, at.y) * scale);
            facet.Nearness -= at.z;
        }
        // Corners run clockwise from outside, so the cross product points out of the model.
        const float light = std::max(0.0f, Dot(Normalized(Cross(b - a, c - a)), kLight));
        facet.Tint = model.Vertices[model.Indices[first]].Tint.Shaded(kShadow + (1 - kShadow) * light);
        facets.push_back(std::move(facet));
    }
    std::ranges::stable_sort(facets, {}, &Facet::Nearness);

    Painting icon(size.x, size.y, Colors::White.WithAlpha(0));
    const auto paint = [&](const Outline& corners, float edge, Color color) {
        icon.Polygon(corners, color);
        for (int i = 0; i < 3; ++i) icon.Line(corners[i], corners[(i + 1) % 3], edge, color);
    };
    for (const Facet& facet : facets) paint(facet.Corners, kRim, Colors::White);
    for (const Facet& facet : facets) paint(facet.Corners, 1, facet.Tint);
    return icon;
}

Ui::Sprite ShapeIcon(std::string name, Shape model, Quat view) {
    return Ui::Picture{.Texture = ToTexture(std::move(name), kListIconSize, [model = std::move(model), view] {
                           return PaintShapeIcon(model, kListIconSize, view);
                       })};
}

}  // namespace Content
