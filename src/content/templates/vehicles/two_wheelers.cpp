/*
 * Builds the bicycle and the motorcycles from one tuning table and their styles.
 * TwoWheelerTemplate picks a builder by kind; both builders call AddTwoWheeler for the body,
 * controller and part set, add their own model, and end with FinishTwoWheeler for what they share.
 * A motorcycle has a simple parked model on the body and a second model in its part set, with the
 * rider's arm poses worked out for steering. The bicycle wears its model and a rider's skeleton on
 * the body itself, moved by an animator. Rows and styles are captured by reference and must
 * outlive the templates.
 */
#include "content/templates/vehicles/two_wheelers.h"

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/people/motion/pose_clip.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/art/people/skeleton.h"
#include "content/art/sound/sounds.h"
#include "content/art/vehicles/cars/car_model.h"
#include "content/art/vehicles/two_wheelers/bicycle_rider.h"
#include "content/art/vehicles/two_wheelers/two_wheeler_model.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/vehicles/vehicle_damage.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/character/sensors/water_sensor.h"
#include "game/vehicles/bikes/bike_controller.h"
#include "game/vehicles/bikes/bike_trigger.h"
#include "game/vehicles/bikes/drivable_bike.h"
#include "game/vehicles/bikes/drivable_motorcycle.h"
#include "game/vehicles/bikes/motorcycle_controller.h"
#include "game/vehicles/bikes/motorcycle_specific.h"
#include "game/vehicles/cars/drivable_car.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/destroyed_car.h"

