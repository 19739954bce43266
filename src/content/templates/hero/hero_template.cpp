/*
 * Assembles a hero on an empty root: physics body and sensors first, then the model, animation,
 * player logic, mounts, driving, rides, weapons, powers and belt hook. The helpers find each
 * other's work through components on the root, so `BuildHero` has to call them in this order. What
 * differs between heroes comes in through `HeroLook`; the rest is the same for each. The template
 * at the end runs the same builder with the standard model and ragdoll.
 */
#include "content/templates/hero/hero_template.h"

#include "content/art/palette.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/jet_wings.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/mounts.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/tables/layers.h"
#include "content/tables/shop/upgrades.h"
#include "content/templates/effects/speed_effects.h"
#include "content/templates/hero/hero_accessories.h"
#include "content/templates/hero/hero_powers.h"
#include "content/templates/hero/hero_weapons.h"
#include "content/templates/hero/rides.h"
#include "content/templates/people/ragdolls.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/effects/line_renderer.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/flight_effects.h"
#include "game/character/locomotion/rope.h"
#include "game/character/locomotion/shootin_ik_handler.h"
#include "game/character/player/player_manager.h"
#include "game/character/player/player_setuper.h"
#include "game/character/sensors/character_sensors.h"
#include "game/character/vehicles/character_sensor.h"
#include "game/combat/projectiles/dont_go_through_things.h"
#include "game/combat/weapons/attack_assistants.h"
#include "game/population/driver_status.h"

