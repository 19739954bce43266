/*
 * Turns a table with one row for each car into drivable templates and shop items. CarTemplate and
 * BuildCarAround look up the row by kind and hand it to BuildCar, which fits out the body's
 * object: parked model, water sensor, wheels, hull and entry points. The controller and the parts
 * with the swinging doors are templates of their own, to which the body holds references. Sizes
 * come from the CarStyle and handling from the row, so a new car needs both.
 */
#include "content/templates/vehicles/cars.h"

#include "content/art/kit/icons.h"
#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/art/sound/sounds.h"
#include "content/art/vehicles/cars/car_model.h"
#include "content/art/vehicles/cars/car_shapes.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/hud/mini_map.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/vehicles/vehicle_damage.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "engine/audio/audio_source.h"
#include "game/character/sensors/water_sensor.h"
#include "game/economy/items/vehicle_items.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/siren/police_siren.h"

namespace Content {
namespace {

struct CarTuning {
    CarKind Kind;
    VehicleList Model;   ///< Each model has its own; Steam, Skull, NimbusOver9K and HoneyBadger stand for none here.
    float Mass;          ///< Kilograms.
    float MaxSpeed;      ///< km/h.
    float Acceleration;  ///< Share of the full pull.
    float Health;
    // Passed on to CarSpecific beside the engine clips; it runs from -0.15 for the Muscle to 0.35
    // for the Microcar.
    float PitchOffset;
    // Becomes the body's Tuning flag. It is false where the livery or look is fixed, as for the
    // Taxi and the Police.
    bool IsRepainted;
    int ItemId;  ///< Saved games refer to it.
    // 0 keeps the car in the catalogue but hides it in the shop.
    int Price;
};

// clang-format off
constexpr CarTuning kCars[] = {
    {CarKind::Saloon,    VehicleList::Universal, 1400, 100, 0.60f, 1200,  0.05f, true, 401, 6000},
    {CarKind::Taxi,      VehicleList::Taxi,      1450, 100, 0.60f, 1200,  0.05f, false, 402, 7000},
    {CarKind::Hatchback, VehicleList::MamasCar,  1100,  90, 0.42f, 1000,  0.15f, true, 403, 4000},
    {CarKind::Sports,    VehicleList::Arancione, 1300, 150, 0.85f, 1000,  0.20f, true, 404, 30000},
    {CarKind::Pickup,    VehicleList::Jeep,      1800,  95, 0.72f, 1600, -0.05f, true, 405, 9000},
    {CarKind::Van,       VehicleList::Van,       2000,  85, 0.70f, 1600, -0.10f, true, 406, 8000},
    {CarKind::Police,    VehicleList::Police,    1500, 125, 0.80f, 1500,  0.10f, false, 407, 0},
    {CarKind::Ambulance, VehicleList::Ambulance, 2100,  95, 0.82f, 1800, -0.10f, false, 408, 0},
    {CarKind::GrandTourer, VehicleList::F80Guard, 1600, 160, 0.85f, 1300,  0.10f, true, 409, 38000},
    {CarKind::Roadster,  VehicleList::Pregunta,  1100, 140, 0.80f,  900,  0.25f, true, 410, 24000},
    {CarKind::Estate,    VehicleList::Alpine,    1500, 105, 0.60f, 1300,  0.00f, true, 411, 7500},
    {CarKind::Muscle,    VehicleList::SteelSnake, 1700, 150, 0.90f, 1400, -0.15f, true, 412, 27000},
    {CarKind::Supercar,  VehicleList::ZBird,     1350, 170, 1.00f, 1000,  0.30f, true, 413, 55000},
    {CarKind::Coupe,     VehicleList::SkyRay,    1250, 130, 0.75f, 1100,  0.15f, true, 414, 15000},
    {CarKind::Offroader, VehicleList::Cervo,     2000, 110, 0.75f, 1800, -0.10f, true, 415, 18000},
    {CarKind::Limousine, VehicleList::Longcarr,  2200, 110, 0.95f, 1700, -0.05f, false, 416, 42000},
    {CarKind::Microcar,  VehicleList::Hammster,   800,  80, 0.45f,  800,  0.35f, true, 417, 2500},
    {CarKind::Interceptor, VehicleList::RateSpacer, 1500, 140, 0.85f, 1200, 0.15f, false, 430, 0},
};
// clang-format on

constexpr Color kPaints[] = {Palette::Blue,  Palette::Red,   Palette::Teal,  Palette::Coral,
                             Palette::Cream, Palette::Green, Palette::Orange};
// The hull box starts at this height and the substrate box fills the gap below, so both change
// with it.
constexpr float kClearance = 0.36f;          ///< Metres under the solid body: enough for kerbs and the feet of ramps.
constexpr float kCentreOfMassHeight = 0.4f;  ///< Metres; low, so that it slides before it rolls.
constexpr float kDrag = 0.09f;               ///< Share of its speed that it loses a second.
constexpr PhysicsMaterial kHullMaterial{0.15f};  ///< It glances off walls.
constexpr float kGetInSeconds = 1.9f, kGetOutSeconds = 1.5f;

// Opens the door, holds it and shuts it again by the end of the clip. Getting in, with opensAt
// 0.25 and 1.9 seconds, it is open at 0.6, starts to close at 1.55 and is shut at 1.9. The keys
// must stay in order, so the clip has to last at least opensAt plus twice the swing.
Clip DoorSwing(const std::string& door, float degrees, float opensAt, float seconds) {
    constexpr float kSwingSeconds = 0.35f;
    return ClipBuilder(door + "Swing", seconds)
        .Rotate(door, {{0, kZero},
                       {opensAt, kZero},
                       {opensAt + kSwingSeconds, kUp * degrees, Easing::Out},
                       {seconds - kSwingSeconds, kUp * degrees},
                       {seconds, kZero}});
}

// Each door has a layer and a trigger of its own, so one can swing while the other stays shut. The
// bool is shared and chooses between the clip for getting in and the one for getting out, so it
// must be set by the time a trigger fires.
Graph MakeDoorGraph() {
    // Getting out opens the door almost from the start; the time is just above 0 so that this key
    // does not fall on the clip's first one.
    constexpr float kReachSeconds = 0.25f, kAtOnce = 0.01f;
    constexpr struct {
        const char *door, *trigger;
        float degrees;
    } kDoors[] = {{"LeftDoor", CarSpecific::LeftDoorOpenTrigger, CarModel::kDoorOpenDegrees},
                  {"RightDoor", CarSpecific::RightDoorOpenTrigger, -CarModel::kDoorOpenDegrees}};
    const std::string entering = CarSpecific::EnterInCarAnimatorBool;

    GraphBuilder graph("Car Doors");
    graph.Bools({entering});
    for (const auto& [door, trigger, degrees] : kDoors) {
        graph.Triggers({trigger});
        LayerBuilder& layer = graph.Layer(door);
        layer.State("Shut", Clip(ClipBuilder("Shut", 1).Rotate(door, {{0, kZero}, {1, kZero}})));
        layer.State("In", DoorSwing(door, degrees, kReachSeconds, kGetInSeconds));
        layer.State("Out", DoorSwing(door, degrees, kAtOnce, kGetOutSeconds));
        layer.FromAny().To("In").When(Is(trigger), Is(entering)).Fade(0);
        layer.FromAny().To("Out").When(Is(trigger), Not(entering)).Fade(0);
        // Both swings end with the door at zero rotation, which is how Shut holds it, so the cut
        // without a fade does not show.
        layer.From("In", "Out").To("Shut").After(1).Fade(0);
    }
    return graph.Build();
}

/// The wheels that show are the body's, since they follow its colliders.
CarModel AddWheellessModel(Object& parent, const CarStyle& style) {
    CarModel model = AddCarModel(parent, style);
    for (const Ref<Object>& wheel : model.Wheels) wheel->SetActive(false);
    return model;
}

// Both the parts and the body's own VehicleSound take this list, so a change here keeps the two
// alike. The three clips are repeated to fill seven places.
std::vector<AudioClip> EngineClips() {
    const AudioClip low = SoundNamed("EngineLowGear"), middle = SoundNamed("EngineMiddleGear"),
                    high = SoundNamed("EngineHighGear");
    return {low, low, middle, high, middle, high, middle};
}

void BuildParts(Object& root, const CarTuning& car) {
    // One graph serves all the cars, since it finds the doors by name. A car model must therefore
    // have parts called LeftDoor and RightDoor below the object that carries the Animator.
    static const Graph doors = MakeDoorGraph();
    const CarStyle& style = StyleOf(car.Kind);
    const CarModel model = AddWheellessModel(root, style);
    CarSpecific& parts = root.Add<CarSpecific>();
    parts.Name = car.Model;
    parts.MaxLength = style.Length, parts.MaxHeight = style.Height, parts.MaxWidth = style.Width;
    parts.DriverStatusPosition = parts.PlayerDriverStatusPosition = style.Seat();
    parts.ArrowPosOffset = kUp * (style.Height + 1);
    parts.CarAnimator = root.Add<Animator>(doors);
    parts.GetOutAnimationTime = kGetOutSeconds;
    parts.Taillights = model.BrakeLights;
    parts.BodyRenderers = model.Painted;
    parts.PitchOffset = car.PitchOffset;
    parts.EngineSounds = EngineClips();
    parts.GearShiftSound = SoundNamed("GearShift");
    parts.BrakeSound = SoundNamed("Brake");
}

void BuildController(Object& root) {
    CarController& controller = root.Add<CarController>();
    controller.EngineAudioSource = AddWorldSource(root.AddChild("Engine"));
    controller.EngineAudioSource->Loop = true;
    controller.BrakeAudioSource = AddWorldSource(root.AddChild("Brakes"));
    controller.standartFrictionMaterial = kHullMaterial;
    controller.ScratchParticles = ScratchSparks();
}

// The wheel colliders hang from an object that starts switched off, so a parked car stands on the
// substrate box instead. The visible wheels hang from the root, not from that object, and so stay
// in sight while it is off.
void AddWheels(DrivableCar& body, const CarStyle& style) {
    // The rear grips better, so that a corner taken too fast runs wide instead of spinning.
    constexpr TyreGrip kFrontGrip{1.7f, 1.55f}, kRearGrip{2.4f, 2.2f};
    constexpr float kRearStiffness = 24;

    Object& root = body.Host();
    SteeringWheels& steering = root.Add<SteeringWheels>();
    body.Wheels = root.AddChild("Wheels");
    body.Wheels->SetActive(false);
    for (const Vec3& place : style.WheelPlaces()) {
        Object& mount = body.Wheels->AddChild("Wheel");
        WheelCollider& wheel = mount.Add<WheelCollider>(style.WheelRadius);
        // Lifts the mount by as much as the suspension is extended at rest, so that the resting
        // wheel comes down to its place in the style. With an extension of 0.5 and a distance of
        // 0.2 m the lift would be 0.1 m. The collider is added first because the lift is worked
        // out from its own values.
        mount.SetLocalPosition(place + kUp * (wheel.RestExtension * wheel.SuspensionDistance));
        // The front wheels lie ahead of the origin, and they alone are handed to the steering. The
        // style must keep its axles on either side of z = 0 for this test to hold.
        if (place.z > 0) {
            wheel.SidewaysGrip = kFrontGrip;
            steering.Wheels.emplace_back(wheel);
        } else {
            wheel.SidewaysGrip = kRearGrip;
            wheel.CorneringStiffness = kRearStiffness;
        }
        Object& model = root.AddChild("Wheel Model", place);
        AddModel(model, CarWheelMesh(style, place.x < 0));
        mount.Add<SimpleWheelController>().WheelModel = model;
    }

    body.VehicleSubstrateColider = root.AddChild("Substrate");
    // Fills the space from the ground up to kClearance, between the two axles, and so meets the
    // underside of the hull box.
    body.VehicleSubstrateColider->Add<BoxCollider>(Vec3{style.Width, kClearance, style.FrontAxle - style.RearAxle},
                                                   Vec3{0, kClearance / 2, (style.FrontAxle + style.RearAxle) / 2});
}

void AddStatus(Object& root, const CarStyle& style, float health) {
    Object& hull = root.AddChild("Status");
    // Reaches from kClearance to the roof. For a car 1.5 m high the box is 1.14 m tall with its
    // centre at 0.93 m, so it spans 0.36 to 1.5 m and leaves kerbs and ramps free to pass below.
    BoxCollider& box = hull.Add<BoxCollider>(Vec3{style.Width, style.Height - kClearance, style.Length},
                                             kUp * ((style.Height + kClearance) / 2));
    box.Material = kHullMaterial;
    hull.Add<VehicleSource>().SourceCollider = box;

    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = health;
    status.HitEffect = HitEffectType::Sparks;
    // The status object has its origin at ground level, so the offset raises the point aimed at to
    // the middle of the hull.
    status.NpcShootVectorOffset = box.Center();
    status.SmokePoint = root.AddChild("Smoke Point", {0, style.Nose, style.FrontAxle});
    status.CarSmokes = EngineSmokes();
    status.DestroyReplace = CarWreck(style);
    status.Explosion = Blast(BlastKind::VehicleWreck);
}

void AddPoints(DrivableCar& body, const CarStyle& style) {
    constexpr float kJumpReach = 0.8f;  // Metres.
    Object& root = body.Host();
    // Taking the hips' offset from the seat gives the spot for the person's origin, so that in the
    // seated pose the hips land on the seat. The right side is the same spot mirrored in x.
    const Vec3 left = style.Seat() - FitOf(Seat::Car).Hips, right{-left.x, left.y, left.z};
    VehiclePointsContainer& points = body.VehiclePoints;
    points.CenterOfMass =
        root.AddChild("Centre of Mass", {0, kCentreOfMassHeight, (style.FrontAxle + style.RearAxle) / 2});
    points.DriverPosition = points.TrafficDriverPosition = root.AddChild("Seat", style.Seat());
    // The last is where one stands to pull a driver out.
    for (const Vec3& place : {left, right, right, left})
        points.EnterFromPositions.emplace_back(root.AddChild("Enter Point", place));
    // Set farther out than the entry point, so that whoever leaps from a moving car lands clear of
    // its side.
    points.JumpOutPosition = root.AddChild("Jump Out Point", left + kLeft * kJumpReach);
}

/// Flashes the parked model's roof lamps, which are what shows while the traffic drives it.
void AddSiren(Object& root, const CarModel& model) {
    PoliceSiren& siren = root.Add<PoliceSiren>();
    // The lamps are fetched with at(), which throws if there are fewer than two, so call this just
    // for a kind whose model has a pair of them.
    siren.RedLight = model.Beacons.at(0);
    siren.BlueLight = model.Beacons.at(1);
    siren.RedMark = root.AddChild("Red Mark");
    AddMapMark(*siren.RedMark, MapIcon::PoliceRed);
    siren.BlueMark = root.AddChild("Blue Mark");
    AddMapMark(*siren.BlueMark, MapIcon::PoliceBlue);
    siren.SirenAudioSource = AddWorldSource(root.AddChild("Siren"));
    siren.SirenAudioSource->Loop = true;
    siren.SirenSound = SoundNamed("Siren");
}

// Takes for granted that the kind has a row: the result of the search is dereferenced unchecked,
// so add the row to kCars before using a new kind.
const CarTuning& TuningOf(CarKind kind) { return *std::ranges::find(kCars, kind, &CarTuning::Kind); }

// Expects the DrivableCar to be on its object already and adds the rest to that object. That lets
// CarTemplate start from a plain car and BuildCarAround from a body that is more than one.
void BuildCar(DrivableCar& body, const CarTuning& car) {
    const CarStyle& style = StyleOf(car.Kind);
    Object& root = body.Host();
    root.SetLayer(Layer::BigDynamic);
    Rigidbody& rigidbody = root.Add<Rigidbody>(car.Mass);
    rigidbody.SetDrag(kDrag);
    rigidbody.SetAngularDrag(1);
    rigidbody.SetInterpolated(true);

    body.MaxSpeed = car.MaxSpeed;
    body.Acceleration = car.Acceleration;
    body.VehicleControllerPrefab = Template::Define("Car Controller", BuildController);
    // The reference leads to the row in kCars, which lives as long as the program, so the builder
    // can run long after this call has returned. BuildParts has to add a VehicleSpecific of some
    // sort, because Get asks the template for one.
    body.VehicleSpecificPrefab = Template::Define(std::string(style.Name) + " Parts", [&car](Object& parts) {
                                     BuildParts(parts, car);
                                 }).Get<VehicleSpecific>();
    body.SoundsPrefab = root.Add<VehicleSound>();
    body.SoundsPrefab->EngineSounds = EngineClips();

    // The parked look is kept under one object, so it can be shown or hidden as a whole, apart
    // from the colliders and wheels on the root.
    body.SimpleModel = root.AddChild("Parked Model");
    const CarModel parked = AddWheellessModel(*body.SimpleModel, style);
    body.BodyRenderers = parked.Painted;
    // Comes after the parked model because it needs that model's lamps. The Interceptor is a kind
    // of its own and gets no siren here.
    if (car.Kind == CarKind::Police) AddSiren(root, parked);
    body.Tuning = car.IsRepainted;
    // The paints are filled in for each kind, even one that is not repainted; the Tuning flag
    // tells them apart.
    for (const Color paint : kPaints) body.BodyMaterials.push_back(CarPaint(paint));

    Object& sensor = root.AddChild("Water Sensor", kUp * kCentreOfMassHeight);
    sensor.SetLayer(Layer::IgnoreRaycast);
    // With its radius equal to its height the sphere just touches the ground and reaches up to 0.8
    // m. It is a trigger on a layer that rays ignore, so it neither bears weight nor stops a ray.
    sensor.Add<SphereCollider>(kCentreOfMassHeight).SetTrigger(true);
    body.WaterSensor = sensor.Add<WaterSensor>();

    AddWheels(body, style);
    AddStatus(root, style, car.Health);
    AddPoints(body, style);
}

const Registration kTemplates([] {
    for (const CarTuning& car : kCars) CarTemplate(car.Kind);
});

}  // namespace

void AddCarItems(Object& catalogue) {
    // The list shows them together: they are painted at once, and go with the items.
    TextureBatch pictures;
    // Follows the order of the table, so moving a row moves the item in the catalogue. The ID is
    // stored in the row and does not depend on that order.
    for (const CarTuning& car : kCars) {
        GameItemVehicle& item = catalogue.AddChild(StyleOf(car.Kind).Name).Add<GameItemVehicle>();
        item.ID = car.ItemId;
        item.Type = ItemsTypes::Vehicle;
        item.VehiclePrefab = CarTemplate(car.Kind);
        item.ShopVariables.Name = StyleOf(car.Kind).Name;
        item.ShopVariables.price = car.Price;
        item.ShopVariables.HideInShop = car.Price == 0;
        // From the front left and a little above, in the first of its paints.
        item.ShopVariables.ItemIcon =
            ShapeIcon(fmt::format("Icon {}", StyleOf(car.Kind).Name), CarShape(car.Kind, kPaints[0]),
                      Euler(-16, 0, 0) * Yaw(180 + 52), &pictures);
    }
}

// As with TuningOf, the kind must have a row in the table.
int CarItemId(CarKind kind) { return std::ranges::find(kCars, kind, &CarTuning::Kind)->ItemId; }

Template CarTemplate(CarKind kind) {
    const CarTuning& car = TuningOf(kind);
    return Template::Define(std::string(StyleOf(kind).Name) + " Car",
                            [&car](Object& root) { BuildCar(root.Add<DrivableCar>(), car); });
}

void BuildCarAround(DrivableCar& body, CarKind kind) { BuildCar(body, TuningOf(kind)); }

}  // namespace Content
