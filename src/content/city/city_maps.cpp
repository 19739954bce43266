/*
 * Paints pictures of a city model from straight above, on the processor, for lighting and for the
 * map. A small rasteriser keeps the height and colour of the topmost face at each pixel, and both
 * kinds of picture start from it. Light maps use the heights to find shaded spots and add the
 * lamps at night, while the map uses the colours and darkens edges. The light maps of the city are
 * kept for the run, one for day and one for night.
 */
#include "content/city/city_maps.h"

#include <algorithm>

#include "content/art/kit/models.h"
#include "content/city/city_materials.h"
#include "content/city/props.h"
#include "engine/base/per_run.h"

namespace Content {
namespace {

constexpr int kLightMapPixels = 1024;
constexpr int kMapPixels = 1024;

/// What a bird sees: the height and colour of the topmost face at each pixel.
class Overview {
public:
    // Heights start at the seabed, so a face must lie above it to show. The height test settles
    // what covers what, whatever the order of drawing.
    Overview(const CityModel& model, Rect area, int pixels)
        : Picture(pixels, pixels), area(area), pixels(pixels), heights(pixels * pixels, kSeabedLevel) {
        Draw(model.Surroundings);
        Draw(model.Sea);
        for (const auto& [cell, tile] : model.Tiles) Draw(tile);
    }

    // The area's least corner becomes pixel 0. With 1024 pixels over 512 metres, a point 100
    // metres in lands on pixel 200.
    Vec2 ToPixel(Vec2 point) const { return (point - area.Min()) / area.Size() * static_cast<float>(pixels); }
    // Taken from the width alone, so it holds for both axes only while the area is square.
    float PixelsPerMetre() const { return pixels / area.width; }
    // Pixels beyond the picture read the nearest one on its border, so callers may probe past the
    // edge.
    float HeightAt(Int2 pixel) const {
        return heights[Clamp(pixel.y, 0, pixels - 1) * pixels + Clamp(pixel.x, 0, pixels - 1)];
    }

    Painting Picture;

private:
    void Draw(const CityTile& tile) {
        for (const auto& [key, shape] : tile.Shapes) {
            if (!IsSeenAt(key.second, TileDetail::Middle)) continue;
            for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
                Draw(shape.Vertices[shape.Indices[i]], shape.Vertices[shape.Indices[i + 1]],
                     shape.Vertices[shape.Indices[i + 2]]);
            }
        }
        for (const PlacedOverhang& overhang : tile.Overhangs) {
            const Quat turn = Yaw(overhang.Heading);
            for (const auto& [shapes, tint] : overhang.Parts) {
                for (const auto& [key, shape] : *shapes) {
                    if (!IsSeenAt(key.second, TileDetail::Middle)) continue;
                    const auto placed = [&](std::uint32_t index) {
                        Vertex vertex = shape.Vertices[index];
                        // Width stretches along the overhang's own x axis, so it must be applied
                        // before the turn.
                        vertex.Position = turn * (vertex.Position * Vec3{overhang.Width, 1, 1}) + overhang.Position;
                        vertex.Normal = turn * vertex.Normal;
                        vertex.Tint = vertex.Tint * tint;
                        return vertex;
                    };
                    for (std::size_t i = 0; i + 2 < shape.Indices.size(); i += 3)
                        Draw(placed(shape.Indices[i]), placed(shape.Indices[i + 1]), placed(shape.Indices[i + 2]));
                }
            }
        }
        for (const PlacedTree& tree : tile.Trees) {
            const Shape& looks = (*tree.Looks)[static_cast<int>(TileDetail::Middle)];
            const Mat3 turn = glm::mat3_cast(Yaw(tree.Heading));
            const auto placed = [&](std::uint32_t index) {
                const ShapeVertex& vertex = looks.Vertices[index];
                return Vertex{turn * vertex.Position * tree.Scale + tree.Position, turn * vertex.Normal, vertex.Uv,
                              vertex.Tint.Shaded(tree.Shade)};
            };
            for (std::size_t i = 0; i + 2 < looks.Indices.size(); i += 3)
                Draw(placed(looks.Indices[i]), placed(looks.Indices[i + 1]), placed(looks.Indices[i + 2]));
        }
    }

    void Draw(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Vec2 pa = ToPixel(XZ(a.Position)), pb = ToPixel(XZ(b.Position)), pc = ToPixel(XZ(c.Position));
        // Twice the signed area of a triangle. From (0, 0) to (0, 1) with the third point at (1,
        // 0) it gives 1, and with the first two swapped -1.
        const auto span = [](Vec2 from, Vec2 to, Vec2 at) {
            return (to.y - from.y) * (at.x - from.x) - (to.x - from.x) * (at.y - from.y);
        };
        const float whole = span(pa, pb, pc);
        // Drops faces that look down, and walls, which have no area from above. It also keeps the
        // divisions by whole further on from meeting a zero.
        if (whole <= 0) return;
        // The loops cover only the part of the triangle's bounding box that lies in the picture.
        // For a triangle wholly outside they find nothing to paint.
        const Int2 min = glm::max(Int2(glm::min(pa, glm::min(pb, pc))), Int2{0});
        const Int2 max = glm::min(Int2(glm::max(pa, glm::max(pb, pc))), Int2{pixels - 1});
        // Light as if from the north-west: level ground gets 1, a face towards +z up to 1.16 and
        // one towards +x down to 0.84. The first corner's normal serves for the whole triangle.
        const float relief = 1 + 0.16f * (a.Normal.z - a.Normal.x);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const Vec2 at{x + 0.5f, y + 0.5f};
                // Each corner's weight is the span across from it, taken at the pixel's centre.
                // The three add up to whole, so dividing by it gives shares of 1.
                const Vec3 share{span(pb, pc, at), span(pc, pa, at), span(pa, pb, at)};
                // A weight of zero still counts as inside, so two triangles that share an edge
                // leave no gap along it.
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                const float height = Dot(share, {a.Position.y, b.Position.y, c.Position.y}) / whole;
                if (height <= heights[y * pixels + x]) continue;
                heights[y * pixels + x] = height;
                // Dividing the relief by whole turns the weighted sum of tints into a mean in the
                // same step.
                Picture.Set(
                    x, y, (a.Tint * share.x + b.Tint * share.y + c.Tint * share.z).Shaded(relief / whole).WithAlpha(1));
            }
        }
    }

    Rect area;
    int pixels;
    std::vector<float> heights;
};