namespace Content {
namespace {

// In metres from the root, which lies at his soles: the body's capsule reaches from 0 to 1.9.
constexpr float kHeight = 1.9f;
constexpr float kRadius = 0.35f;
constexpr float kChestHeight = 1.3f;

// Has to run before `AddPlayer`, which takes the capsule as the main collider, and before the belt
// hook, which looks up the rigid body.
void AddBody(Object& root) {
    constexpr float kMass = 75;
    /// With less, every jump would end in a hard landing; with more he would never fall fast enough to glide.
    constexpr float kDrag = 0.5f;
    Rigidbody& body = root.Add<Rigidbody>(kMass);
    body.SetDrag(kDrag);
    // Contacts can't topple or spin him; his heading has to be set by code.
    body.SetFrozenRotation(FrozenAxes::All());
    body.SetInterpolated(true);
    root.Add<CapsuleCollider>(kRadius, kHeight, kUp * kHeight / 2.0f);
    root.Add<DontGoThroughThings>().layerMask = Layers::kFooting;
}

void AddSensors(Object& root) {
    /// The probe starts above a kerb and ends this far below the soles.
    constexpr float kProbeStart = 0.6f, kProbeReach = 0.3f;
    auto& surface = root.AddChild("Surface Sensor").Add<PlayerSurfaceSensor>();
    surface.Host().SetLayer(Layer::IgnoreRaycast);
    // Half as wide as his body, 0.175 against 0.35 metres, so a wall that he merely leans on stays
    // outside it.
    surface.Host().Add<CapsuleCollider>(kRadius / 2, kHeight, kUp * kHeight / 2.0f).SetTrigger(true);
    surface.SurfaceLayerMask = Layers::kFooting | Layer::Water;
    surface.TransformPositionOffset = kUp * kProbeStart;
    // The ray is 0.9 metres long: 0.6 to come down to his soles and 0.3 beyond them.
    surface.CheckingRayLenght = kProbeStart + kProbeReach;

    // Two probe points, near the top of his head and at his waist, let the climbing code tell a
    // wall that goes on above him from one that ends lower.
    auto& walls = root.AddChild("Climbing Sensors").Add<ClimbingSensors>();
    walls.TopPoint = walls.Host().AddChild("Top", kUp * 1.75f);
    walls.BottomPoint = walls.Host().AddChild("Bottom", kUp * 0.9f);
    walls.playerTransform = root;
    walls.HookLayerMask = Layers::kScenery;
}

// The line starts at his root's child and `hook` is the place in his hand that the rope refers to,
// so the model's hands must exist before this is called.
Rope& AddRope(Object& root, Object& hook) {
    constexpr float kThickness = 0.05f;
    Object& object = root.AddChild("Rope");
    auto& line = object.Add<LineRenderer>(std::make_shared<Material>(Shader::Unlit, Blend::Alpha), kThickness);
    // Points are relative to the rope's own object, so whatever sets them must give local
    // positions.
    line.UsesWorldSpace = false;
    line.Tint = Palette::Amber;
    // The far end is three times as wide, 0.15 metres against 0.05.
    line.EndWidth = 3 * kThickness;
    Rope& rope = object.Add<Rope>();
    rope.HookPlaceholder = hook;
    return rope;
}

void TuneMovement(AnimationController& controller) {
    AnimationController::AdvancedSettings& settings = controller.advancedSettings;
    settings.stationaryTurnSpeed = 420;
    settings.movingTurnSpeed = 560;
    // Standing, he lets the view go no further round than his shoulder before he turns to it.
    settings.autoTurnThresholdAngle = 75;
    settings.GroundLayerMask = Layers::kFooting;
    settings.groundStickyEffect = 2;
    settings.climbVelocityLow = 9;
    settings.climbVelocityMedium = 12;
    settings.IdlelookAtWeights = {.weight = 0.6f, .bodyWeight = 0.1f, .headWeight = 0.8f};
    // Both aiming poses share one set of weights. `weight` isn't named here, so it keeps the
    // struct's default.
    settings.AimlookAtWeights = settings.FlyAimlookAtWeights = {.bodyWeight = 1, .headWeight = 1};

    controller.ObstaclesLayerMask = Layers::kFooting;
    controller.ClimbingForwardSpeed = 1;
    controller.WallsLayerMask = Layers::kBuildings;
    controller.DragLayerMask = Layers::kMovable;
    controller.DoNotShootThroughThisLayerMask = Layer::Terrain;
    // Steering in the air brakes him all the way, so the rope has to pull hard.
    controller.ropeStartForce = 1500;
    controller.ropeForce = 4200;
}

// Needs the collider from `AddBody` on the root. The helpers called after it look up the `Player`
// that it adds and use it without a check.
void AddPlayer(Object& root, Object& model, Template ragdoll) {
    Player& player = root.Add<Player>();
    player.Faction = Faction::Player;
    player.MainCollider = root.Get<Collider>();
    player.NpcShootVectorOffset = kUp * kChestHeight;
    player.rootModel = model;
    player.Ragdoll = ragdoll;
    player.RagdollWakeUper = RagdollWakeUperTemplate();
    player.stats.upgradeValues = Upgrades();
    player.AudioSource = AddWorldSource(root);
    player.footsteps = TakesOf("Footstep");
    player.SwimSplashes = TakesOf("Splash");
    player.FlySounds = TakesOf("Flight");
    // On a child with a source of its own, apart from the root's source that the player's other
    // sounds are given.
    player.StaminaAduioSource = AddWorldSource(root.AddChild("Stamina Warning"), SoundNamed("LowStamina"));
    root.Add<PlayerInitializer>();
    root.Add<PlayerSetuperHelper>();
}

// Has to come after `AddPlayer` and before `AddHeroPowers`, which puts the bite on the dinosaur
// and the flame's starting point in the dragon's jaws, reaching both through the player.
void RideMounts(Object& root, AnimationController& controller) {
    const Mounts mounts = AddMounts(root);
    Player& player = *root.Get<Player>();
    player.dino = mounts.Dino;
    player.horse = mounts.Horse;
    player.dragon = mounts.Dragon;
    // The controller is handed the objects of the dinosaur and the horse; the dragon is reached
    // through the player alone.
    controller.dino = mounts.Dino.Host();
    controller.horse = mounts.Horse.Host();
}

// Builds the root of a separate template, not the hero: a trigger sphere that stands for the
// driver, with the status component pointing at it.
void BuildDriverStatus(Object& root) {
    constexpr float kTrunkRadius = 0.35f;
    root.SetLayer(Layer::Character);
    SphereCollider& trunk = root.Add<SphereCollider>(kTrunkRadius);
    trunk.SetTrigger(true);
    root.Add<DriverStatus>().MainCollider = trunk;
}

void AddDriving(Object& root) {
    Player& player = *root.Get<Player>();
    player.agent = root.Add<NavAgent>();
    // Starts switched off, so that the agent has no say in his movement until something enables
    // it.
    player.agent->SetEnabled(false);
    player.CharacterSensor = root.AddChild("Character Sensor").Add<CharacterSensor>();
    player.BlockedLayerMask = Layers::kScenery;
    player.DriverStatusPrefab = Template::Define("Hero Driver Status", BuildDriverStatus);
}

}  // namespace

void BuildHero(Object& root, const HeroLook& look) {
    // Built on the first call and shared by every hero after that, whatever his look.
    static const Graph graph =
        HeroGraph({.Shooting = MakerOf<ShootingAssistant>(), .Striking = MakerOf<MeleeHitAssistant>()}).Build();
    root.SetTag("Player");
    root.SetLayer(Layer::Character);
    AddBody(root);
    AddSensors(root);

    Object& model = root.AddChild("Model");
    // `AddModel` must be set, since calling an empty function throws. The skeleton it returns is
    // what the hands, wings, weapons, powers and belt hook are fastened to.
    const Skeleton skeleton = look.AddModel(model);
    const HandPlaceholders hands = AddHandPlaceholders(skeleton);
    Animator& animator = root.Add<Animator>(graph);
    Animator& wings = AddJetWings(skeleton);
    // The wings are hidden until they are wanted. Their follower sits on the same object and links
    // their animator to his, so that the two can move together.
    wings.Host().SetActive(false);
    WingsFly& follower = wings.Host().Add<WingsFly>();
    follower.MainAnimator = animator;
    follower.WingsAnimator = wings;

    // Added before the powers, which fill in its effects and spawn points, and before the mounts,
    // which are stored in it.
    auto& controller = root.Add<AnimationController>();
    TuneMovement(controller);
    controller.rope = AddRope(root, *hands.Hook);
    controller.JetWing = wings.Host();
    controller.sprintEffect = AddSprintDust(root);
    auto& hold = root.Add<ShootinIKHandler>();
    hold.leftIKHandTarget = root.AddChild("Left Hand Target");
    hold.leftIKHandHint = root.AddChild("Left Elbow Hint");
    // From here on the order is fixed: the mounts and driving need the player, and the powers need
    // the player, the mounts and the controller.
    AddPlayer(root, model, look.Ragdoll);
    RideMounts(root, controller);
    AddDriving(root);
    AddRides(root, model);
    AddHeroWeapons(root, skeleton, *hands.Weapons);
    AddHeroPowers(root, skeleton);
    AddHeroAccessories(root, skeleton);
}

// A shorthand for callers that bring only a model. The ragdoll is the standard hero's, so the
// model should have matching proportions.
void BuildHero(Object& root, const std::function<Skeleton(Object& model)>& addModel) {
    BuildHero(root, {.AddModel = addModel, .Ragdoll = HeroRagdollTemplate()});
}

namespace {

const Registration kHero([] { HeroTemplate(); });

}  // namespace

Template HeroTemplate() {
    // The ragdoll's template is asked for inside the builder, so it is looked up when the hero is
    // built and not when the name is defined.
    return Template::Define(
        "Hero", [](Object& root) { BuildHero(root, {.AddModel = AddHeroModel, .Ragdoll = HeroRagdollTemplate()}); });
}

}  // namespace Content
