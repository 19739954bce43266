#include "content/art/kit/icons.h"

#include <algorithm>

#include "content/art/kit/models.h"

namespace Content {
namespace {

constexpr float kMargin = 8;
constexpr int kRimReach = 3;   ///< Pixels of rim round the outline.
constexpr float kSeam = 0.6f;  ///< Pixels by which each facet overlaps its neighbours.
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

Outline Grown(const Outline& corners, float pixels) {
    Vec2 centre{};
    for (const Vec2& corner : corners) centre += corner;
    centre /= static_cast<float>(corners.size());
    Outline grown;
    for (const Vec2& corner : corners) grown.push_back(corner + Normalized(corner - centre) * pixels);
    return grown;
}

/// The most that `alpha` reaches within `reach` pixels along one axis.
std::vector<float> Spread(const std::vector<float>& alpha, Int2 size, int reach, bool across) {
    std::vector<float> spread(alpha.size());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float most = 0;
            for (int step = -reach; step <= reach; ++step) {
                const int u = across ? x + step : x, v = across ? y : y + step;
                if (u >= 0 && u < size.x && v >= 0 && v < size.y) most = std::max(most, alpha[v * size.x + u]);
            }
            spread[y * size.x + x] = most;
        }
    }
    return spread;
}

/// Lays the picture over a light rim that follows its outline.
Painting Rimmed(const Painting& picture) {
    const Int2 size{picture.Width(), picture.Height()};
    std::vector<float> alpha(static_cast<std::size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) alpha[y * size.x + x] = picture.At(x, y).a;
    }
    const std::vector<float> rim = Spread(Spread(alpha, size, kRimReach, true), size, kRimReach, false);
    Painting rimmed(size.x, size.y, Colors::White.WithAlpha(0));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color over = picture.At(x, y);
            const float under = rim[y * size.x + x] * (1 - over.a), a = over.a + under;
            if (a <= 0) continue;
            const Color mixed = Lerp(Colors::White, over, over.a / a);
            rimmed.Set(x, y, mixed.WithAlpha(a));
        }
    }
    return rimmed;
}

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
        for (const Vec3& corner : {a, b, c}) {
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

    // Each facet a little larger than itself, so that no seam shows between neighbours.
    Painting fill(size.x, size.y, Colors::White.WithAlpha(0));
    for (const Facet& facet : facets) fill.Polygon(Grown(facet.Corners, kSeam), facet.Tint);
    return Rimmed(fill);
}

Ui::Sprite ShapeIcon(std::string name, Shape model, Quat view, TextureBatch* together) {
    auto paint = [model = std::move(model), view] { return PaintShapeIcon(model, kListIconSize, view); };
    return Ui::Picture{.Texture = together ? together->Add(std::move(name), kListIconSize, std::move(paint))
                                           : ToTexture(std::move(name), kListIconSize, std::move(paint))};
}

}  // namespace Content