/// From 0 in the open to 1 with something tall all round.
float Enclosure(const Overview& overview, Int2 pixel) {
    constexpr float kTall = 3;
    constexpr Vec2 kProbes[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                {1.6f, 1.6f}, {-1.6f, 1.6f}, {1.6f, -1.6f}, {-1.6f, -1.6f}};
    float sum = 0;
    for (const Vec2& probe : kProbes) {
        // Eight probes, 1 metre away along the axes and about 2.3 metres on the diagonals. A wall
        // 3 metres high along one side meets three of them, which gives 3/8 if the rest find the
        // lowest level.
        sum += InverseLerp(2 * kGroundLevel, kTall,
                           overview.HeightAt(pixel + Int2(glm::round(probe * overview.PixelsPerMetre()))));
    }
    return sum / std::size(kProbes);
}

void AddLamp(Painting& map, const Overview& overview, const LightPool& pool) {
    constexpr float kBrightness = 0.9f;
    // The night's blue adds to the lamp's colour, which must be deeper to make up for it.
    const Color tint = pool.Tint * Color{1, 0.86f, 0.6f};
    const Vec2 centre = overview.ToPixel(pool.Centre);
    const float radius = pool.Radius * overview.PixelsPerMetre();
    map.Shade(Rect::Between(centre - radius, centre + radius), [&](Vec2 at, Color lit) {
        // Bright at the lamp's foot and faint well before the edge, so that the dark shows between pools.
        const float reach = 1 - Clamp01(Distance(at, centre) / radius);
        // Squared, the light falls off fast: 0.9 at the centre, 0.225 at half the radius and
        // nothing at the rim.
        const Color added = tint * (kBrightness * reach * reach);
        // Where pools overlap the brighter one shows: a square full of lamps is still a square at night.
        return Color{std::max(lit.r, added.r), std::max(lit.g, added.g), std::max(lit.b, added.b), lit.a};
    });
}

// Alpha carries the shade and the colour channels carry lamplight, so a day map is black with a
// varying alpha. AddLamp leaves alpha as it finds it.
Painting PaintLightMap(const CityModel& model, Rect area, int pixels, bool night) {
    constexpr float kDeepestShade = 0.8f;
    const Overview overview(model, area, pixels);
    Painting map(pixels, pixels);
    map.Shade(map.Whole(), [&](Vec2 at, Color) {
        // An enclosure of 3/8 gives an alpha of 1 - 0.2 * 0.5625, about 0.89. The deepest shade,
        // 0.8, is reached at two thirds.
        return Colors::Black.WithAlpha(Lerp(1, kDeepestShade, 1.5f * Enclosure(overview, at)));
    });
    if (!night) return map;
    for (const LightPool& pool : model.Lights) AddLamp(map, overview, pool);
    for (const PlacedProp& prop : model.Props) AddLamp(map, overview, LightOf(prop));
    return map;
}

Painting PaintMapPicture() {
    constexpr float kStep = 2, kEdgeShade = 0.72f;
    Overview overview(WholeCity(), kMappedArea, kMapPixels);
    // A dark line where anything stands above its neighbour keeps houses apart at any zoom.
    overview.Picture.Shade(overview.Picture.Whole(), [&](Vec2 at, Color color) {
        const Int2 pixel = at;
        // Looks one and two pixels to the north-west, so the line falls on the south-east side of
        // whatever stands more than 2 metres higher. Heights are read, not colours, so pixels
        // already shaded don't affect their neighbours.
        const float above = std::max(overview.HeightAt(pixel + Int2{-1, 1}), overview.HeightAt(pixel + Int2{-2, 2}));
        return above > overview.HeightAt(pixel) + kStep ? color.Shaded(kEdgeShade) : color;
    });
    return overview.Picture;
}

}  // namespace

LightMap LightMapOf(const CityModel& model, Rect area, int pixels, bool night) {
    constexpr float kFadeHeight = 9;
    // The painter holds the model by reference and may run later, so the model has to live until
    // the picture is painted.
    TexturePtr picture = CityTextures().Add(night ? "Night light map" : "Day light map", Int2{pixels},
                                            [=, &model] { return PaintLightMap(model, area, pixels, night); });
    picture->HasMipmaps = false;
    return {picture, area, kFadeHeight};
}

LightMap CityLightMap(bool night) {
    static PerRun<std::array<LightMap, 2>> maps;
    // The flag is the index: 0 for day, 1 for night. A map without a picture has not been asked
    // for yet.
    LightMap& map = (*maps)[night];
    if (!map.Picture) map = LightMapOf(WholeCity(), kMappedArea, kLightMapPixels, night);
    return map;
}

TexturePtr CityMapPicture() {
    static const TexturePtr picture = ToTexture("City map", Int2{kMapPixels}, PaintMapPicture);
    return picture;
}

}  // namespace Content