namespace Content {
namespace {

// Rows are filled by position, and TwoWheelerTemplate expects one for each kind it is asked for.
struct TwoWheelerTuning {
    TwoWheelerKind Kind;
    VehicleList Model;
    float MaxSpeed;      ///< km/h.
    float Acceleration;  ///< Share of the full pull.
    float Health;
    // Read only by BuildMotorcycleParts; the bicycle's value has no effect.
    float PitchOffset;
};

// clang-format off
constexpr TwoWheelerTuning kTwoWheelers[] = {
    {TwoWheelerKind::Bicycle,  VehicleList::Bike,          60, 1,     800,  0},
    {TwoWheelerKind::Crosser,  VehicleList::MotoCrosser,  130, 1,     900,  0.15f},
    {TwoWheelerKind::Roadster, VehicleList::ShadowFighter, 160, 1.2f, 1000, -0.05f},
};
// clang-format on

constexpr Color kPaints[] = {Palette::Red,  Palette::Teal, Palette::Orange,
                             Palette::Navy, Palette::Lime, Palette::Yellow};
// Used for the bicycle as well as the motorcycles; the wrecks have a lighter mass of their own.
constexpr float kMass = 500;                 ///< Kilograms, as its controller wants it.
constexpr float kCentreOfMassHeight = 0.5f;  ///< Metres.
constexpr float kDrag = 0.12f;
constexpr PhysicsMaterial kFrameMaterial{0.2f};
constexpr float kGetInSeconds = 1.9f;
constexpr float kStandWidth = 0.6f;  ///< Metres of the box it rests on while parked, as if on its stand.
constexpr Vec3 kGripAngles{20, 0, 80};

// Reflects a point to the other side of the vehicle. Styles give the right grip, and the left one
// is found through this.
Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }

std::vector<AudioClip> MotorcycleEngineClips() {
    const AudioClip low = SoundNamed("MotorcycleLowGear"), middle = SoundNamed("MotorcycleMiddleGear"),
                    high = SoundNamed("MotorcycleHighGear");
    // Seven entries from three recordings: places 0 and 1 are low, 2 and 3 middle, 4 to 6 high.
    // The order is the meaning, so keep the list sorted from low to high.
    return {low, low, middle, middle, high, high, high};
}

/// The rider's arm, fore-arm, spine and chest, as the seated pose has them with the bars turned by `steer`.
struct ArmRig {
    Vec3 LeftArm, LeftForeArm, RightArm, RightForeArm, Spine2;
};

// Works out the rider's arms for one position of the bars. `steer` is -1, 0 or 1 and `lock` the
// full angle in degrees, so 1 with a lock of 40 turns the bars by 40. Both grips are swung round
// the steering axis, the arms are made to reach them, and the solved pose is read back as Euler
// angles.
ArmRig ArmsAt(const TwoWheelerStyle& style, float steer, float lock) {
    const Vec3 head = style.SteeringHead();
    const auto turned = [&](Vec3 grip) {
        // The grip is taken relative to the steering head, turned there and put back; otherwise it
        // would swing round the vehicle's origin. Taking off the hips last gives a point relative
        // to the rider's seat, as the pose wants it.
        return head + AngleAxis(steer * lock, -style.SteeringAxis()) * (grip - head) - style.Hips;
    };
    // The left grip is mirrored before it is turned, not after: mirroring a turned right grip
    // would swing both hands forward together, as if the bars bent.
    const Vec3 left = turned(Mirrored(style.Grip)), right = turned(style.Grip);
    // An arm's target is given as if for the right side, so the left one is mirrored back: a left
    // grip at x = -0.3 goes in as 0.3.
    BodyPose pose = SeatedPose(Seat::Motorbike)
                        .Arms(Holding(Mirrored(left), kGripAngles).Flared(10), Holding(right, kGripAngles).Flared(10));
    // The rider bends a little lower into either turn, so one turned pose serves both.
    if (steer != 0) pose = pose.Chest({FitOf(Seat::Motorbike).Lean * 0.4f + 14, 0, 0});
    SolvedPose solved = pose.Solve();
    using enum HumanBone;
    // The order must match the fields of ArmRig, which are filled by position.
    return {EulerAngles(solved[LeftArm]), EulerAngles(solved[LeftForeArm]), EulerAngles(solved[RightArm]),
            EulerAngles(solved[RightForeArm]), EulerAngles(solved[Spine2])};
}

// Gives the hands controller the arm angles for full left, middle and full right, so that it has
// poses to go between while steering. It reads HelmAngle from the part set, which must be set
// before the call.
void AddHandsController(Object& root, MotorcycleSpecific& parts, const TwoWheelerModel& model,
                        const TwoWheelerStyle& style) {
    MotorcicleHandsPositionController& hands = root.Add<MotorcicleHandsPositionController>();
    hands.SteeringWheel = model.Handlebar;
    hands.ZeroSteeringAngle = 0;
    // The handlebar turns about its own z, which points down the fork.
    hands.MaxSteeringAngle = parts.HelmAngle;
    hands.leftIkPoint = model.LeftGrip;
    hands.rightIkPoint = model.RightGrip;
    // HelmAngle is negative because of the handlebar's axis. ArmsAt has its own sign for the axis,
    // so it gets the bare size, 40 and not -40.
    const float lock = std::abs(parts.HelmAngle);
    const ArmRig left = ArmsAt(style, -1, lock), middle = ArmsAt(style, 0, lock), right = ArmsAt(style, 1, lock);
    const auto states = [](BoneHandler& bone, Vec3 l, Vec3 m, Vec3 r) {
        bone.TurnLeftState.rotation = l, bone.MiddleState.rotation = m, bone.TurnRightState.rotation = r;
    };
    states(hands.LeftArm.Upperarm, left.LeftArm, middle.LeftArm, right.LeftArm);
    states(hands.LeftArm.Forearm, left.LeftForeArm, middle.LeftForeArm, right.LeftForeArm);
    states(hands.RightArm.Upperarm, left.RightArm, middle.RightArm, right.RightArm);
    states(hands.RightArm.Forearm, left.RightForeArm, middle.RightForeArm, right.RightForeArm);
    hands.spine.zeroChestPosition = middle.Spine2;
    // The right turn's chest stands for both sides, since ArmsAt bends it equally for either; the
    // left turn's Spine2 is left unused.
    hands.spine.maxChestPosition = right.Spine2;
    parts.HandsController = hands;
}

/// A seated skeleton, for the vehicle's drivers to take after.
Ref<Object> AddSeatedSkeleton(Object& parent, const BodyPose& pose) {
    // The bones go under a new child, so the caller can switch the whole figure off through the
    // returned object.
    Object& figure = parent.AddChild("Seated Skeleton");
    const Skeleton skeleton = BuildSkeleton(figure);
    ApplyPose(pose, skeleton);
    return figure;
}

void BuildMotorcycleParts(Object& root, const TwoWheelerTuning& tuning) {
    const TwoWheelerStyle& style = StyleOf(tuning.Kind);
    // This model belongs to the part set and has the handlebar and grips that steering needs. It
    // is separate from the parked model that BuildMotorcycle hangs on the body.
    const TwoWheelerModel model = AddTwoWheelerModel(root, style);
    MotorcycleSpecific& parts = root.Add<MotorcycleSpecific>();
    parts.Name = tuning.Model;
    parts.MaxLength = style.Length(), parts.MaxHeight = style.Height(), parts.MaxWidth = style.Width();
    parts.HasRadio = false;
    parts.DriverStatusPosition = parts.PlayerDriverStatusPosition = style.Hips + kUp * 0.3f;
    parts.ArrowPosOffset = kUp * (style.Height() + 1);
    parts.Helm = model.Handlebar;
    // Negative, since the handlebar's z points down the fork: a right turn is a negative roll about it.
    parts.HelmAngle = -40;
    parts.FrontWheelPoint = root.AddChild("Front Wheel Point", style.FrontHub());
    parts.MaxLeanAngle = 35;
    parts.GetOutAnimationTime = kGetInSeconds;
    parts.Taillights = model.BrakeLights;
    parts.BodyRenderers = model.Painted;
    parts.PitchOffset = tuning.PitchOffset;
    parts.EngineSounds = MotorcycleEngineClips();
    parts.GearShiftSound = SoundNamed("GearShift");
    parts.BrakeSound = SoundNamed("Brake");
    parts.Skeleton = AddSeatedSkeleton(root, SeatedPose(Seat::Motorbike).Nudged(style.Hips));
    // The figure is only there to be copied from, so it stays inactive.
    parts.Skeleton->SetActive(false);
    // Comes last, as it needs HelmAngle and the model's grips.
    AddHandsController(root, parts, model, style);
}

void BuildMotorcycleController(Object& root) {
    MotorcycleController& controller = root.Add<MotorcycleController>();
    controller.VehicleType = VehicleType::Motorbike;
    controller.ConfigName = "Bike";
    controller.EngineAudioSource = AddWorldSource(root.AddChild("Engine"));
    controller.EngineAudioSource->Loop = true;
    controller.BrakeAudioSource = AddWorldSource(root.AddChild("Brakes"));
    controller.standartFrictionMaterial = kFrameMaterial;
    controller.ScratchParticles = ScratchSparks();
}

void BuildBikeController(Object& root) {
    BikeController& controller = root.Add<BikeController>();
    controller.VehicleType = VehicleType::Bicycle;
    // The same camera and control set as the motorcycles' controller uses, so a change to it
    // affects both.
    controller.ConfigName = "Bike";
    controller.AnimatorController = root.Add<BikeAnimatorController>();
    controller.EngineAudioSource = AddWorldSource(root.AddChild("Chain"));
    controller.EngineAudioSource->Loop = true;
    controller.PedalSound = SoundNamed("Pedalling");
}

// Measurements only: the bicycle's model is on the body, so unlike a motorcycle's part set this
// one draws nothing.
void BuildBicycleParts(Object& root, const TwoWheelerTuning& tuning) {
    const TwoWheelerStyle& style = StyleOf(tuning.Kind);
    VehicleSpecific& parts = root.Add<VehicleSpecific>();
    parts.Name = tuning.Model;
    parts.MaxLength = style.Length(), parts.MaxHeight = style.Height(), parts.MaxWidth = style.Width();
    parts.HasRadio = false;
    parts.DriverStatusPosition = parts.PlayerDriverStatusPosition = style.Hips + kUp * 0.3f;
    parts.ArrowPosOffset = kUp * (style.Height() + 1);
}

void BuildWreck(Object& root, const TwoWheelerStyle& style) {
    constexpr float kWreckMass = 200, kWheelMass = 10;
    constexpr float kWheelSpeed = 4;  // Metres a second.
    constexpr Color kSoot{0.25f, 0.22f, 0.2f};
    root.SetLayer(Layer::BigDynamic);
    root.Add<Rigidbody>(kWreckMass);
    // Fills the frame from the height of the axles to the hips, and from axle to axle. With hips
    // at 0.8 and a radius of 0.3 it is 0.5 high and centred at 0.55.
    root.Add<BoxCollider>(Vec3{0.3f, style.Hips.y - style.WheelRadius, style.FrontAxle - style.RearAxle},
                          Vec3{0, (style.Hips.y + style.WheelRadius) / 2, (style.FrontAxle + style.RearAxle) / 2});
    AddTwoWheelerModel(root, style, Palette::Charcoal);
    // Runs before the loose wheels are added, which is why those are tinted separately below.
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) renderer->Tint = kSoot;
    DestroyedCar& wreck = root.Add<DestroyedCar>();
    // The force that brings one wheel to 4 m/s in a single physics step: 10 × 4 = 40 kg m/s, or
    // 2000 newtons if the step were 0.02 s.
    wreck.WheelPushStrength = kWheelMass * kWheelSpeed / Time::kPhysicsStep;
    for (const bool front : {true, false}) {
        Object& wheel = root.AddChild("Wheel", front ? style.FrontHub() : style.RearHub());
        AddModel(wheel, TwoWheelerWheelMesh(style, front)).Tint = kSoot;
        wheel.SetLayer(Layer::SmallDynamic);
        // A box and not a round shape, a little smaller than the wheel: a radius of 0.3 gives
        // sides of 0.51 against a diameter of 0.6.
        wheel.Add<BoxCollider>(Vec3{style.TyreWidth + 0.02f, 1.7f * style.WheelRadius, 1.7f * style.WheelRadius});
        (front ? wreck.LeftWheels : wreck.RightWheels).emplace_back(wheel.Add<Rigidbody>(kWheelMass));
    }
}

