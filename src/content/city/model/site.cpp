/*
 * Turns a spot with axes of its own into geometry in the shared city model. At, Lifted, Everywhere
 * and AtSea return changed copies of a site, and what is then built lands in the tile that the
 * copy points to. Props, lights and spinners go to lists of the whole model instead. A site holds
 * bare pointers, so the model must outlive it.
 */
#include "content/city/model/site.h"

#include "content/city/layout/city_layout.h"

namespace Content {
namespace {

/// Courses run level on walls and roofs, and along the world's axes on the ground.
Vec2 WorldUv(const Vertex& vertex) {
    // Within about 16 degrees of level the cross product below grows short, and for a flat face it
    // is zero and has no direction. Such faces take world x and z instead.
    constexpr float kNearlyLevel = 0.96f;
    if (std::abs(vertex.Normal.y) > kNearlyLevel) return XZ(vertex.Position);
    const Vec3 along = Normalized(Cross(vertex.Normal, kUp));
    return {Dot(vertex.Position, along), Dot(vertex.Position, Cross(along, vertex.Normal))};
}

}  // namespace

Site Site::At(Vec3 offset, float turn) const {
    Site site = *this;
    // The offset is turned by the old heading; `turn` counts for what is built from the result.
    // The tile is looked up afresh, so Everywhere or AtSea must come after At, not before.
    site.origin = ToWorld(offset);
    site.heading = heading + turn;
    const Int2 cell = CellAt(XZ(site.origin));
    site.tile = &model->Tiles[{cell.x, cell.y}];
    return site;
}

Site Site::Lifted(float height) const {
    Site site = *this;
    site.origin.y += height;
    return site;
}

Site Site::Everywhere() const {
    Site site = *this;
    site.tile = &model->Surroundings;
    return site;
}

Site Site::AtSea() const {
    Site site = *this;
    site.tile = &model->Sea;
    return site;
}

Random Site::Chance() const {
    // Quarter-metre steps across and whole metres up, whatever the heading. A second call starts
    // the same numbers over, so keep one generator and draw on from it.
    const Int2 spot = glm::round((XZ(origin) + kCityExtent) * 4.0f);
    return Random(static_cast<std::uint64_t>(spot.x) << 32 | spot.y << 10 | RoundToInt(std::abs(origin.y)));
}

void Site::Add(const Shape& shape, Seen seen, Surface surface) const {
    TileShape& batch = tile->Shapes[{surface, seen}];
    const std::size_t first = batch.Vertices.size();
    batch.Add(shape, origin, Yaw(heading));
    // The vertices are in world space by now, so courses run on from one piece to the next: 10 m
    // along a brick wall, at 4 m a repeat, u is 2.5.
    if (const float repeat = MetresPerRepeat(surface); repeat > 0) {
        for (Vertex& vertex : std::span(batch.Vertices).subspan(first)) vertex.Uv = WorldUv(vertex) / repeat;
    }
}

void Site::AddSolid(const Shape& shape, Seen seen, Surface surface) const {
    Add(shape, seen, surface);
    Block(shape);
}

void Site::AddOverhang(std::initializer_list<OverhangPart> parts, float width, bool castsShadows) const {
    PlacedOverhang& overhang = tile->Overhangs.emplace_back();
    overhang.Position = origin;
    overhang.Heading = heading;
    overhang.Width = width;
    overhang.CastsShadows = castsShadows;
    for (const OverhangPart& part : parts) {
        // Build runs once for a kind and later overhangs point at the stored looks, so Kind must
        // name whatever changes them.
        const auto [looks, isNew] = model->OverhangLooks.try_emplace(part.Kind);
        if (isNew) {
            CityTile own;
            // Unturned at the world's origin, so the looks come out in the overhang's own axes. At
            // would swap the temporary tile for one of the model's.
            Site site(*model);
            site.tile = &own;
            part.Build(site);
            for (auto& [key, shape] : own.Shapes) {
                shape.Vertices.shrink_to_fit();
                shape.Indices.shrink_to_fit();
            }
            looks->second = std::move(own.Shapes);
        }
        overhang.Parts.push_back({&looks->second, part.Tint});
    }
}

void Site::AddGlow(const Shape& shape, Neon light, Seen seen) const { Add(Glowing(shape, light), seen, Surface::Glow); }

void Site::Block(Rect plan, float bottom, float top) const {
    const Vec3 min = FromXZ(plan.Min(), bottom), max = FromXZ(plan.Max(), top);
    constexpr float kSquareWithin = 0.01f;
    if (std::abs(std::remainder(heading, 90.0f)) > kSquareWithin) return Block(BoxBetween(min, max, {}));
    Bounds& box = tile->Boxes.emplace_back();
    box.Include(ToWorld(min));
    box.Include(ToWorld(max));
}

void Site::Tree(const std::array<Shape, kDetailCount>& looks, float scale, float shade, Rect leaves, float bottom,
                float top) const {
    PlacedTree& tree = tile->Trees.emplace_back(&looks, origin, heading, scale, shade);
    tree.Leaves.Include(origin + FromXZ(leaves.Min(), bottom));
    tree.Leaves.Include(origin + FromXZ(leaves.Max(), top));
}

void Site::Block(const Shape& solid) const { tile->Solids.Add(solid, origin, Yaw(heading)); }

void Site::Ground(const Shape& shape) const { tile->Ground.Add(shape, origin, Yaw(heading)); }

void Site::Prop(PropKind kind, Vec3 position, float turn) const {
    model->Props.push_back({kind, ToWorld(position), heading + turn});
}

void Site::Light(Vec3 position, float radius, Color color) const {
    model->Lights.push_back({XZ(ToWorld(position)), radius, color});
}

void Site::Spin(Shape looks, Vec3 pivot, Vec3 degreesPerSecond, Surface surface) const {
    model->Spinners.push_back({std::move(looks), surface, ToWorld(pivot), heading, degreesPerSecond});
}

}  // namespace Content
