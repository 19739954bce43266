/*
 * Builds the template of the one tank, with its controller, guns, exhausts, part set and burnt
 * wreck as templates of their own. BuildTank makes the rigid body and the DrivableTank, adds the
 * model, and then fills in tracks, turret, status and points in that order. The order matters: the
 * turret is hinged to the tank's rigid body, and the status lists the turret's collider. Sizes
 * come from a shared style and the driving figures from a single tuning row, so the hull, the
 * wreck and the part set agree.
 */
#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/sound/sounds.h"
#include "content/art/vehicles/heavy/heavy_models.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/effects/effect_kit.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/vehicle_damage.h"
#include "content/templates/vehicles/vehicle_guns.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/character/sensors/water_sensor.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"
#include "game/vehicles/tank/tank_gun_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Content {
namespace {

// The row below is filled by position, so a field added or moved here must be added or moved there
// too.
struct TankTuning {
    VehicleList Model;
    float Mass;        ///< Kilograms.
    float TurretMass;  ///< Kilograms: light, or the recoil would throw the whole tank about.
    float MaxSpeed;    ///< Shown speed.
    float Health;
    float EngineTorque;  ///< Newton metres a road wheel.
};

constexpr TankTuning kTuning{VehicleList::Avalanche, 5200, 6, 48, 6000, 1400};
constexpr float kCentreOfMassHeight = 0.55f;  ///< Metres; low, so that it never tips in a turn.
constexpr float kTurretAngularDrag = 3;
constexpr float kTurretFriction = 4;

// Takes the first style of the list, which therefore must not be empty. The reference is kept no
// longer than a builder runs.
const TankStyle& Style() { return TankStyles().front(); }

void BuildParts(Object& root) {
    const TankStyle& style = Style();
    VehicleSpecific& parts = root.Add<VehicleSpecific>();
    parts.Name = kTuning.Model;
    parts.MaxLength = style.HullLength, parts.MaxWidth = style.HullWidth;
    // The extra 0.5 is the height at which AddStatus starts the hull's box, so the sum runs from
    // the ground to the top of the turret.
    parts.MaxHeight = style.HullHeight + style.TurretHeight + 0.5f;
    parts.ArrowPosOffset = kUp * (parts.MaxHeight + 1.5f);
}

// One recipe for both exhausts. The heavy one is darker, denser and longer-lived: at 26 puffs a
// second that last up to 1.8 seconds, about 47 are alive at once at the most, against about 8 for
// the light one.
void BuildExhaust(Object& root, bool heavy) {
    const Color tint = heavy ? Palette::Charcoal : Palette::Concrete;
    // It loops but does not start by itself, so something has to play it. The slightly negative
    // gravity lets the smoke rise, and the last colour is the same tint at zero alpha, so puffs
    // fade out instead of vanishing.
    AddFountain(root, "Exhaust",
                {.PlaysOnEnable = false,
                 .Loops = true,
                 .Rate = heavy ? 26.0f : 7.0f,
                 .Volume = Vec3(0.1f),
                 .Spread = 10,
                 .Speed = {1, 2},
                 .Lifetime = {0.8f, heavy ? 1.8f : 1.2f},
                 .Size = {0.25f, heavy ? 0.8f : 0.5f},
                 .Gravity = -0.05f,
                 .Drag = 0.6f,
                 .SizeOverLife = Curve::Linear({{0, 0.5f}, {1, 1.6f}}),
                 .Colors = {tint.WithAlpha(heavy ? 0.75f : 0.45f), tint.WithAlpha(0)}},
                FlareMaterial())
        .Host()
        .SetLocalRotation(kNoRotation);
}

void BuildController(Object& root) {
    TankController& controller = root.Add<TankController>();
    controller.ConfigName = "Tank";
    controller.EngineRunningAudioSource = AddWorldSource(root.AddChild("Engine"));
    controller.EngineRunningAudioClip = SoundNamed("TankEngine");
    // The curve below gives the share of this torque by speed. Halfway between its last two keys,
    // at 36.5, the share is 0.575, which makes 805 newton metres a wheel. Its last key is the top
    // speed, which must stay above 25 to keep the keys in order.
    controller.EngineTorque = kTuning.EngineTorque;
    controller.BrakeTorque = kTuning.EngineTorque;
    // Full pull when it sets off, easing as it nears its top speed.
    controller.EngineTorqueCurve = Curve::Linear({{0, 1}, {25, 0.85f}, {kTuning.MaxSpeed, 0.3f}});
    controller.NormalExhaust = Template::Define("Tank Exhaust", [](Object& root) { BuildExhaust(root, false); });
    controller.HeavyExhaust = Template::Define("Tank Exhaust Heavy", [](Object& root) { BuildExhaust(root, true); });
}

void BuildGuns(Object& root) { root.Add<TankGunController>().LauncherPrefab = VehicleGun(VehicleGunKind::Cannon); }

/// Burnt out; the turret is thrown off as a wreck's wheels are.
void BuildWreck(Object& root) {
    constexpr float kTurretSpeed = 4;  // Metres a second.
    constexpr Color kSoot{0.25f, 0.22f, 0.2f};
    const TankStyle& style = Style();
    root.SetLayer(Layer::BigDynamic);
    root.Add<Rigidbody>(kTuning.Mass);
    // Reaches from 0.05 m above the ground to HullHeight + 0.5, the same top as the living hull's
    // box. Unlike that box it goes down almost to the ground, since the wreck has no wheel
    // colliders to hold it up.
    root.Add<BoxCollider>(Vec3{style.HullWidth, style.HullHeight + 0.45f, style.HullLength},
                          kUp * ((style.HullHeight + 0.45f) / 2 + 0.05f));
    const TankModel model = AddTankModel(root, style);
    // Inactive parts are included, so none shows its clean paint if it is switched on later. Runs
    // after the model is added, as there is nothing to tint before.
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) renderer->Tint = kSoot;

