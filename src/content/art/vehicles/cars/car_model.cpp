/*
 * Builds the meshes of a kind of car once and assembles cars from them as child objects.
 * `MeshesOf` keeps the shared meshes, and each car gets its own objects and renderers, with
 * materials shared between cars. `AddCarModel` returns handles to the parts that move, light up or
 * are repainted. The night lamps look after themselves: a component under the head lamps checks
 * the driver and the city's lamps each frame.
 */
#include "content/art/vehicles/cars/car_model.h"

#include <map>

#include "content/art/kit/models.h"
#include "content/art/vehicles/cars/car_shapes.h"
#include "engine/render/lighting.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Content {
namespace {

constexpr float kSimpleFrom = 55;  // Metres.
/// The loose parts are measured from their own bounds, so they stay a little longer, lest a gap show.
constexpr float kPartsUntil = kSimpleFrom + 4;
constexpr const char* kWheelNames[] = {"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel"};

/// Pairs are left, right.
struct CarMeshes {
    MeshPtr Body, Simple, HeadLights, NightGlow, TailLights;
    std::array<MeshPtr, 2> Doors, Wheels, BrakeLights;
    std::vector<MeshPtr> Beacons;
};

// Serves both as the pivot taken out of the door's mesh and as the place of the door's object. The
// two must agree, or a shut door would sit off the body.
Vec3 HingeOf(const CarStyle& style, bool left) { return {style.Width / (left ? -2 : 2), 0, style.Cowl()}; }

MeshPtr MeshOf(const Coachwork& work, Vec3 pivot = kZero) {
    // Paint, trim, glass: the order must match the materials in `AddCoachwork`. The parts are
    // copies, so moving them leaves the car's shapes alone.
    std::array parts{work.Paint, work.Trim, work.Glass};
    // Puts the pivot at the mesh's origin, so that a door turns about its hinge.
    for (Shape& part : parts) part.Move(-pivot);
    return std::make_shared<Mesh>(ToMeshData(parts));
}

// The shape is modelled for the right side; the left one, at index 0, is a mirrored copy.
std::array<MeshPtr, 2> PairOf(const Shape& right) { return {ToMesh(Shape(right).Mirror()), ToMesh(right)}; }

CarMeshes MakeMeshes(const CarStyle& style) {
    const CarShapes car = MakeCarShapes(style);
    CarMeshes meshes{.Body = MeshOf(car.Body),
                     .Simple = MeshOf(MakeDistantCar(style)),
                     .HeadLights = ToMesh(car.HeadLights),
                     .NightGlow = ToMesh(car.NightGlow),
                     .TailLights = ToMesh(car.TailLights),
                     .Doors = {MeshOf(car.Doors[0], HingeOf(style, true)), MeshOf(car.Doors[1], HingeOf(style, false))},
                     .Wheels = PairOf(car.Wheel),
                     .BrakeLights = PairOf(car.BrakeLight)};
    for (const Shape& beacon : car.Beacons) meshes.Beacons.push_back(ToMesh(beacon));
    return meshes;
}

// Keyed by kind alone: a second style of the same kind gets the meshes of the first, whatever else
// differs, though its paint is applied separately. Adding to a map does not move its entries, so
// references handed out stay valid.
const CarMeshes& MeshesOf(const CarStyle& style) {
    static std::map<CarKind, CarMeshes> made;
    if (!made.contains(style.Kind)) made[style.Kind] = MakeMeshes(style);
    return made[style.Kind];
}

MaterialPtr GlassMaterial() {
    static const MaterialPtr material = [] {
        auto glass = std::make_shared<Material>(Shader::Lit, Blend::Alpha);
        glass->SetColor({1.5f, 1.9f, 1.9f, 0.55f}).SetFloat(Property::kGloss, 1);
        return glass;
    }();
    return material;
}

MeshRenderer& AddCoachwork(Object& object, MeshPtr mesh, Color paint) {
    MeshRenderer& renderer = AddModel(object, std::move(mesh));
    renderer.Materials = {CarPaint(paint), MatteMaterial(), GlassMaterial()};
    return renderer;
}

// Lamps are switched by activating their objects, and `lit` sets how they start. They cast no
// shadows.
Object& AddLamp(Object& parent, const char* name, MeshPtr mesh, bool lit) {
    Object& lamp = parent.AddChild(name);
    AddModel(lamp, std::move(mesh), LuminousMaterial()).CastsShadows = false;
    lamp.SetActive(lit);
    return lamp;
}

/// Lights the car's lamps while the street lamps burn, as long as somebody drives it: a parked car stays dark.
class LitAtNight : public Component {
public:
    static constexpr float kLampsOnFrom = 0.5f;  ///< Of the city's lamp strength.

