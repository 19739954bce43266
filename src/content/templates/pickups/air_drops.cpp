/*
 * Builds the air drop under one root that carries PlaneDropManager: the starts of the flight
 * lines, the drop points, the plane, four boundary triggers and the crate. The manager is created
 * first because the plane and the crate are stored in it and point back to it. AddPlane and
 * AddCrate wire up their own children, and AddAirDrops then closes the links that need both sides.
 * Only the plane's looks are a template; the crate is an object of the scene itself.
 */
#include "content/templates/pickups/air_drops.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/pickups/air_drop_models.h"
#include "content/art/pickups/pickup_models.h"
#include "content/city/layout/places.h"
#include "content/tables/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/core/behaviours/motions.h"
#include "game/economy/bonuses/air_drop.h"

namespace Content {
namespace {

constexpr float kCruiseHeight = 140;  ///< Metres: above the towers.
// Must stay below kBoundary. The walls are 10 m thick, so their inner faces stand at 595 m; a
// plane 12 m long that starts at 520 m has its tail at 526 m, 69 m clear of the wall behind it.
constexpr float kLineStart = 520;     ///< Metres from the middle of the island: out over the sea.
constexpr float kBoundary = 600;      ///< Metres: where a flight ends.
constexpr float kCruiseSpeed = 45;    ///< Metres a second.
constexpr float kTouchRadius = 1.6f;  ///< Metres about the crate.

/// Where the flight lines begin, and which way they fly (degrees from north).
constexpr std::pair<Vec2, float> kFlightLines[] = {
    {{-kLineStart, -120}, 90}, {{kLineStart, 140}, 270}, {{60, -kLineStart}, 0}, {{-80, kLineStart}, 180}};

/// The places where the crate likes to come down.
constexpr const char* kDropPlaces[] = {"Plaza", "Park", "Beach", "Start", "Marina", "Town Hall"};

/// The plane's looks, with its propellers turning.
Template CargoPlaneTemplate() {
    return Template::Define("CargoPlane",
                            [body = ToMesh(CargoPlaneShape()), propeller = ToMesh(PropellerShape())](Object& root) {
                                AddModel(root, body, GlossyMaterial());
                                for (const float side : {-1.f, 1.f}) {
                                    Object& spinner = root.AddChild("Propeller", {side * 3.2f, 0.75f, 2.35f});
                                    AddModel(spinner, propeller, GlossyMaterial());
                                    RotateObject& spin = spinner.Add<RotateObject>();
                                    spin.rotateAngle = RotateObject::rotate::z;
                                    spin.speed = 37;
                                }
                            });
}

const Registration kPlane([] { CargoPlaneTemplate(); });

Object& AddPlane(Object& root, PlaneDropManager& manager) {
    Object& plane = root.AddChild("Airplane");
    CargoPlaneTemplate().Instantiate(plane);
    plane.Add<Rigidbody>().SetKinematic(true);
    plane.Add<BoxCollider>(Vec3{14, 2, 12}).SetTrigger(true);
    plane.SetLayer(Layer::IgnoreRaycast);
    AirplaneController& flight = plane.Add<AirplaneController>();
    flight.speedZ = kCruiseSpeed;
    flight.dropManager = manager;
    // A child of the plane, so the drop point travels and turns with it: 1.5 m below and 2 m
    // behind the origin, which is 138.5 m up at cruise height.
    manager.dropPoint = plane.AddChild("Hatch", {0, -1.5f, -2});
    return plane;
}

void AddBoundaries(Object& root) {
    const float length = 2 * kBoundary;
    const std::pair<Vec3, Vec3> walls[] = {{{kBoundary, 0, 0}, {10, 400, length}},
                                           {{-kBoundary, 0, 0}, {10, 400, length}},
                                           {{0, 0, kBoundary}, {length, 400, 10}},
                                           {{0, 0, -kBoundary}, {length, 400, 10}}};
    for (const auto& [at, size] : walls) {
        // The boxes are centred on the cruise height, so 400 m of wall reaches from -60 m to 340 m
        // and the plane meets it in the middle. At 1200 m long, neighbouring walls overlap at the
        // corners and leave no gap.
        Object& wall = root.AddChild("Boundary", at + Vec3{0, kCruiseHeight, 0});
        wall.SetTag("boundary");
        wall.SetLayer(Layer::IgnoreRaycast);
        wall.Add<BoxCollider>(size).SetTrigger(true);
    }
}

DropMovement& AddCrate(Object& root) {
    Object& crate = root.AddChild("AirDrop");
    DropMovement& movement = crate.Add<DropMovement>();
    Object& body = crate.AddChild("Box");
    // The body sits on the child and not on the crate's root, which holds DropMovement and
    // DropGlide; the balloon, the zone and the beacon hang below the body and move with it.
    body.Add<Rigidbody>().SetKinematic(true);
    body.Add<BoxCollider>(Vec3{1}, Vec3{0, 0.5f, 0});
    body.SetLayer(Layer::SmallDynamic);
    AddModel(body.AddChild("Crate"), ToMesh(RewardCrateShape()), MatteMaterial());
    Object& balloon = body.AddChild("Balloon", {0, 1, 0});
    AddModel(balloon, ToMesh(CrateBalloonShape()), GlossyMaterial());
    Object& zone = body.AddChild("Zone", {0, 0.5f, 0});
    zone.SetLayer(Layer::IgnoreRaycast);
    // Centred in the 1 m box, so it reaches 1.1 m beyond each face. It has its own child because
    // its layer differs from that of the solid box.
    zone.Add<SphereCollider>(kTouchRadius).SetTrigger(true);
    Object& beacon = body.AddChild("Beacon");
    AddModel(beacon, ToMesh(PickupHaloShape(Palette::Amber).Scale(2.5f)), LuminousMaterial());
    body.Add<DropBox>().particleSystem = beacon;
    movement.box = body;
    movement.balloon = balloon;
    movement.particle = beacon;
    crate.Add<DropGlide>().Ground = Layers::kScenery;
    return movement;
}

}  // namespace

void AddAirDrops(Scene& scene) {
    Object& root = scene.Add("PlaneDropManager");
    PlaneDropManager& manager = root.Add<PlaneDropManager>();
    // The table's second coordinate is the world's z: {-520, -120} at 90 degrees becomes a start
    // at (-520, 140, -120) that faces along +x.
    for (const auto& [at, heading] : kFlightLines)
        manager.spawnPoints.push_back(root.AddChild("Flight Line", {at.x, kCruiseHeight, at.y}, Yaw(heading)));
    for (const char* name : kDropPlaces) {
        const Place& place = PlaceNamed(name);
        manager.targetDropPoints.push_back(root.AddChild(std::string(name), place.Position));
    }
    manager.airplane = AddPlane(root, manager);
    AddBoundaries(root);
    manager.dropPrefab = AddCrate(root);
    // AddCrate knows nothing of the manager, so the box gets its link here. Both names must match
    // those that AddCrate gives, and the crate must exist by now.
    root.Find("AirDrop")->Find("Box")->Get<DropBox>()->manager = manager;
    // The panel may be hidden, hence the search among inactive objects too. It is linked only if
    // it exists before this call; without one the step is skipped.
    if (const Ref<DropRewardPanel> panel = Scenes::Find<DropRewardPanel>(Inactive::Include))
        panel->dropBox = manager.dropPrefab->box;
}

}  // namespace Content