void AddWheels(DrivableVehicle& body, const TwoWheelerStyle& style) {
    // The rear grips better, so that full lock at speed runs wide instead of spinning round.
    constexpr TyreGrip kFrontGrip{1.6f, 1.4f}, kRearGrip{2.4f, 2.2f};
    constexpr float kRearStiffness = 24;
    Object& root = body.Host();
    SteeringWheels& steering = root.Add<SteeringWheels>();
    body.Wheels = root.AddChild("Wheels");
    // Starts inactive, so a parked vehicle rests on the stand box below. The colliders do nothing
    // until this parent is switched on.
    body.Wheels->SetActive(false);
    for (const bool front : {true, false}) {
        const Vec3 place = front ? style.FrontHub() : style.RearHub();
        Object& mount = body.Wheels->AddChild(front ? "Front Wheel" : "Rear Wheel");
        WheelCollider& wheel = mount.Add<WheelCollider>(style.WheelRadius);
        wheel.SuspensionDistance = 0.2f;
        wheel.SidewaysGrip = front ? kFrontGrip : kRearGrip;
        // The front wheel keeps the default stiffness.
        if (!front) wheel.CorneringStiffness = kRearStiffness;
        // Nearly level with the centre of mass, so that grip does not tip it over.
        wheel.Leverage = 0.05f;
        // Raised by the suspension's travel at rest, so the wheel itself hangs at its hub. A
        // RestExtension of 0.5 would mean 0.5 × 0.2 = 0.1 m.
        mount.SetLocalPosition(place + kUp * (wheel.RestExtension * wheel.SuspensionDistance));
        if (front) steering.Wheels.emplace_back(wheel);
        // The drawn wheel is a child of the root and not of the inactive Wheels object, so it can
        // still be seen while the vehicle is parked.
        Object& model = root.AddChild(front ? "Front Wheel Model" : "Rear Wheel Model", place);
        AddModel(model, TwoWheelerWheelMesh(style, front));
        SimpleWheelController& controller = mount.Add<SimpleWheelController>();
        controller.WheelModel = model;
        controller.IsBikeWheel = true;
        controller.WheelPoint = root.AddChild(front ? "Front Hub" : "Rear Hub", place);
    }
    body.VehicleSubstrateColider = root.AddChild("Stand");
    // From the ground up to the axles, and half a wheel radius past each axle: axles at 0.7 and
    // -0.7 with a radius of 0.3 give a length of 1.7.
    body.VehicleSubstrateColider->Add<BoxCollider>(
        Vec3{kStandWidth, style.WheelRadius, style.FrontAxle - style.RearAxle + style.WheelRadius},
        Vec3{0, style.WheelRadius / 2, (style.FrontAxle + style.RearAxle) / 2});
}

