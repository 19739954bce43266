/*
 * Builds the templates of the walking mechs from one table of tuning rows. MechTemplate finds the
 * row of a kind and defines a template whose builder, BuildMech, puts physics, model, animator and
 * a DrivableMech on the root, then adds the hull that takes damage and the driver's points. The
 * controller, part set, guns and wreck are templates of their own, to which the body and its
 * status refer. The builders hold their row by reference, which works because the table has static
 * lifetime. The points come last, as they need both the model and the body.
 */
#include "content/templates/vehicles/mechs.h"

#include "content/art/kit/models.h"
#include "content/art/sound/sounds.h"
#include "content/art/vehicles/mechs/mech_model.h"
#include "content/art/vehicles/mechs/mech_motion.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/effects/muzzle_flashes.h"
#include "content/templates/vehicles/vehicle_damage.h"
#include "content/templates/weapons/projectiles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "game/character/sensors/water_sensor.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_animation_controller.h"
#include "game/vehicles/mechs/mech_controller.h"
#include "game/vehicles/mechs/mech_gun_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Content {
namespace {

// A new mech needs a row here, and ControllerOf has to learn which controller drives it: a kind
// other than Spider gets the Bigfoot one.
struct MechTuning {
    MechKind Kind;
    VehicleList Model;
    float Mass;  ///< Kilograms.
    float Health;
    float Radius, Height;   ///< Metres of the body's capsule.
    // HullCentre is the middle of the box, not its base. Bigfoot's box is 2 m high about a centre
    // at 4.4 m, so it spans 3.4 to 5.4 m; the Spider's spans 1.1 to 2.7 m.
    Vec3 Hull, HullCentre;  ///< The box that is hit, from the ground.
    float MaxHeight;        ///< Metres, to its top.
    const char* CameraSet;
};

// clang-format off
constexpr MechTuning kMechs[] = {
    {MechKind::Bigfoot, VehicleList::Bigfoot, 7000, 3000, 1.5f, 5.6f, {3.4f, 2.0f, 3.0f}, {0, 4.4f, 0}, 5.8f,
     "BigFoot"},
    {MechKind::Spider, VehicleList::Spider, 5000, 2400, 2.0f, 4.0f, {3.2f, 1.6f, 3.8f}, {0, 1.9f, 0}, 3.2f,
     "MechSpider"},
};
// clang-format on

constexpr PhysicsMaterial kFooting{0.6f};
constexpr float kDrag = 0.2f;

// The search result is dereferenced with no test for the end of the table, so the kind must have a
// row. The reference stays valid for the whole run, and the template builders rely on that.
const MechTuning& TuningOf(MechKind kind) { return *std::ranges::find(kMechs, kind, &MechTuning::Kind); }

void BuildArmGun(Object& root) {
    // Static, so the mesh is made on the first build and shared by the guns built later.
    static const MeshPtr mesh = ToMesh(MechGunShape());
    AddModel(root, mesh, GlossyMaterial());
    RangedWeapon& gun = root.Add<RangedWeapon>();
    gun.Name = "Mech Gun";
    // A child of the gun, so it turns with it; the offset runs along the gun's own z.
    gun.Muzzle = root.AddChild("Muzzle", {0, 0, 1.12f});
    gun.Tracer = BulletTracer();
    gun.SoundAttack = SoundNamed("Minigun");
    gun.SoundHit = SoundNamed("BulletHit");
    gun.Damage = 35;
    gun.AttackDistance = 160;
    gun.AttackDelay = 0.12f;
    gun.ScatterAngle = 1.5f;
    // A vehicle's guns never run dry.
    gun.IsFiniteAmmo = false;
    gun.AmmoCartridgeCapacity = 80;
    gun.RechargeDelay = 1.5f;
}

void BuildLauncher(Object& root) {
    static const MeshPtr mesh = ToMesh(MechLauncherShape());
    AddModel(root, mesh, GlossyMaterial());
    RangeWeaponProjectile& launcher = root.Add<RangeWeaponProjectile>();
    launcher.Name = "Mech Launcher";
    launcher.Muzzle = root.AddChild("Muzzle", {0, 0, 0.55f});
    launcher.Projectile = ProjectileTemplate(ProjectileKind::HomingRocket);
    launcher.SoundAttack = SoundNamed("Launcher");
    launcher.SoundHit = SoundNamed("Explosion");
    launcher.WeaponDamageType = DamageType::Explosion;
    launcher.Damage = 60;
    launcher.AttackDistance = 200;
    launcher.AttackDelay = 0.5f;
    launcher.IsFiniteAmmo = false;
    launcher.AmmoCartridgeCapacity = 1;
    launcher.RechargeDelay = 3;
}

void BuildGuns(Object& root) {
    MechGunController& guns = root.Add<MechGunController>();
    guns.audioSource = AddWorldSource(root);
    // One template serves both arms: the controller holds a single gun and a single launcher
    // template, while AddPoints gives the body two gun points and one launcher point.
    guns.RangedWeaponPrefab = Template::Define("Mech Gun", BuildArmGun);
    guns.LauncherPrefab = Template::Define("Mech Launcher", BuildLauncher);
}

// The two mechs have different controller classes with these fields in common, so the class is a
// template parameter. The turning sounds sit under `if constexpr`, which keeps them from being
// compiled for the Spider's controller; it need not have such fields.
template <class Controller>
void BuildController(Object& root, const MechTuning& mech) {
    Controller& controller = root.Add<Controller>();
    controller.CameraModeType = Modes::Type::ThirdPerson;
    controller.ConfigName = mech.CameraSet;
    controller.VehicleType = VehicleType::Mech;
    controller.EngineAudioSource = AddWorldSource(root.AddChild("Steps"));
    controller.GroundMask = Layer::Terrain;
    controller.FootStepsClip = SoundNamed("MechStep");
    controller.IdleClip = SoundNamed("MechIdle");
    controller.StadUp = SoundNamed("MechStandUp");
    controller.SitDown = SoundNamed("MechSitDown");
    if constexpr (std::is_same_v<Controller, MechBigfootController>) {
        controller.toSideRotation = SoundNamed("MechSideTurn");
        controller.toBackRotation = SoundNamed("MechBackTurn");
    }
}

Template ControllerOf(const MechTuning& mech) {
    const std::string name = std::string(StyleOf(mech.Kind).Name) + " Controller";
    // The controller class must be known at compile time, so the kind is tested here and picks one
    // of two instantiations.
    if (mech.Kind == MechKind::Spider)
        return Template::Define(name, [&mech](Object& root) { BuildController<MechSpiderController>(root, mech); });
    return Template::Define(name, [&mech](Object& root) { BuildController<MechBigfootController>(root, mech); });
}

Template PartsOf(const MechTuning& mech) {
    return Template::Define(std::string(StyleOf(mech.Kind).Name) + " Parts", [&mech](Object& root) {
        VehicleSpecific& parts = root.Add<VehicleSpecific>();
        parts.Name = mech.Model;
        parts.MaxHeight = mech.MaxHeight;
        // Width and length are those of the hull box, so a change to Hull in the table also
        // changes the size reported here.
        parts.MaxWidth = mech.Hull.x;
        parts.MaxLength = mech.Hull.z;
        parts.HasRadio = false;
        // One metre above the top: 6.8 m for Bigfoot and 4.2 m for the Spider.
        parts.ArrowPosOffset = kUp * (mech.MaxHeight + 1);
    });
}

/// Its burnt hull, which the blast throws and the city clears away.
Template WreckOf(const MechTuning& mech) {
    return Template::Define(std::string(StyleOf(mech.Kind).Name) + " Wreck", [&mech](Object& root) {
        constexpr Color kSoot = Color::Hex(0x4A4440);
        root.SetLayer(Layer::BigDynamic);
        // A third of the living mass, about 2333 kg for Bigfoot and 1667 kg for the Spider.
        root.Add<Rigidbody>(mech.Mass / 3);
        // The box rests on the ground here instead of sitting at HullCentre, because the wreck
        // lies where the mech once stood up. The pelvis is lowered to the middle of the same box,
        // 1 m up for Bigfoot, so model and collider agree.
        root.Add<BoxCollider>(mech.Hull, kUp * (mech.Hull.y / 2));
        const MechModel model = AddMechModel(root, StyleOf(mech.Kind));
        model.Pelvis->SetLocalPosition(kUp * (mech.Hull.y / 2));
        // Has to follow AddMechModel, since it tints just the renderers that exist by now.
        for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) renderer->Tint = kSoot;
        root.Add<DestroyedCar>();
    });
}