    Ref<Object> Lamps;

private:
    // Looks up the parents for the vehicle. Without one, as on a model put up for show, the lamps
    // count as undriven and stay dark.
    void OnStart() override { vehicle = Host().GetInParents<Game::DrivableVehicle>(); }
    void OnFrame() override {
        // Any one of the three counts as somebody driving.
        const bool driven = vehicle && (vehicle->controller || vehicle->DummyDriver || vehicle->CurrentDriver);
        const bool lit = driven && Lighting::Current().LampStrength > kLampsOnFrom;
        // Compares first, so that the objects are touched only when the state changes.
        if (Lamps && Lamps->IsActiveSelf() != lit) Lamps->SetActive(lit);
    }

    Ref<Game::DrivableVehicle> vehicle;
};

/// Under the head lamps, so that they go out with them when the car is wrecked.
void AddNightLamps(Object& headLights, const CarMeshes& meshes) {
    static const MaterialPtr glow = std::make_shared<Material>(Shader::Unlit, Blend::Additive);
    Object& lamps = headLights.AddChild("NightLamps");
    AddModel(lamps, meshes.NightGlow, glow).CastsShadows = false;
    AddModel(lamps.AddChild("TailLights"), meshes.TailLights, LuminousMaterial()).CastsShadows = false;
    // Dark until the first frame on which the component finds both a driver and strong enough
    // street lamps.
    lamps.SetActive(false);
    headLights.Add<LitAtNight>().Lamps = lamps;
}

}  // namespace

MaterialPtr CarPaint(Color color) {
    static std::map<std::array<float, 3>, MaterialPtr> paints;
    // The key leaves out alpha, so colours that differ only in it share the material made first.
    // The reference is to the map's own slot, so filling it below stores the new paint.
    MaterialPtr& paint = paints[{color.r, color.g, color.b}];
    if (!paint) {
        paint = std::make_shared<Material>();
        paint->SetColor(color).SetFloat(Property::kGloss, 0.7f).SetFloat(Game::DrivableVehicle::kPaintMark, 1);
    }
    return paint;
}

// The parts become direct children of `parent`, and the meshes come from the shared set, so a
// further car of the same kind builds no geometry.
CarModel AddCarModel(Object& parent, const CarStyle& style, Color paint) {
    const CarMeshes& meshes = MeshesOf(style);
    CarModel model;
    model.Body = parent.AddChild("Body");
    MeshRenderer& body = AddCoachwork(*model.Body, meshes.Body, paint);
    // The simple mesh is the whole car, doors and wheels included. From 55 metres it replaces the
    // body, and the separate parts linger until 59, so both are drawn for a short way.
    body.LowerDetail = {{kSimpleFrom, meshes.Simple}};
    model.Painted.emplace_back(body);

    model.LeftDoor = parent.AddChild("LeftDoor", HingeOf(style, true));
    model.RightDoor = parent.AddChild("RightDoor", HingeOf(style, false));
    for (const int side : {0, 1}) {
        // Side 0 is left in the meshes as well as here.
        MeshRenderer& door = AddCoachwork(side == 0 ? *model.LeftDoor : *model.RightDoor, meshes.Doors[side], paint);
        door.MaxDistance = kPartsUntil;
        model.Painted.emplace_back(door);
    }
    for (std::size_t i = 0; i < model.Wheels.size(); ++i) {
        // Names, places and meshes go by the same index: front left, front right, rear left, rear
        // right. Even ones are therefore left wheels, which `i % 2` relies on.
        model.Wheels[i] = parent.AddChild(kWheelNames[i], style.WheelPlaces()[i]);
        AddModel(*model.Wheels[i], meshes.Wheels[i % 2]).MaxDistance = kPartsUntil;
    }
    // The head lamps start active, while the night lamps beneath them start dark.
    AddNightLamps(AddLamp(parent, "HeadLights", meshes.HeadLights, true), meshes);
    for (const MeshPtr& glow : meshes.BrakeLights)
        model.BrakeLights.emplace_back(AddLamp(parent, "BrakeLight", glow, false));
    // Beacons share one name, as the brake lights do, so tell them apart by their order in the
    // model and not by name. Without beacon shapes the list stays empty.
    for (const MeshPtr& glow : meshes.Beacons) model.Beacons.emplace_back(AddLamp(parent, "Beacon", glow, false));
    return model;
}

// Adds a renderer to `object` itself, with no children, so nothing on this model opens, rolls or
// lights up.
MeshRenderer& AddSimpleCarModel(Object& object, const CarStyle& style, Color paint) {
    return AddCoachwork(object, MeshesOf(style).Simple, paint);
}

// Hands out the same mesh that the cars' own wheels use, so altering it would alter theirs.
MeshPtr CarWheelMesh(const CarStyle& style, bool left) { return MeshesOf(style).Wheels[left ? 0 : 1]; }

}  // namespace Content