void AddStatus(Object& root, const TwoWheelerStyle& style, const TwoWheelerTuning& tuning) {
    Object& hull = root.AddChild("Status");
    // The box starts just below the axles, clear of the ground. With a radius of 0.3 and hips at
    // 0.8 it spans 0.27 to 0.8 and is centred at 0.535.
    const float bottom = style.WheelRadius * 0.9f, top = style.Hips.y;
    BoxCollider& box = hull.Add<BoxCollider>(Vec3{0.4f, top - bottom, style.Length() * 0.9f},
                                             Vec3{0, (top + bottom) / 2, (style.FrontAxle + style.RearAxle) / 2});
    box.Material = kFrameMaterial;
    hull.Add<VehicleSource>().SourceCollider = box;

    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = tuning.Health;
    status.HitEffect = HitEffectType::Sparks;
    status.NpcShootVectorOffset = box.Center();
    // Without an engine there is nothing to smoke, so both the point and the effect stay unset.
    if (style.HasEngine) {
        status.SmokePoint = root.AddChild("Smoke Point", {0, style.Hips.y - 0.3f, style.Hips.z + 0.3f});
        status.CarSmokes = EngineSmokes();
    }
    // The builder keeps a reference to the style, so StyleOf must return one that lives as long as
    // the template.
    status.DestroyReplace =
        Template::Define(std::string(style.Name) + " Wreck", [&style](Object& wreck) { BuildWreck(wreck, style); });
    status.Explosion = Blast(BlastKind::VehicleWreck);
}

