#include "content/city/city_objects.h"

#include "content/art/kit/models.h"
#include "content/city/city_materials.h"
#include "content/city/props.h"
#include "content/tables/layers.h"
#include "engine/base/per_run.h"
#include "game/camera/collision/camera_collision.h"
#include "game/character/dont_go_trow_building.h"
#include "game/core/behaviours/motions.h"

namespace Content {
namespace {

/// Metres from a tile's bounds at High quality.
constexpr float kMiddleDetailFrom = 46, kFarDetailFrom = 170;

void AddMeshCollider(Object& parent, std::string name, const Shape& shape, Layer layer) {
    if (shape.IsEmpty()) return;
    Object& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    object.Add<MeshCollider>(ToCollisionMesh(shape));
}

/// Far off, the grain of a surface laid on at a fixed size is finer than a pixel. Its mean colour, baked into the
/// vertices, looks the same there and saves a call for each such surface of each tile.
bool FadesIntoPlain(Surface surface, TileDetail detail) {
    return detail == TileDetail::Far && surface != Surface::Water && MetresPerRepeat(surface) > 0;
}

/// The overlay as its smallest mipmap has it: premultiplied colour and cover.
Color MeanOverlay(Surface surface) {
    static std::array<std::optional<Color>, kSurfaceCount> means;
    std::optional<Color>& mean = means[static_cast<int>(surface)];
    if (mean) return *mean;
    Painting painting = PaintSurface(surface);
    const std::vector<std::uint8_t>& bytes = painting.Premultiply().Bytes();
    Vec4 sum{0};
    for (std::size_t i = 0; i < bytes.size(); i += 4) sum += Vec4(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    sum /= static_cast<float>(bytes.size() / 4) * 255;
    return *(mean = Color{sum.x, sum.y, sum.z, sum.w});
}

/// Written once into lists of their final size: a tile is made again each time it comes back into view, and lists
/// that grow as they fill leave holes in memory behind them.
MeshData TileMesh(const TileShapes& shapes, std::span<const Surface> surfaces, TileDetail detail) {
    const auto shows = [&](const auto& key, Surface surface) {
        return key.first == surface && IsSeenAt(key.second, detail);
    };
    std::size_t vertexCount = 0, indexCount = 0;
    for (const auto& [key, shape] : shapes) {
        if (!IsSeenAt(key.second, detail) || std::ranges::find(surfaces, key.first) == surfaces.end()) continue;
        vertexCount += shape.Vertices.size();
        indexCount += shape.Indices.size();
    }
    MeshData data;
    data.Vertices.reserve(vertexCount);
    data.Indices.reserve(indexCount);
    data.PartStarts.reserve(surfaces.size());
    const auto add = [&](Surface surface, bool withOverlay) {
        const Color overlay = withOverlay ? MeanOverlay(surface) : Color{};
        for (const auto& [key, shape] : shapes) {
            if (!shows(key, surface)) continue;
            const auto first = static_cast<std::uint32_t>(data.Vertices.size());
            for (Vertex vertex : shape.Vertices) {
                if (withOverlay) vertex.Tint = (vertex.Tint.Shaded(1 - overlay.a) + overlay).WithAlpha(vertex.Tint.a);
                data.Vertices.push_back(vertex);
            }
            for (const std::uint32_t index : shape.Indices) data.Indices.push_back(first + index);
        }
    };
    for (std::size_t part = 0; part < surfaces.size(); ++part) {
        if (part > 0) data.PartStarts.push_back(static_cast<std::uint32_t>(data.Indices.size()));
        if (!FadesIntoPlain(surfaces[part], detail)) add(surfaces[part], false);
        // The plain surface, when there is one, comes first, and takes in those that fade into it.
        if (part > 0) continue;
        for (const Surface surface : surfaces) {
            if (FadesIntoPlain(surface, detail)) add(surface, true);
        }
    }
    return data;
}

/// What renderers that show the same shapes share: meshes made when first seen, and a material for each surface.
struct Looks {
    MeshPtr Near;
    std::vector<MeshRenderer::Detail> LowerDetail;
    std::vector<MaterialPtr> Materials;

    MeshRenderer& ShowOn(Object& object) const {
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.Shape = Near;
        renderer.LowerDetail = LowerDetail;
        renderer.Materials = Materials;
        // Left out at once where nothing more is shown.
        const auto none = std::ranges::find(LowerDetail, nullptr, &MeshRenderer::Detail::Shape);
        if (none != LowerDetail.end()) renderer.MaxDistance = none->From;
        return renderer;
    }
};

/// Of those surfaces of the shapes, which must outlive them. A lower level that shows nothing has no mesh.
Looks LooksOf(const TileShapes& shapes, std::vector<Surface> surfaces) {
    Bounds extent;
    for (const auto& [key, shape] : shapes) extent.Include(shape.Extent());
    const auto meshAt = [&](TileDetail detail) {
        return std::make_shared<Mesh>(extent,
                                      [&shapes, surfaces, detail] { return TileMesh(shapes, surfaces, detail); });
    };
    const auto shows = [&](TileDetail detail) {
        return std::ranges::any_of(shapes, [&](const auto& entry) {
            return IsSeenAt(entry.first.second, detail) &&
                   std::ranges::find(surfaces, entry.first.first) != surfaces.end();
        });
    };
    // Two levels that show the same triangles share one mesh, so that copies near and afar are still drawn together.
    const auto same = [&](TileDetail detail, TileDetail nearer) {
        const auto inOne = [&](const auto& entry) {
            return std::ranges::find(surfaces, entry.first.first) == surfaces.end() ||
                   IsSeenAt(entry.first.second, detail) == IsSeenAt(entry.first.second, nearer);
        };
        return std::ranges::all_of(shapes, inOne) && std::ranges::none_of(surfaces, [&](Surface surface) {
                   return FadesIntoPlain(surface, detail) != FadesIntoPlain(surface, nearer);
               });
    };
    Looks looks{meshAt(TileDetail::Near)};
    MeshPtr nearer = looks.Near;
    TileDetail nearerDetail = TileDetail::Near;
    for (const auto& [from, detail] :
         {std::pair{kMiddleDetailFrom, TileDetail::Middle}, {kFarDetailFrom, TileDetail::Far}}) {
        if (!shows(detail))
            nearer = nullptr;
        else if (!nearer || !same(detail, nearerDetail))
            nearer = meshAt(detail);
        looks.LowerDetail.push_back({from, nearer});
        nearerDetail = detail;
    }
    for (const Surface surface : surfaces) looks.Materials.push_back(MaterialOf(surface));
    return looks;
}

/// Each as a thing of its own that the camera fades alone, whatever else shares its looks: a renderer for each
/// surface of each part, since a fade changes a renderer's first material only. Parts of one kind share their meshes,
/// and so are drawn as copies of one another.
void AddOverhangs(Object& parent, std::span<const PlacedOverhang> overhangs) {
    static PerRun<std::map<const TileShapes*, std::vector<Looks>>> kinds;
    for (const PlacedOverhang& placed : overhangs) {
        Object& overhang = parent.AddChild("Overhang", placed.Position, Yaw(placed.Heading));
        overhang.SetLocalScale({placed.Width, 1, 1});
        overhang.Add<Game::TransparentCollision>().FadesAlone = true;
        for (const auto& [shapes, tint] : placed.Parts) {
            std::vector<Looks>& surfaces = (*kinds)[shapes];
            if (surfaces.empty()) {
                std::optional<Surface> last;
                for (const auto& [key, shape] : *shapes) {
                    if (std::exchange(last, key.first) != key.first) surfaces.push_back(LooksOf(*shapes, {key.first}));
                }
            }
            const bool alone = placed.Parts.size() == 1 && surfaces.size() == 1;
            for (const Looks& looks : surfaces) {
                MeshRenderer& renderer = looks.ShowOn(alone ? overhang : overhang.AddChild("Part"));
                renderer.Tint = tint;
                renderer.CastsShadows = placed.CastsShadows;
            }
        }
    }
}

}  // namespace

Ref<MeshRenderer> AddLooks(Object& parent, const CityTile& tile) {
    AddOverhangs(parent, tile.Overhangs);
    std::vector<Surface> surfaces;
    for (const auto& [key, shape] : tile.Shapes) {
        if (surfaces.empty() || surfaces.back() != key.first) surfaces.push_back(key.first);
    }
    if (surfaces.empty()) return {};
    if (surfaces.front() != Surface::Plain &&
        std::ranges::any_of(surfaces, [](Surface surface) { return FadesIntoPlain(surface, TileDetail::Far); })) {
        surfaces.insert(surfaces.begin(), Surface::Plain);
    }
    return LooksOf(tile.Shapes, std::move(surfaces)).ShowOn(parent);
}

namespace {

/// Deep enough in the larger buildings that nobody on a wall or a roof touches it.
void AddRelocation(Object& object, std::span<const Bounds> buildings) {
    constexpr float kDepth = 1.5f, kLeastSize = 6;
    object.SetLayer(Layer::IgnoreRaycast);
    object.Add<DontGoTrowBuilding>();
    for (const Bounds& box : buildings) {
        const Vec3 size = box.Size();
        if (std::min({size.x, size.y, size.z}) < kLeastSize) continue;
        object.Add<BoxCollider>(size - Vec3(2 * kDepth), box.Center()).SetTrigger(true);
    }
}

}  // namespace

void AddColliders(Object& parent, const CityTile& tile) {
    AddMeshCollider(parent, "Ground", tile.Ground, Layer::Terrain);
    AddMeshCollider(parent, "Solids", tile.Solids, Layer::ComplexStaticObject);
    Object& walls = parent.AddChild("Walls");
    walls.SetLayer(Layer::SimpleStaticObject);
    for (const Bounds& box : tile.Boxes) walls.Add<BoxCollider>(box.Size(), box.Center());
    AddRelocation(parent.AddChild("Relocation"), tile.Boxes);
}

void AddTrees(Object& parent, const CityTile& tile) {
    // Made once for each kind, as the city's own looks are.
    static PerRun<std::map<const void*, std::array<MeshPtr, kDetailCount>>> shared;
    for (const PlacedTree& placed : tile.Trees) {
        std::array<MeshPtr, kDetailCount>& meshes = (*shared)[placed.Looks];
        if (!meshes.front()) {
            for (int level = 0; level < kDetailCount; ++level) meshes[level] = ToMesh((*placed.Looks)[level]);
        }
        // The camera fades the whole tree, trunk and all, when it stands between it and the hero, and one at the
        // lens vanishes: a crown never fills half the picture, nor hides a mech's cockpit that walks through it.
        Object& tree = parent.AddChild("Tree", placed.Position);
        tree.Add<Game::TransparentCollision>().FadesAlone = true;
        Object& looks = tree.AddChild("Looks", kZero, Yaw(placed.Heading));
        looks.SetLocalScale(Vec3(placed.Scale));
        MeshRenderer& renderer = AddModel(looks, meshes[0], MaterialOf(Surface::Plain));
        renderer.LowerDetail = {{kMiddleDetailFrom, meshes[1]}, {kFarDetailFrom, meshes[2]}};
        renderer.Tint = Color{}.Shaded(placed.Shade);
        Object& leaves = tree.AddChild("Leaves");
        leaves.SetLayer(Layers::kCameraOnly);
        leaves.Add<BoxCollider>(placed.Leaves.Size(), placed.Leaves.Center() - placed.Position);
        leaves.Add<Game::TransparentCollision>().FadesAlone = true;
    }
}

void AddProps(Object& parent, std::span<const PlacedProp> props) {
    for (const PlacedProp& prop : props) {
        const Template kind = PropTemplate(prop.Kind);
        kind.BuildInto(parent.AddChild(kind.Name(), prop.Position, Yaw(prop.Heading)));
    }
}

void AddSpinners(Object& parent, std::span<const Spinner> spinners) {
    for (const Spinner& spinner : spinners) {
        // The rotator turns about its own y axis, so the pivot is tilted and the looks are tilted back.
        const Quat tilt = FromToRotation(kUp, spinner.DegreesPerSecond);
        Object& pivot = parent.AddChild("Spinner", spinner.Position, Yaw(spinner.Heading) * tilt);
        pivot.Add<RotateGO>().speed = -Length(spinner.DegreesPerSecond);
        // Nothing solid turns with it: the camera looks through a carousel's roof or a wheel between it and the hero,
        // fading only this one, whatever else shares its paint.
        pivot.Add<TransparentCollision>().FadesAlone = true;
        AddModel(pivot.AddChild("Looks", kZero, Inverse(tilt)), ToMesh(spinner.Looks), MaterialOf(spinner.Covering));
    }
}

}  // namespace Content
