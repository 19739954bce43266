#include "content/art/weapons/weapon_models.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kBevel = 0.004f;
constexpr Int2 kIconSize{256, 128};

Shape Grip(Color color) {
    Shape grip =
        SideExtrusion({{-0.04f, -0.07f}, {0.012f, -0.07f}, {0.035f, 0.045f}, {-0.025f, 0.045f}}, 0.036f, color, kBevel);
    return grip.Add(
        Tube({{{0, 0, 0.02f}, 0.005f}, {{0, 0.002f, 0.07f}, 0.005f}, {{0, 0.045f, 0.085f}, 0.005f}}, Charcoal, 5));
}

Shape Barrel(float height, float from, float to, float radius, Color color) {
    return Rod({0, height, from}, {0, height, to}, radius, radius, color);
}

Painting PaintSideView(const Shape& model) {
    constexpr float kMargin = 8, kRim = 6;
    const Bounds extent = model.Extent();
    const Vec3 size = extent.Size();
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
            facet.Nearness += at.x;
            facet.Tint = vertex.Tint;
        }
        facets.push_back(facet);
    }
    std::ranges::stable_sort(facets, {}, &Facet::Nearness);

    Painting icon(kIconSize.x, kIconSize.y, White.WithAlpha(0));
    const auto paint = [&](const Outline& corners, float edge, Color color) {
        icon.Polygon(corners, color);
        for (int i = 0; i < 3; ++i) icon.Line(corners[i], corners[(i + 1) % 3], edge, color);
    };
    for (const Facet& facet : facets) paint(facet.Corners, kRim, White);
    for (const Facet& facet : facets) paint(facet.Corners, 1, facet.Tint);
    return icon;
}

}  // namespace

Shape PistolShape() {
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.036f, 0.026f, 0.22f}, kBevel, Gunmetal), {0, 0.05f, 0.075f});
    gun.Add(BevelledBox({0.042f, 0.042f, 0.25f}, 2 * kBevel, Steel), {0, 0.08f, 0.08f});
    gun.Add(Barrel(0.08f, 0.2f, 0.22f, 0.012f, Charcoal));
    for (const float along : {-0.03f, 0.19f}) gun.Add(Box({0.012f, 0.014f, 0.014f}, Amber), {0, 0.106f, along});
    for (const float along : {-0.025f, -0.01f, 0.005f})
        gun.Add(Box({0.045f, 0.026f, 0.006f}, Slate), {0, 0.08f, along});
    return gun;
}

Shape RifleShape() {
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.052f, 0.075f, 0.28f}, 2 * kBevel, Gunmetal), {0, 0.075f, 0.07f});
    gun.Add(SideExtrusion({{-0.27f, -0.03f}, {-0.22f, -0.03f}, {-0.07f, 0.045f}, {-0.07f, 0.1f}, {-0.27f, 0.1f}},
                          0.042f, Sand, kBevel));
    gun.Add(SideExtrusion(
        {{0.1f, 0.04f}, {0.11f, -0.05f}, {0.145f, -0.125f}, {0.2f, -0.1f}, {0.172f, -0.04f}, {0.165f, 0.04f}}, 0.032f,
        Slate, kBevel));
    gun.Add(BevelledBox({0.058f, 0.066f, 0.2f}, 3 * kBevel, Sand), {0, 0.072f, 0.31f});
    gun.Add(Barrel(0.08f, 0.4f, 0.56f, 0.011f, Steel)).Add(Barrel(0.08f, 0.55f, 0.6f, 0.018f, Charcoal));
    gun.Add(Box({0.02f, 0.024f, 0.06f}, Charcoal), {0, 0.12f, 0.06f});
    gun.Add(Barrel(0.146f, 0, 0.12f, 0.02f, Slate)).Add(Barrel(0.146f, 0.12f, 0.128f, 0.022f, Amber));
    return gun.Add(Box({0.01f, 0.05f, 0.014f}, Charcoal), {0, 0.11f, 0.46f});
}

Shape FistShape() {
    Shape fist = BevelledBox({0.04f, 0.085f, 0.08f}, 0.014f, Teal);
    fist.Add(BevelledBox({0.05f, 0.076f, 0.04f}, kBevel, Amber), {0, 0, -0.06f});
    for (const float height : {-0.033f, -0.011f, 0.011f, 0.033f})
        fist.Add(Limb({0.03f, height, 0.02f}, {0.03f, height, 0.052f}, 0.01f, 0.01f, Shallows));
    return fist.Add(Limb({0.05f, 0.044f, -0.015f}, {0.05f, 0.014f, 0.022f}, 0.013f, 0.011f, Mint));
}

Ui::Sprite WeaponIcon(std::string name, Shape model) {
    return Ui::Picture{.Texture = ToTexture(std::move(name), kIconSize, [model] { return PaintSideView(model); })};
}

}  // namespace Content