    constexpr float kTurretWreckMass = 900;
    DestroyedCar& wreck = root.Add<DestroyedCar>();
    // The force that gives the turret its speed within one physics step: mass times speed, divided
    // by the step. That is 900 × 4 = 3600 kg m/s; with a step of 0.02 s, for instance, it comes to
    // 180,000 newtons.
    wreck.WheelPushStrength = kTurretWreckMass * kTurretSpeed / Time::kPhysicsStep;
    model.Turret->SetLayer(Layer::SmallDynamic);
    model.Turret->Add<BoxCollider>(Vec3{style.TurretRadius * 1.8f, style.TurretHeight, style.TurretRadius * 2.2f},
                                   kUp * (style.TurretHeight / 2));
    // The turret is the only entry in the wheel lists, so the push strength above is worked out
    // from its mass. A real wheel added here would get the same force and fly off far faster.
    wreck.RightWheels.emplace_back(model.Turret->Add<Rigidbody>(kTurretWreckMass));
}

void AddTracks(DrivableTank& tank, const TankStyle& style, const TankModel& model) {
    Object& root = tank.Host();
    tank.Wheels = root.AddChild("Wheels");
    // The colliders start inactive under this parent, and the tank rests on the substrate box made
    // at the end. Whatever sets the tank driving has to switch them on.
    tank.Wheels->SetActive(false);
    for (const int side : {0, 1}) {
        auto& colliders = side == 0 ? tank.WheelCollidersLeft : tank.WheelCollidersRight;
        // Inside this loop `model` is one road wheel and hides the tank model of the same name.
        // Colliders are added in the order of the road wheels, so equal indices in the collider
        // and wheel lists mean the same wheel.
        for (const Ref<Object>& model : model.RoadWheels[side]) {
            Object& mount = tank.Wheels->AddChild("Track Wheel");
            WheelCollider& wheel = mount.Add<WheelCollider>(style.WheelRadius);
            wheel.SuspensionDistance = 0.2f;
            wheel.SpringFrequency = 2.2f;
            wheel.Mass = 60;
            // Tracks grip hard along and slide across, so that it turns on the spot.
            wheel.ForwardGrip = {2.2f, 1.9f};
            wheel.SidewaysGrip = {1.3f, 1.0f};
            wheel.CorneringStiffness = 10;
            // The mount sits above the drawn wheel by the suspension's travel at rest, so that the
            // wheel hangs down to its modelled place. With a RestExtension of 0.5 it would be 0.5
            // × 0.2 = 0.1 m higher. SuspensionDistance must be set before this line.
            mount.SetLocalPosition(model->LocalPosition() + kUp * (wheel.RestExtension * wheel.SuspensionDistance));
            colliders.emplace_back(wheel);
        }
    }
    tank.WheelTransformLeft = model.RoadWheels[0], tank.WheelTransformsRight = model.RoadWheels[1];
    tank.UselessGearTransformsLeft = model.Gears[0], tank.UselessGearTransformsRight = model.Gears[1];
    tank.TrackBoneTransformsLeft = model.TrackBones[0], tank.TrackBoneTransformsRight = model.TrackBones[1];
    tank.TrackObjectLeft = model.Tracks[0], tank.TrackObjectRight = model.Tracks[1];

    const std::vector<Vec3> places = TankWheelPlaces(style);
    // From the first wheel's front edge to the last one's back edge, taking the places to run from
    // front to rear. Axles at 2 and -2 with a radius of 0.4 give 4.8 m.
    const float length = places.front().z - places.back().z + 2 * style.WheelRadius;
    tank.VehicleSubstrateColider = root.AddChild("Substrate");
    // Fills the space from the ground to 0.5 m, just where the hull's box begins.
    tank.VehicleSubstrateColider->Add<BoxCollider>(Vec3{style.HullWidth, 0.5f, length}, kUp * 0.25f);
}

