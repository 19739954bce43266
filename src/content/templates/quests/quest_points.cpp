#include "content/templates/quests/quest_points.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/serial/enum_names.h"
#include "game/camera/collision/camera_collision.h"
#include "game/core/behaviours/motions.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/quests/qwest_points.h"

namespace Content {
namespace {

struct Beacon {
    const char* Name;
    Color Tint;
    float Radius;  ///< Metres, of the ring and the column at scale 1.
    float Height;  ///< Metres, of the column.
    bool Marker;   ///< A turning diamond floats over it.
};

constexpr Beacon kStart{"QwestStart", Palette::Amber, 1.2f, 3.2f, true};
// A diamond over a point too: the ring alone is lost behind the hero, a car or a crowd.
constexpr Beacon kPoint{"QwestPoint", Palette::Teal, 1.0f, 2.6f, true};
constexpr Beacon kVehiclePoint{"QwestVehiclePoint", Palette::Teal, 2.0f, 1.6f, true};

constexpr float kDiamondSpin = 90;  ///< Degrees a second.

/// Made once for each kind of point, and shared by all of its copies.
struct BeaconMeshes {
    MeshPtr Ring, Veil, Diamond;
};

/// A glowing ring on the ground, a veil of light that thins out as it rises, and perhaps a turning diamond.
BeaconMeshes MakeBeacon(const Beacon& style) {
    const float r = style.Radius, h = style.Height;
    Shape veil = Lathe({{r, 0}, {r * 0.97f, h * 0.6f}, {r * 0.9f, h}}, style.Tint, 24);
    veil.PaintVertices(
        [&](const ShapeVertex& vertex) { return style.Tint.WithAlpha(0.4f * (1 - vertex.Position.y / h)); });
    return {ToMesh(Torus(r, 0.09f, style.Tint, 28, 6)), ToMesh(veil),
            style.Marker ? ToMesh(Lathe({{0, -0.45f}, {0.32f, 0}, {0, 0.45f}}, style.Tint, 4).Flat()) : nullptr};
}

/// Widens the ring and the veil to the trigger's sphere, whose radius the task sets: what he sees is where it counts.
class FitsItsTrigger : public Component {
public:
    float DrawnRadius = 1;  ///< Metres, of the ring at scale 1.
    Ref<Object> Ring, Veil;

private:
    void OnFrame() override {
        const Ref<SphereCollider> sphere = Get<SphereCollider>();
        if (!sphere || sphere->Radius() == shown) return;
        shown = sphere->Radius();
        const float wide = shown / DrawnRadius;
        for (const Ref<Object>& part : {Ring, Veil}) part->SetLocalScale({wide, 1, wide});
    }

    float shown = 0;
};

void AddBeacon(Object& root, const Beacon& style, const BeaconMeshes& meshes, bool fitted) {
    // The hero stands in its light: the camera looks through the veil and the diamond.
    root.Add<TransparentCollision>().FadesAlone = true;
    Object& ring = root.AddChild("Ring", kUp * 0.05f);
    AddModel(ring, meshes.Ring, LuminousMaterial());
    Object& veil = root.AddChild("Veil");
    AddModel(veil, meshes.Veil, Unlit(Blend::Alpha));
    if (fitted) {
        FitsItsTrigger& fit = root.Add<FitsItsTrigger>();
        fit.DrawnRadius = style.Radius;
        fit.Ring = ring;
        fit.Veil = veil;
    }
    if (!meshes.Diamond) return;
    Object& diamond = root.AddChild("Diamond", kUp * (style.Height + 0.6f));
    AddModel(diamond, meshes.Diamond, LuminousMaterial());
    diamond.Add<RotateGO>().speed = kDiamondSpin;
}

template <class Trigger>
Template Define(const Beacon& style, bool sphere) {
    return Template::Define(style.Name, [style, sphere, meshes = MakeBeacon(style)](Object& root) {
        root.SetLayer(Layer::CollisionSensor);
        if (sphere)
            root.Add<SphereCollider>(style.Radius, kUp * 0.5f).SetTrigger(true);
        else
            root.Add<BoxCollider>(Vec3{2 * style.Radius, style.Height, 2 * style.Radius}, kUp * (style.Height / 2))
                .SetTrigger(true);
        root.Add<Trigger>();
        AddBeacon(root, style, meshes, sphere);
    });
}

constexpr float kPickUpRadius = 0.8f;  ///< Metres: he need not stand on it.

/// A hard-shell case with a handle, as couriers carry.
Shape CaseShape() {
    Shape shape = BevelledBox({0.5f, 0.36f, 0.14f}, 0.04f, Palette::Violet);
    shape.Add(Torus(0.07f, 0.02f, Palette::Charcoal, 10, 4).Turn(90, 0, 0), {0, 0.2f, 0});
    return shape;
}

}  // namespace

Template QuestPickUpTemplate(Game::QwestPickupType type) {
    return Template::Define(
        "QuestPickUp" + EnumName(type),
        [type, model = ToMesh(CaseShape()), ring = ToMesh(Torus(0.55f, 0.05f, Palette::Violet, 20, 5))](Object& root) {
            root.SetLayer(Layer::IgnoreRaycast);
            root.Add<SphereCollider>(kPickUpRadius, Vec3{0, kPickUpRadius / 2, 0}).SetTrigger(true);
            root.Add<TransparentCollision>().FadesAlone = true;
            QuestPickUp& pickup = root.Add<QuestPickUp>();
            pickup.type = type;
            Object& spin = root.AddChild("Spin", {0, 0.4f, 0});
            AddModel(spin, model, GlossyMaterial());
            pickup.RotateCenter = spin;
            AddModel(root.AddChild("Ring", kUp * 0.05f), ring, LuminousMaterial());
        });
}

Template QwestStartTemplate() { return Define<QwestStart>(kStart, false); }
Template QwestPointTemplate() { return Define<QwestPoint>(kPoint, false); }
Template QwestVehiclePointTemplate() { return Define<QwestVehiclePoint>(kVehiclePoint, true); }

void AddQwestPointBeacon(Object& root) {
    static const BeaconMeshes meshes = MakeBeacon(kPoint);
    AddBeacon(root, kPoint, meshes, false);
}

}  // namespace Content