void AddPoints(DrivableVehicle& body, const TwoWheelerStyle& style) {
    constexpr float kJumpReach = 0.6f;  // Metres.
    Object& root = body.Host();
    const Vec3 hips = FitOf(Seat::Motorbike).Hips;
    // Where the rider's own origin must be for his hips to land on the saddle: the saddle's place
    // less the hips' place in the seated pose. The right side is its mirror image. The motorbike's
    // fit is used for the bicycle too.
    const Vec3 left = style.Hips - hips, right{-left.x, left.y, left.z};
    VehiclePointsContainer& points = body.VehiclePoints;
    points.CenterOfMass =
        root.AddChild("Centre of Mass", {0, kCentreOfMassHeight, (style.FrontAxle + style.RearAxle) / 2});
    points.DriverPosition = points.TrafficDriverPosition = root.AddChild("Seat", style.Hips);
    // The last is where one stands to pull a rider off.
    for (const Vec3& place : {left, right, right, left})
        points.EnterFromPositions.emplace_back(root.AddChild("Enter Point", place));
    points.JumpOutPosition = root.AddChild("Jump Out Point", left + kLeft * kJumpReach);
    points.leftHandIkPoint = root.AddChild("Left Grip", Mirrored(style.Grip));
    points.rightHandIkPoint = root.AddChild("Right Grip", style.Grip);
}

Ref<BikeTrigger> AddRiderTrigger(Object& root, const TwoWheelerStyle& style) {
    constexpr Vec3 kRiderSize{0.5f, 0.8f, 0.6f};
    // The box covers the rider's upper body, from 0.05 to 0.85 m above the hips and 0.1 m forward.
    // The small gap keeps it off the saddle.
    Object& wrap = root.AddChild("Rider Trigger", style.Hips + Vec3{0, kRiderSize.y / 2 + 0.05f, 0.1f});
    wrap.Add<BoxCollider>(kRiderSize).SetTrigger(true);
    // Inactive until there is a rider to be hit, so an empty vehicle has no trigger here.
    wrap.SetActive(false);
    return wrap.Add<BikeTrigger>();
}

void AddWaterSensor(DrivableVehicle& body) {
    // The radius equals the height of the centre, so the sphere just touches the ground and
    // reaches up to 1 m.
    Object& sensor = body.Host().AddChild("Water Sensor", kUp * kCentreOfMassHeight);
    sensor.SetLayer(Layer::IgnoreRaycast);
    sensor.Add<SphereCollider>(kCentreOfMassHeight).SetTrigger(true);
    body.WaterSensor = sensor.Add<WaterSensor>();
}

template <class Body>
Body& AddBody(Object& root, const TwoWheelerTuning& tuning) {
    root.SetLayer(Layer::BigDynamic);
    Rigidbody& rigidbody = root.Add<Rigidbody>(kMass);
    rigidbody.SetDrag(kDrag);
    rigidbody.SetAngularDrag(2);
    rigidbody.SetInterpolated(true);
    Body& body = root.Add<Body>();
    body.MaxSpeed = tuning.MaxSpeed;
    body.Acceleration = tuning.Acceleration;
    body.ExitLeftMinDistance = body.ExitRightMinDistance = 1.2f;
    // Despite the field's name this is a component on the body itself. BuildMotorcycle fills in
    // its engine sounds afterwards.
    body.SoundsPrefab = root.Add<VehicleSound>();
    return body;
}