void AddStatus(Object& root, const MechTuning& mech) {
    // The hull has an object of its own, apart from the root's capsule and sole: those carry the
    // mech on the ground, this box is what gets hit.
    Object& hull = root.AddChild("Status");
    BoxCollider& box = hull.Add<BoxCollider>(mech.Hull, mech.HullCentre);
    hull.Add<VehicleSource>().SourceCollider = box;
    VehicleStatus& status = hull.Add<VehicleStatus>();
    status.Health.Max = mech.Health;
    status.IsArmored = true;
    status.HitEffect = HitEffectType::Sparks;
    status.NpcShootVectorOffset = mech.HullCentre;
    // The top of the hull box: 4.4 + 1 = 5.4 m for Bigfoot, 1.9 + 0.8 = 2.7 m for the Spider.
    status.SmokePoint = root.AddChild("Smoke Point", mech.HullCentre + kUp * (mech.Hull.y / 2));
    status.CarSmokes = EngineSmokes();
    status.DestroyReplace = WreckOf(mech);
    status.Explosion = Blast(BlastKind::VehicleWreck);
}

void AddPoints(DrivableMech& body, const MechModel& model, const MechTuning& mech) {
    Object& root = body.Host();
    VehiclePointsContainer& points = body.VehiclePoints;
    // About a third of the way up, 1.96 m for Bigfoot against a capsule middle of 2.8 m. The lower
    // it is, the harder the mech is to tip over.
    points.CenterOfMass = root.AddChild("Centre of Mass", kUp * (mech.Height * 0.35f));
    points.DriverPosition = points.TrafficDriverPosition = model.Cockpit;
    // He climbs in from the ground beside it and is hidden inside.
    for (int i = 0; i < 4; ++i) points.EnterFromPositions.emplace_back(model.Cockpit);
    // A metre clear of the capsule's side, so 2.5 m to the left for Bigfoot and 3 m for the
    // Spider. The exit distances below use the same sum; keep them in step.
    points.JumpOutPosition = root.AddChild("Jump Out Point", kLeft * (mech.Radius + 1));
    body.ExitLeftMinDistance = body.ExitRightMinDistance = mech.Radius + 1;
    body.LasergunPoint1 = model.GunMounts[0];
    body.LasergunPoint2 = model.GunMounts[1];
    body.LauncherPoint1 = model.LauncherMount->AddChild("Launcher Point");
    body.rotatedPart = model.Torso;
    body.mainTarget = body.fixCameraTarget = model.Cockpit;
}

