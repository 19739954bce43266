/*
 * Builds a helicopter and the templates it refers to: a controller, the parts with the moving
 * cabin door, the guns and a burnt-out wreck. BuildHelicopter sets up the flying body, its model,
 * sound, sensor and tail obstacle, then leaves the hull, boom and skids to AddStatus and the seat
 * and entry points to AddPoints. Most sizes are worked out from a single HelicopterStyle, so
 * colliders and points follow the model when the style changes.
 */
#include "content/art/kit/models.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/art/sound/sounds.h"
#include "content/art/vehicles/heavy/heavy_models.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/vehicle_damage.h"
#include "content/templates/vehicles/vehicle_guns.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigidbody.h"
#include "game/character/sensors/water_sensor.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/helicopter/helicopter_controller.h"
#include "game/vehicles/helicopter/helicopter_gun_controller.h"
#include "game/vehicles/helicopter/helicopter_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Content {
namespace {

struct HelicopterTuning {
    VehicleList Model;
    float Mass;  ///< Kilograms.
    float Health;
};

constexpr HelicopterTuning kTuning{VehicleList::Helicopter, 2200, 2500};
/// The cabin is shut once the pilot has stepped clear, before he has quite stood up.
constexpr float kGetOutSeconds = 2.2f;
// Layers of moving things are left out, so the roof of a car does not count as ground to the
// controller.
constexpr LayerMask kGround{Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
constexpr PhysicsMaterial kSkidMaterial{0.6f};

// Takes the first style in the list, which must not be empty; further styles would have no effect
// here.
const HelicopterStyle& Style() { return HelicopterStyles().front(); }

// Opens the door, holds it until closesAt and shuts it, with some rest before the clip ends.
// Getting out, it is open at 0.46 seconds, starts to close at 1.5 and is shut at 1.95 of 2.2. The
// keys must stay in order: opensAt plus the swing may not pass closesAt, nor closesAt plus the
// swing the end.
Clip CabinSwing(const char* name, float opensAt, float closesAt, float seconds) {
    constexpr float kSwingSeconds = 0.45f;
    const Vec3 open = kUp * HelicopterModel::kDoorOpenDegrees;
    return ClipBuilder(name, seconds)
        .Rotate("CabinDoor", {{0, kZero},
                              {opensAt, kZero},
                              {opensAt + kSwingSeconds, open, Easing::Out},
                              {closesAt, open},
                              {closesAt + kSwingSeconds, kZero, Easing::Smooth},
                              {seconds, kZero}});
}

Graph MakeCabinGraph() {
    const std::string entering = HelicopterSpecific::EnterAnimatorBool, trigger = HelicopterSpecific::OpenCabineTrigger;
    // The clip takes its length from the controller, so door and boarding end together. With the
    // times used below it has to be at least 2.25 seconds, or the door would start to close before
    // it is fully open.
    const float boarding = HelicopterController::EnterInAnimationLength;
    GraphBuilder graph("Helicopter Cabin");
    graph.Bools({entering}).Triggers({trigger});
    LayerBuilder& layer = graph.Layer("Door");
    layer.State("Shut", Clip(ClipBuilder("Shut", 1).Rotate("CabinDoor", {{0, kZero}, {1, kZero}})));
    layer.State("In", CabinSwing("CabinIn", 0.2f, boarding - 1.6f, boarding));
    layer.State("Out", CabinSwing("CabinOut", 0.01f, kGetOutSeconds - 0.7f, kGetOutSeconds));
    // One trigger starts both swings and the bool decides which, so the bool must be set by the
    // time the trigger fires.
    layer.FromAny().To("In").When(Is(trigger), Is(entering)).Fade(0);
    layer.FromAny().To("Out").When(Is(trigger), Not(entering)).Fade(0);
    layer.From("In", "Out").To("Shut").After(1).Fade(0);
    return graph.Build();
}

void BuildParts(Object& root) {
    static const Graph cabin = MakeCabinGraph();
    const HelicopterStyle& style = Style();
    // The clips turn a part named CabinDoor, so the door has to be below the object that carries
    // the Animator. The rest of the fuselage is not repeated here, as it stays on the helicopter
    // itself.
    AddHelicopterDoor(root, style);
    HelicopterSpecific& parts = root.Add<HelicopterSpecific>();
    parts.Name = kTuning.Model;
    parts.MaxLength = style.CabinLength + style.TailLength;
    parts.MaxHeight = style.Belly + style.CabinHeight + 0.6f;
    // StubWing is measured from the middle to one side, so the full width is twice that.
    parts.MaxWidth = 2 * style.StubWing;
    parts.DriverStatusPosition = parts.PlayerDriverStatusPosition = HelicopterSeat(style);
    parts.ArrowPosOffset = kUp * (parts.MaxHeight + 1);
    parts.CabinAnimator = root.Add<Animator>(cabin);
    parts.GetOutAnimationTime = kGetOutSeconds;
}

void BuildController(Object& root) {
    HelicopterController& controller = root.Add<HelicopterController>();
    controller.ConfigName = "Helicopter";
    controller.GroundLayerMask = kGround;
}

void BuildGuns(Object& root) {
    AddWorldSource(root);
    HelicopterGunController& guns = root.Add<HelicopterGunController>();
    guns.MinigunPrefab = VehicleGun(VehicleGunKind::Minigun);
    guns.LauncherPrefab = VehicleGun(VehicleGunKind::RocketPod);
}

/// Burnt out; its rotor flies off as a wreck's wheels do.
void BuildWreck(Object& root) {
    constexpr float kMass = 1400, kRotorMass = 40, kRotorSpeed = 6;  // Kilograms, metres a second.
    constexpr Color kSoot{0.25f, 0.22f, 0.2f};
    const HelicopterStyle& style = Style();
    root.SetLayer(Layer::BigDynamic);
    root.Add<Rigidbody>(kMass);
    root.Add<BoxCollider>(Vec3{style.CabinWidth, style.CabinHeight, style.CabinLength},
                          kUp * (style.Belly + style.CabinHeight / 2));
    const HelicopterModel model = AddHelicopterModel(root, style);
    AddHelicopterDoor(root, style);
    // Has to follow both the model and the door, since it tints the renderers present at this
    // moment. Hidden ones are included, so none shows its fresh paint if it is switched on later.
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) renderer->Tint = kSoot;

    DestroyedCar& wreck = root.Add<DestroyedCar>();
    // A force that acts for one physics step and gives the rotor its speed. If the step were 0.02
    // seconds, 40 * 6 / 0.02 would be 12000 newtons, and one step of that brings 40 kg to 6 m/s.
    wreck.WheelPushStrength = kRotorMass * kRotorSpeed / Time::kPhysicsStep;
    model.BigBlade->SetLayer(Layer::SmallDynamic);
    model.BigBlade->Add<BoxCollider>(Vec3{1.2f, 0.2f, 1.2f});
    // The rotor gets a body of its own so that it can part from the wreck, and it goes into the
    // list of wheels because those are what the wreck pushes away.
    wreck.LeftWheels.emplace_back(model.BigBlade->Add<Rigidbody>(kRotorMass));
}

void AddStatus(DrivableHelicopter& body, const HelicopterStyle& style) {
    Object& root = body.Host();
    Object& hull = root.AddChild("Status");
    BoxCollider& box = hull.Add<BoxCollider>(Vec3{style.CabinWidth, style.CabinHeight, style.CabinLength},
                                             Vec3{0, style.Belly + style.CabinHeight / 2, 0.1f});
    hull.Add<VehicleSource>().SourceCollider = box;
    Object& boom = root.AddChild("Tail Boom");
    const float boomLength = style.TailLength + 0.4f;
    // The front end lies 0.45 of the cabin's length behind the origin, and the box runs back from
    // there. With a cabin of 4 m and a boom of 5 m it would reach from -1.8 to -6.8, with its
    // centre at -4.3.
    BoxCollider& tail = boom.Add<BoxCollider>(
        Vec3{0.5f, 0.7f, boomLength},
        Vec3{0, style.Belly + style.CabinHeight - 0.25f, -style.CabinLength * 0.45f - boomLength / 2});

    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = kTuning.Health;
    status.HitEffect = HitEffectType::Sparks;
    status.NpcShootVectorOffset = box.Center();
    // The boom is a separate object without a VehicleSource, so it is tied to the helicopter's
    // status here.
    status.AdditionalColliders = {tail};
    status.SmokePoint = root.AddChild("Smoke Point", {0, style.Belly + style.CabinHeight + 0.2f, -0.9f});
    status.CarSmokes = EngineSmokes();
    status.DestroyReplace = Template::Define("Heron Wreck", BuildWreck);
    status.Explosion = Blast(BlastKind::VehicleWreck);

    // The skids it stands on; it has no wheels to swap them for.
    Object& skids = root.AddChild("Skids");
    // The boxes are 0.16 m high with their centres at 0.08 m, so their undersides lie level with
    // the origin, where the ground is when it is parked.
    for (const float side : {-1.0f, 1.0f}) {
        skids
            .Add<BoxCollider>(Vec3{0.16f, 0.16f, style.CabinLength * 0.95f},
                              Vec3{side * style.SkidSpread / 2, 0.08f, 0.05f})
            .Material = kSkidMaterial;
    }
}

void AddPoints(DrivableHelicopter& body, const HelicopterStyle& style) {
    constexpr float kJumpReach = 1.2f;  // Metres.
    Object& root = body.Host();
    // The hips' offset is taken from the seat to find where the pilot's origin belongs, so that
    // the seated pose puts his hips on it. The entry points share this one spot, since the cabin
    // has a single door.
    const Vec3 seat = HelicopterSeat(style), door = seat - FitOf(Seat::Copter).Hips;
    VehiclePointsContainer& points = body.VehiclePoints;
    points.CenterOfMass = root.AddChild("Centre of Mass", {0, style.Belly + 0.55f, 0.1f});
    points.DriverPosition = points.TrafficDriverPosition = root.AddChild("Seat", seat);
    // All on the pilot's side: the last is where one stands to pull a pilot out.
    for (int i = 0; i < 4; ++i) points.EnterFromPositions.emplace_back(root.AddChild("Enter Point", door));
    points.JumpOutPosition = root.AddChild("Jump Out Point", door + kLeft * kJumpReach);
}

void BuildHelicopter(Object& root) {
    const HelicopterStyle& style = Style();
    root.SetLayer(Layer::BigDynamic);
    Rigidbody& rigidbody = root.Add<Rigidbody>(kTuning.Mass);
    rigidbody.SetAngularDrag(1);
    rigidbody.SetInterpolated(true);

    DrivableHelicopter& body = root.Add<DrivableHelicopter>();
    body.VehicleControllerPrefab = Template::Define("Helicopter Controller", BuildController);
    // Get asks the template for a VehicleSpecific, so BuildParts must go on adding one.
    body.VehicleSpecificPrefab = Template::Define("Heron Parts", BuildParts).Get<VehicleSpecific>();
    body.GunController = Template::Define("Helicopter Guns", BuildGuns);
    body.MaxSpeed = 180;

    AudioSource& rotor =
        AddWorldSource(root.AddChild("Rotor Sound", {0, style.Belly + style.CabinHeight, 0}), SoundNamed("Rotor"));
    rotor.Loop = true;

    const HelicopterModel model = AddHelicopterModel(root, style);
    body.BigBlade = model.BigBlade;
    body.SmallBlade = model.SmallBlade;
    body.MinigunPoint = model.MinigunPoint;
    body.RocketsPoints = model.RocketPoints;
    body.SimpleModel = root.AddChild("Parked Model");
    // The parked model is nothing but the door. The parts bring a door that moves, so this one can
    // be hidden in exchange while the fuselage on the root stays as it is.
    AddHelicopterDoor(*body.SimpleModel, style);

    body.AdditionalObstacles = root.AddChild("Tail Obstacle");
    NavObstacle& tail = body.AdditionalObstacles->Add<NavObstacle>();
    tail.Size = {1, 2, style.TailLength};
    // Stands on the ground and is 2 m high, although the boom is higher up, so that paths lead
    // round the tail and not beneath it. It takes effect once something switches the object on.
    tail.Center = {0, 1, -style.CabinLength * 0.45f - style.TailLength / 2};
    body.AdditionalObstacles->SetActive(false);

    Object& sensor = root.AddChild("Water Sensor", kUp * (style.Belly + 0.3f));
    sensor.SetLayer(Layer::IgnoreRaycast);
    // The sphere reaches from 0.2 m below the belly to 0.8 m above it, so water counts when it
    // gets to the cabin and not when it wets the skids.
    sensor.Add<SphereCollider>(0.5f).SetTrigger(true);
    body.WaterSensor = sensor.Add<WaterSensor>();

    AddStatus(body, style);
    AddPoints(body, style);
}

const Registration kTemplates([] { HelicopterTemplate(); });

}  // namespace

Template HelicopterTemplate() {
    // Later calls get the template that is already defined, so the registration and other callers
    // share one and Define runs just the first time.
    if (const Template known = Template::Find("Heron Helicopter")) return known;
    return Template::Define("Heron Helicopter", BuildHelicopter);
}

}  // namespace Content