/// A two-wheeler's body with its controller and part set.
template <class Body>
Body& AddTwoWheeler(Object& root, const TwoWheelerTuning& tuning, const char* controllerName,
                    void (*buildController)(Object&), void (*buildParts)(Object&, const TwoWheelerTuning&)) {
    // The builders are plain function pointers, which the lambda below copies, while the tuning
    // row is held by reference. The part set is fetched as a VehicleSpecific, so whatever
    // buildParts adds must be one.
    Body& body = AddBody<Body>(root, tuning);
    body.VehicleControllerPrefab = Template::Define(controllerName, buildController);
    body.VehicleSpecificPrefab =
        Template::Define(std::string(StyleOf(tuning.Kind).Name) + " Parts", [&tuning, buildParts](Object& parts) {
            buildParts(parts, tuning);
        }).template Get<VehicleSpecific>();
    return body;
}

/// What every two-wheeler has alike: paint, the rider's trigger, the water sensor, wheels, health and points.
template <class Body>
void FinishTwoWheeler(Object& root, Body& body, const TwoWheelerTuning& tuning, std::vector<Ref<Renderer>> painted) {
    // The caller adds the model first and hands over its painted renderers, because the two kinds
    // keep their models in different places.
    const TwoWheelerStyle& style = StyleOf(tuning.Kind);
    body.BodyRenderers = std::move(painted);
    body.Tuning = true;
    // One material for each paint, in the order of kPaints, so an index into this list is also an
    // index into that one.
    for (const Color paint : kPaints) body.BodyMaterials.push_back(CarPaint(paint));
    body.BikeTrigger = AddRiderTrigger(root, style);
    body.DriverStatPoint = root.AddChild("Driver Status Point", style.Hips + kUp * 0.3f);
    AddWaterSensor(body);
    AddWheels(body, style);
    AddStatus(root, style, tuning);
    AddPoints(body, style);
}

void BuildBicycle(Object& root, const TwoWheelerTuning& tuning) {
    const TwoWheelerStyle& style = StyleOf(tuning.Kind);
    DrivableBike& body =
        AddTwoWheeler<DrivableBike>(root, tuning, "Bike Controller", BuildBikeController, BuildBicycleParts);
    // Always the whole model: its own animator steers and pedals it.
    const TwoWheelerModel model = AddTwoWheelerModel(root, style);
    const Skeleton rider = BuildSkeleton(root);
    // Poses the rider before the animator is added, so that he sits properly while it is still
    // switched off.
    ApplyPose(BicycleRiderPose(style, 0, 40), rider);
    body.metarig = rider.Metarig;
    Animator& animator = root.Add<Animator>(BicycleRiderGraph(style));
    // Otherwise the clips could move the root, which is for the rigid body to do.
    animator.ApplyRootMotion = false;
    animator.SetEnabled(false);
    FinishTwoWheeler(root, body, tuning, model.Painted);
}

void BuildMotorcycle(Object& root, const TwoWheelerTuning& tuning) {
    const TwoWheelerStyle& style = StyleOf(tuning.Kind);
    DrivableMotorcycle& body = AddTwoWheeler<DrivableMotorcycle>(root, tuning, "Motorcycle Controller",
                                                                 BuildMotorcycleController, BuildMotorcycleParts);
    // SoundsPrefab is set by AddBody, so this has to follow AddTwoWheeler.
    body.SoundsPrefab->EngineSounds = MotorcycleEngineClips();
    // The model shown while it stands unused, on a child of its own so that it can be hidden as a
    // whole.
    body.SimpleModel = root.AddChild("Parked Model");
    FinishTwoWheeler(root, body, tuning, AddTwoWheelerModel(*body.SimpleModel, style).Painted);
}

const Registration kTemplates([] {
    for (const TwoWheelerTuning& tuning : kTwoWheelers) TwoWheelerTemplate(tuning.Kind);
});

}  // namespace

Template TwoWheelerTemplate(TwoWheelerKind kind) {
    // The kind must have a row, since the result is dereferenced without a test. Kinds other than
    // Bicycle are built as motorcycles.
    const TwoWheelerTuning& tuning = *std::ranges::find(kTwoWheelers, kind, &TwoWheelerTuning::Kind);
    const std::string name = StyleOf(kind).Name;
    if (kind == TwoWheelerKind::Bicycle)
        return Template::Define(name, [&tuning](Object& root) { BuildBicycle(root, tuning); });
    return Template::Define(name, [&tuning](Object& root) { BuildMotorcycle(root, tuning); });
}

}  // namespace Content
