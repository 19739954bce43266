#include "content/city/city_objects.h"

#include "content/art/kit/models.h"
#include "content/city/city_materials.h"
#include "content/city/props.h"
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

}  // namespace

Ref<MeshRenderer> AddLooks(Object& parent, const CityTile& tile) {
    Bounds extent;
    std::vector<Surface> surfaces;
    for (const auto& [key, shape] : tile.Shapes) {
        extent.Include(shape.Extent());
        if (surfaces.empty() || surfaces.back() != key.first) surfaces.push_back(key.first);
    }
    if (surfaces.empty()) return {};
    const auto meshAt = [&](TileDetail detail) {
        return std::make_shared<Mesh>(extent, [&tile, surfaces, detail] {
            std::vector<Shape> parts;
            for (const Surface surface : surfaces) parts.push_back(tile.Looks(detail, surface));
            return ToMeshData(parts);
        });
    };
    MeshRenderer& renderer = parent.Add<MeshRenderer>();
    renderer.Shape = meshAt(TileDetail::Near);
    renderer.LowerDetail = {{kMiddleDetailFrom, meshAt(TileDetail::Middle)}, {kFarDetailFrom, meshAt(TileDetail::Far)}};
    for (const Surface surface : surfaces) renderer.Materials.push_back(MaterialOf(surface));
    return renderer;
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
    // A trunk that flits past behind the hero must not yank the camera in.
    constexpr float kThickestPost = 0.8f;
    Object& posts = walls.AddChild("Posts");
    posts.Add<IgnoreCollision>();
    for (const Bounds& box : tile.Boxes) {
        const bool isPost = std::max(box.Size().x, box.Size().z) <= kThickestPost;
        (isPost ? posts : walls).Add<BoxCollider>(box.Size(), box.Center());
    }
    AddRelocation(parent.AddChild("Relocation"), tile.Boxes);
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
        AddModel(pivot.AddChild("Looks", kZero, Inverse(tilt)), ToMesh(spinner.Looks), MaterialOf(spinner.Covering));
    }
}

}  // namespace Content
