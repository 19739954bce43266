/*
 * Turns a triangle model into a small flat picture seen from the side, by sorting its triangles by
 * depth and painting them from back to front. The icon function hands that painter to the texture
 * kit as a callback that carries its own copy of the model. The fist is assembled here from simple
 * solids, ready to go through the same path.
 */
#include "content/art/weapons/weapon_models.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Int2 kIconSize{256, 128};

// Looks along the x axis: z runs to the right of the picture, y up, and greater x is nearer. The
// index list must hold whole triangles, three indices at a time.
Painting PaintSideView(const Shape& model) {
    constexpr float kMargin = 8, kRim = 6;
    const Bounds extent = model.Extent();
    const Vec3 size = extent.Size();
    // The smaller scale wins, so the model fits both ways. The margins leave 240 x 112 pixels: a
    // model 0.6 long and 0.2 high allows 400 and 560, and is drawn at 400.
    const float scale = std::min((kIconSize.x - 2 * kMargin) / size.z, (kIconSize.y - 2 * kMargin) / size.y);

    struct Facet {
        Outline Corners;
        float Nearness = 0;
        Color Tint;
    };
    std::vector<Facet> facets;
    for (std::size_t first = 0; first < model.Indices.size(); first += 3) {
        Facet facet;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const ShapeVertex& vertex = model.Vertices[model.Indices[first + corner]];
            const Vec3 at = vertex.Position - extent.Center();
            facet.Corners.push_back(Vec2(kIconSize) / 2.0f + Vec2(at.z, at.y) * scale);
            // A sum orders triangles just as a mean would, since they all have three corners.
            facet.Nearness += at.x;
            // The last corner's tint colours the whole triangle.
            facet.Tint = vertex.Tint;
        }
        facets.push_back(facet);
    }
    // Far triangles come first, so nearer ones are painted over them; ties keep the model's order.
    std::ranges::stable_sort(facets, {}, &Facet::Nearness);

    Painting icon(kIconSize.x, kIconSize.y, White.WithAlpha(0));
    const auto paint = [&](const Outline& corners, float edge, Color color) {
        icon.Polygon(corners, color);
        for (int i = 0; i < 3; ++i) icon.Line(corners[i], corners[(i + 1) % 3], edge, color);
    };
    // All rims go down before any tint. In a single pass, the rim of a near triangle would cover
    // its neighbours' colours; this way white stays visible just around the silhouette.
    for (const Facet& facet : facets) paint(facet.Corners, kRim, White);
    for (const Facet& facet : facets) paint(facet.Corners, 1, facet.Tint);
    return icon;
}

}  // namespace

Shape FistShape() {
    Shape fist = BevelledBox({0.04f, 0.085f, 0.08f}, 0.014f, Teal);
    fist.Add(BevelledBox({0.05f, 0.076f, 0.04f}, 0.004f, Amber), {0, 0, -0.06f});
    // Four fingers, 0.022 apart and 0.02 thick, which leaves a gap of 0.002 between them.
    for (const float height : {-0.033f, -0.011f, 0.011f, 0.033f})
        fist.Add(Limb({0.03f, height, 0.02f}, {0.03f, height, 0.052f}, 0.01f, 0.01f, Shallows));
    // The thumb lies at a greater x than the fingers, so the side view paints it over them.
    return fist.Add(Limb({0.05f, 0.044f, -0.015f}, {0.05f, 0.014f, 0.022f}, 0.013f, 0.011f, Mint));
}

Ui::Sprite WeaponIcon(std::string name, Shape model) {
    return Ui::Picture{.Texture = ToTexture(std::move(name), kIconSize, [model] { return PaintSideView(model); })};
}

}  // namespace Content