void BuildMech(Object& root, const MechTuning& mech) {
    const MechStyle& style = StyleOf(mech.Kind);
    root.SetLayer(Layer::BigDynamic);
    Rigidbody& rigidbody = root.Add<Rigidbody>(mech.Mass);
    rigidbody.SetDrag(kDrag);
    rigidbody.SetAngularDrag(2);
    rigidbody.SetInterpolated(true);
    // Centred at half its height, so that the bottom of the capsule touches the ground at the
    // root's origin.
    CapsuleCollider& capsule = root.Add<CapsuleCollider>(mech.Radius, mech.Height, kUp * (mech.Height / 2));
    capsule.Material = kFooting;
    // A flat sole, so that an empty mech stands where it was left.
    root.Add<BoxCollider>(Vec3{mech.Radius * 2, 0.3f, mech.Radius * 2}, kUp * 0.15f).Material = kFooting;

    const MechModel model = AddMechModel(root, style);
    // One animation graph for each kind, made when the first mech of that kind is built and reused
    // afterwards.
    static std::map<MechKind, Graph> graphs;
    if (!graphs.contains(mech.Kind)) graphs[mech.Kind] = MechGraph(style);
    Animator& animator = root.Add<Animator>(graphs[mech.Kind]);
    // Starts switched off, so the graph moves nothing until the animator is enabled.
    animator.SetEnabled(false);
    root.Add<MechAnimationController>().isSpider = mech.Kind == MechKind::Spider;

    DrivableMech& body = root.Add<DrivableMech>();
    body.mainCollider = capsule;
    // From metres a second to kilometres an hour: a style speed of 5 becomes 18.
    body.MaxSpeed = style.Speed * 3.6f;
    body.DamagePerSpeed = 4;
    body.VehicleControllerPrefab = ControllerOf(mech);
    // This field takes the component and not the template, so PartsOf has to put a VehicleSpecific
    // on its root.
    body.VehicleSpecificPrefab = PartsOf(mech).Get<VehicleSpecific>();
    body.GunControllerPrefab = Template::Define("Mech Guns", BuildGuns);

    // A trigger, so it touches water without pushing on anything, and on a layer that rays pass
    // by. The sphere spans 0.5 to 1.5 m above the ground.
    Object& sensor = root.AddChild("Water Sensor", kUp * 1.0f);
    sensor.SetLayer(Layer::IgnoreRaycast);
    sensor.Add<SphereCollider>(0.5f).SetTrigger(true);
    body.WaterSensor = sensor.Add<WaterSensor>();
    body.MaxAcceptableWaterHigh = style.StandHeight;

    AddStatus(root, mech);
    AddPoints(body, model, mech);
}

// The returned templates are dropped, as defining them is the purpose here. It walks the table, so
// a new row is registered without a change to this loop.
const Registration kTemplates([] {
    for (const MechTuning& mech : kMechs) MechTemplate(mech.Kind);
});

}  // namespace

Template MechTemplate(MechKind kind) {
    const MechTuning& mech = TuningOf(kind);
    return Template::Define(std::string(StyleOf(kind).Name) + " Mech",
                            [&mech](Object& root) { BuildMech(root, mech); });
}

}  // namespace Content