void AddTurret(DrivableTank& tank, const TankStyle& style, const TankModel& model) {
    tank.Tower = model.Turret;
    tank.MainGun = model.Barrel;
    tank.MainGunOut = model.Muzzle;
    Object& turret = *model.Turret;
    turret.SetLayer(Layer::BigDynamic);
    turret.Add<BoxCollider>(Vec3{style.TurretRadius * 1.9f, style.TurretHeight, style.TurretRadius * 2.2f},
                            Vec3{0, style.TurretHeight / 2, -0.1f});
    // A rigid body of its own, so the turret swings on the hinge by physics instead of being a
    // fixed part of the hull.
    Rigidbody& body = turret.Add<Rigidbody>(kTuning.TurretMass);
    body.SetAngularDrag(kTurretAngularDrag);
    body.SetInterpolated(true);
    HingeJoint& hinge = turret.Add<HingeJoint>(kUp);
    hinge.Friction = kTurretFriction;
    // Leaves a gap of 40 degrees straight behind into which the turret cannot turn.
    hinge.Limits = AngleRange{-160, 160};
    hinge.Connect(*tank.MainRigidbody());
    // Lays the gun a fifth of the way to its upper limit, read from a default TurretAim. A limit
    // of 25 degrees would give a pitch of -5; negative is up.
    model.Barrel->SetLocalEulerAngles({-TurretAim{}.MaxElevationLimit / 5, 0, 0});
}

void AddStatus(DrivableTank& tank, const TankStyle& style) {
    Object& root = tank.Host();
    Object& hull = root.AddChild("Status");
    BoxCollider& box = hull.Add<BoxCollider>(Vec3{style.HullWidth, style.HullHeight, style.HullLength},
                                             kUp * (0.5f + style.HullHeight / 2));
    hull.Add<VehicleSource>().SourceCollider = box;
    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = kTuning.Health;
    status.IsArmored = true;
    status.HitEffect = HitEffectType::Sparks;
    status.NpcShootVectorOffset = box.Center();
    // Makes the turret count as part of this vehicle's hull. It needs the Tower and its collider,
    // so AddTurret must have run.
    status.AdditionalColliders = {tank.Tower->Get<Collider>()};
    // On the rear deck, one metre in from the back: a hull 7 m long puts it at z = -2.5.
    status.SmokePoint = root.AddChild("Smoke Point", {0, 0.5f + style.HullHeight, -style.HullLength / 2 + 1});
    status.CarSmokes = EngineSmokes();
    status.DestroyReplace = Template::Define("Avalanche Wreck", BuildWreck);
    status.Explosion = Blast(BlastKind::VehicleWreck);
}

void AddPoints(DrivableTank& tank, const TankStyle& style) {
    Object& root = tank.Host();
    VehiclePointsContainer& points = tank.VehiclePoints;
    points.CenterOfMass = root.AddChild("Centre of Mass", kUp * kCentreOfMassHeight);
    // The hatch is placed on top of the turret but belongs to the root, so it does not go round
    // when the turret turns.
    points.DriverPosition = points.TrafficDriverPosition =
        root.AddChild("Hatch", TankTurretPlace(style) + kUp * style.TurretHeight);
    // Left of the hull with 0.8 m to spare: a width of 3 m gives x = -2.3. The four entry points
    // share this place, and the jump-out point lies half a metre further out.
    const Vec3 beside{-style.HullWidth / 2 - 0.8f, 0, 0.5f};
    for (int i = 0; i < 4; ++i) points.EnterFromPositions.emplace_back(root.AddChild("Enter Point", beside));
    points.JumpOutPosition = root.AddChild("Jump Out Point", beside + kLeft * 0.5f);
}

void BuildTank(Object& root) {
    const TankStyle& style = Style();
    root.SetLayer(Layer::BigDynamic);
    Rigidbody& rigidbody = root.Add<Rigidbody>(kTuning.Mass);
    rigidbody.SetAngularDrag(1.5f);
    rigidbody.SetInterpolated(true);

    DrivableTank& tank = root.Add<DrivableTank>();
    tank.MaxSpeed = kTuning.MaxSpeed;
    tank.VehicleControllerPrefab = Template::Define("Tank Controller", BuildController);
    tank.VehicleSpecificPrefab = Template::Define("Avalanche Parts", BuildParts).Get<VehicleSpecific>();
    tank.GunController = Template::Define("Tank Guns", BuildGuns);
    tank.DamagingFromCollision = false;

    const TankModel model = AddTankModel(root, style);
    tank.ExhaustGasPoint = model.Exhaust;

    // The trigger sphere spans 0.4 to 1.4 m above the ground, on a layer that rays ignore.
    Object& sensor = root.AddChild("Water Sensor", kUp * 0.9f);
    sensor.SetLayer(Layer::IgnoreRaycast);
    sensor.Add<SphereCollider>(0.5f).SetTrigger(true);
    tank.WaterSensor = sensor.Add<WaterSensor>();

    AddTracks(tank, style, model);
    AddTurret(tank, style, model);
    AddStatus(tank, style);
    AddPoints(tank, style);
}

const Registration kTemplates([] { TankTemplate(); });

}  // namespace

Template TankTemplate() {
    // The name is looked up first, so repeated calls give back the known template instead of
    // defining it again.
    if (const Template known = Template::Find("Avalanche Tank")) return known;
    return Template::Define("Avalanche Tank", BuildTank);
}

}  // namespace Content
