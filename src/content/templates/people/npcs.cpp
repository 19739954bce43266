/*
 * Turns every row of one table into the template of a street character. Registration defines them
 * all by name; when one is built, the row's look, side, arms, mind and ride decide what goes on
 * the root, on its model and on the skeleton's bones. Weapons, ragdoll and controllers are
 * separate templates that the finished character only refers to. The order of building matters:
 * the model and its capsule come first, then the links and the status that point at them, and last
 * the component that gathers all these references.
 */
#include "content/templates/people/npcs.h"

#include <fmt/format.h>

#include "content/art/people/citizen_model.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/motion/strike_clips.h"
#include "content/art/people/motion/traversal_clips.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/hud/radar.h"
#include "content/tables/layers.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/effects/power_effects.h"
#include "content/templates/hero/rides.h"
#include "content/templates/people/health_bar.h"
#include "content/templates/people/ragdolls.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/camera/collision/camera_collision.h"
#include "game/character/sensors/character_sensors.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/npc/simple_humanoid_controller.h"
#include "game/population/npc/specific_npc_links.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/smart/npc_attack_assistants.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/smart/smart_humanoid_weapon_controller.h"

namespace Content {
namespace {

using enum HumanBone;
using enum MeleeAttackState;
using Type = BaseNPC::NPCControllerType;

// The values index the names in WeaponSet, so the two lists must keep the same order and length.
enum class Arms { Fists, GunAndFists, Robot };
// Indexes the names in SmartController in the same way. It is separate from the row's Action: a
// Fighter may be Neutral, like the Builder, or Agressive, like the Brickyards Tough.
enum class Brain { Coward, Fighter, Officer, Robot };

// One row of the table. Rows are filled by position, so a new field belongs at the end, with a
// default, or every row has to change. Templates keep references to rows, which works because the
// table lives as long as the program.
struct NpcStyle {
    NpcKind Kind;
    const char* Name;
    CitizenLook Look;
    Faction Side;
    ActionType Action;
    Arms Weapons;
    Brain Mind;
    float Health = 100;
    float Experience = 50;                               ///< For killing him, unless he is the player's friend.
    HumanoidBehaiviour Ride = HumanoidBehaiviour::Walk;  ///< On the sidewalks.
};

// clang-format off
constexpr NpcStyle kNpcs[] = {
    {NpcKind::Clerk,           "Clerk",            CitizenLook::Clerk,           Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20},
    {NpcKind::Jogger,          "Jogger",           CitizenLook::Jogger,          Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20},
    {NpcKind::Grandad,         "Grandad",          CitizenLook::Grandad,         Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  60,  20},
    {NpcKind::Student,         "Student",          CitizenLook::Student,         Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20},
    {NpcKind::Builder,         "Builder",          CitizenLook::Builder,         Faction::Civilian, ActionType::Neutral,
     Arms::Fists,       Brain::Fighter, 120, 30},
    {NpcKind::Tourist,         "Tourist",          CitizenLook::Tourist,         Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20},
    {NpcKind::PoliceOfficer,   "Police Officer",   CitizenLook::Officer,         Faction::Police,   ActionType::Agressive,
     Arms::GunAndFists, Brain::Officer, 150, 80},
    {NpcKind::BrickyardsTough, "Brickyards Tough", CitizenLook::BrickyardsTough, Faction::Gang,     ActionType::Agressive,
     Arms::GunAndFists, Brain::Fighter, 130, 100},
    {NpcKind::RustsideTough,   "Rustside Tough",   CitizenLook::RustsideTough,   Faction::Gang,     ActionType::Neutral,
     Arms::Fists,       Brain::Fighter, 150, 100},
    {NpcKind::HostileRobot,    "Hostile Robot",    CitizenLook::Robot,           Faction::Transformer, ActionType::Agressive,
     Arms::Robot,       Brain::Robot,   400, 250},
    {NpcKind::Skater,          "Skater",           CitizenLook::Student,         Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20, HumanoidBehaiviour::SkateBoard},
    {NpcKind::HoverRider,      "Hover Rider",      CitizenLook::Jogger,          Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20, HumanoidBehaiviour::HoverBoard},
    {NpcKind::GyroRider,       "Gyro Rider",       CitizenLook::Clerk,           Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20, HumanoidBehaiviour::Gyro},
    {NpcKind::Cyclist,         "Cyclist",          CitizenLook::Tourist,         Faction::Civilian, ActionType::Coward,
     Arms::Fists,       Brain::Coward,  80,  20, HumanoidBehaiviour::SmallBicycle},
};
// clang-format on

constexpr float kMass = 75;                      ///< Kilograms.
// Half the height, 0.9, is also the figure from which RiderLift works out how high a rider stands.
constexpr float kHeight = 1.8f, kRadius = 0.3f;  ///< Metres.
constexpr float kSightRange = 20;                ///< Metres.
// Measured from the root, and shared by the sight, the aiming sphere, the weapon sounds and the
// point that shots are offset to.
constexpr Vec3 kChest{0, 1.3f, 0};

// The search result is dereferenced directly, so a new NpcKind needs its row in kNpcs before
// anything asks for it.
const NpcStyle& StyleOf(NpcKind kind) { return *std::ranges::find(kNpcs, kind, &NpcStyle::Kind); }

// Weapons

MeleeDamageTrigger& AddStrikeTrigger(Object& placeholder) {
    // The radius of the sphere round the hand, so a blow can land up to 0.3 from the placeholder's
    // centre.
    constexpr float kReach = 0.3f;
    Object& object = placeholder.AddChild("Damage Trigger");
    object.SetLayer(Layer::IgnoreRaycast);
    Collider& sphere = object.Add<SphereCollider>(kReach);
    sphere.SetTrigger(true);
    // Starts disabled, so a hand that merely brushes against someone registers nothing until the
    // collider is enabled for a blow.
    sphere.SetEnabled(false);
    return object.Add<MeleeDamageTrigger>();
}

/// Two fists, or a robot's two heavy arms, whose blows land through triggers in either hand.
void AddFists(WeaponForSmartHumanoidNPC& set, float damage, float delay) {
    // The weapon itself hangs on the right hand even though it strikes with both, so both
    // placeholders must be set before this runs.
    MeleeWeapon& fists = set.RightHandWeaponPlaceholder->AddChild("Fists").Add<MeleeWeapon>();
    fists.Name = "Fists";
    fists.WeaponNameInList = WeaponNameList::Fists;
    fists.Damage = damage;
    fists.WeaponDamageType = DamageType::MeleeHit;
    fists.AttackDelay = delay;
    fists.AttackDistance = 1.5f;
    fists.SoundAttack = SoundNamed("Swing");
    fists.SoundHit = SoundNamed("Hit");
    MeleeDamageTrigger& left = AddStrikeTrigger(*set.LeftHandWeaponPlaceholder);
    MeleeDamageTrigger& right = AddStrikeTrigger(*set.RightHandWeaponPlaceholder);
    // Each blow is stored with the trigger of the hand that throws it and the length of its clip.
    // The length is looked up by the state's number, so the order of MeleeAttackState has to agree
    // with the strike clips.
    for (const MeleeAttackState blow : {PunchLeft1, PunchLeft2})
        fists.MeleeAnimations.push_back({blow, left, StrikeSeconds(static_cast<int>(blow))});
    for (const MeleeAttackState blow : {PunchRight1, PunchRight2, PunchRight3})
        fists.MeleeAnimations.push_back({blow, right, StrikeSeconds(static_cast<int>(blow))});
}

// Builds the ready-made Dockhand weapon into the hand and then overrides its figures for NPC use.
// The overrides must follow BuildInto, because the RangedWeapon does not exist before it. The
// template is found by name, so renaming it means changing the name here as well.
void AddPistol(WeaponForSmartHumanoidNPC& set) {
    constexpr int kSpareRounds = 36;
    Object& holder = set.RightHandWeaponPlaceholder->AddChild("Pistol");
    Template::Find("Dockhand").BuildInto(holder);
    RangedWeapon& gun = *holder.Get<RangedWeapon>();
    gun.AmmoOutOfCartridgeCount = kSpareRounds;
    gun.ShootAlarmRange = 0;
    gun.Damage = 8;
    gun.AttackDelay = 0.6f;
    gun.ScatterAngle = 4;
}

// Several rows have the same arms, so the same name is defined repeatedly, each time with the same
// content. The lambda takes `arms` by value because it runs later, when a set is actually built.
Template WeaponSet(Arms arms) {
    static const char* const kNames[] = {"NpcFists", "NpcGunAndFists", "NpcRobotArms"};
    return Template::Define(kNames[static_cast<int>(arms)], [arms](Object& root) {
        auto& set = root.Add<WeaponForSmartHumanoidNPC>();
        // Both hands come before any weapon, since AddPistol and AddFists hang their objects on
        // these placeholders.
        set.RightHandWeaponPlaceholder = root.AddChild("Right Hand", kFistCentre, GripInHand());
        set.LeftHandWeaponPlaceholder = root.AddChild("Left Hand", kFistCentre, GripInHand());
        if (arms == Arms::GunAndFists) AddPistol(set);
        if (arms == Arms::Robot) {
            AddFists(set, 25, 0.9f);
        } else {
            // Reached by gunmen too: an officer gets his pistol above and then these fists of 8
            // damage, against the robot's 25.
            AddFists(set, 8, 0.7f);
        }
    });
}

// Controllers

/// The quiet controllers' graph, and the sensor that stops them while something stands in their way.
template <class Controller>
Controller& AddQuietController(Object& root) {
    // Static inside a function template, so there is one graph for each controller type, shared by
    // every NPC that uses it.
    static const Graph graph = QuietGraph();
    auto& controller = root.Add<Controller>();
    Animator& holder = root.Add<Animator>(graph);
    // This animator only carries the graph for the controller to hand on. The one that moves the
    // model is added on the NPC's root in Build, and two running at once would compete for the
    // same bones.
    holder.SetEnabled(false);
    controller.AnimatorWithController = holder;
    // Centred 0.6 ahead, twice the body's radius of 0.3, so that it looks at what is in front and
    // not at the walker himself.
    Object& sensor = root.AddChild("Obstacle Sensor", {0, 1, 0.6f});
    sensor.SetLayer(Layer::CollisionSensor);
    sensor.Add<BoxCollider>(Vec3{0.5f, 0.8f, 0.6f}).SetTrigger(true);
    controller.ObstacleSensor = sensor.Add<DummyNPCSensor>();
    return controller;
}

Template SimpleController() {
    return Template::Define("NpcSimpleController",
                            [](Object& root) { AddQuietController<SimpleHumanoidController>(root); });
}

/// The prop that a rider leaves behind: a ride for the hero, which goes after a while if he leaves it.
Template DroppedRide(HumanoidBehaiviour kind) {
    // The number of the ride is part of the name, which keeps the templates of different rides
    // apart.
    return Template::Define(fmt::format("Dropped Ride {}", static_cast<int>(kind)), [kind](Object& root) {
        BuildLyingRide(root, kind);
        root.Add<DroppedProp>();
    });
}

/// How far a rider stands above the ground, with his body's capsule raised to that centre.
float RiderLift(float capsuleCentre) { return kHeight / 2 - capsuleCentre; }

/// The calm walker or rider of the sidewalks.
Template PedestrianController(HumanoidBehaiviour ride) {
    // Named by ride for the same reason as the dropped ones: every walker shares one controller
    // template, and each kind of rider has his own.
    return Template::Define(fmt::format("NpcPedestrianController {}", static_cast<int>(ride)), [ride](Object& root) {
        auto& controller = AddQuietController<PedestrianHumanoidController>(root);
        controller.behaiviour = ride;
        controller.RotateSpeed = 3;
        // A walker is finished here and keeps the controller's own speed. The return also protects
        // the lookup below, which has entries for the four rides only.
        if (ride == HumanoidBehaiviour::Walk || ride == HumanoidBehaiviour::Idel) return;

        // Riders go at an easy pace, a little quicker on the board that floats.
        constexpr std::pair<HumanoidBehaiviour, float> kSpeeds[] = {{HumanoidBehaiviour::SkateBoard, 3},
                                                                    {HumanoidBehaiviour::HoverBoard, 3.5f},
                                                                    {HumanoidBehaiviour::Gyro, 2.5f},
                                                                    {HumanoidBehaiviour::SmallBicycle, 4}};
        // Dereferenced without a check for a missing entry, so a new ride must be added to kSpeeds
        // first. A cyclist, for example, gets 4.
        controller.speed = std::ranges::find(kSpeeds, ride, &std::pair<HumanoidBehaiviour, float>::first)->second;
        // With half the height at 0.9, the skateboard gives 0.9 - 0.67 = 0.23, and the other rides
        // 0.9 - 0.7 = 0.2.
        const float lift = RiderLift(ride == HumanoidBehaiviour::SkateBoard ? 0.67f : 0.7f);
        // The rider's root is that far above the ground, so the ride is lowered by the same amount
        // to touch it.
        Object& prop = root.AddChild("Prop", kUp * -lift);
        AddRideLooks(prop, ride);
        // Built in advance but hidden, so that the controller has only to switch it on.
        prop.SetActive(false);
        controller.behvObject = prop;
        controller.dummyPropObject = DroppedRide(ride);
        if (ride == HumanoidBehaiviour::Gyro) {
            // The prop hangs `lift` below the root, so adding `lift` back puts the feet 0.19 above
            // the root, whatever the lift is: -0.2 + 0.2 + 0.19.
            controller.leftFoot = prop.AddChild("Left Foot", {-0.12f, lift + 0.19f, 0.02f});
            controller.rightFoot = prop.AddChild("Right Foot", {0.12f, lift + 0.19f, 0.02f});
            controller.footRotation = prop;
        }
        if (ride == HumanoidBehaiviour::SmallBicycle) {
            // The grip is measured from the rider's root, so it too needs the lift added to cancel
            // the lowering of the prop.
            const Vec3 grip = kCyclistRightGrip + kUp * lift;
            controller.rightHand = prop.AddChild("Right Grip", grip);
            // The same point mirrored in x, so the hands stay symmetrical if the right grip is
            // moved.
            controller.leftHand = prop.AddChild("Left Grip", grip * Vec3{-1, 1, 1});
            // The two offsets from the crank are exact opposites, which puts the pedals half a
            // turn apart, right one low and forward, left one high and back. No lift is added, as
            // the crank is placed in the prop's own space.
            controller.rightFoot = prop.AddChild("Right Pedal", kCyclistCrank + Vec3{0.14f, -0.08f, 0.1f});
            controller.leftFoot = prop.AddChild("Left Pedal", kCyclistCrank + Vec3{-0.14f, 0.08f, -0.1f});
            controller.footRotation = prop;
        }
    });
}

// The brain gets three of these, in front and on either side. They differ only in place and in
// SensorType, which is how it can tell from which side something blocks the way.
void AddObstacleTrigger(Object& root, SmartHumanoidController& brain, HumanoidSensorType type, Vec3 at) {
    Object& object = root.AddChild("Obstacle Trigger", at);
    object.SetLayer(Layer::IgnoreRaycast);
    object.Add<BoxCollider>(Vec3{0.4f, 0.6f, 0.5f}).SetTrigger(true);
    auto& trigger = object.Add<SmartHumanoidCollisionTrigger>();
    trigger.SensorType = type;
    trigger.HumanoidController = brain;
}

// Coward and Fighter come out alike except for the name; the officer differs by one flag and the
// robot by its smash effect. Whether someone runs or fights is passed separately, as the row's
// Action in SpecificNPCLinks.
Template SmartController(Brain mind) {
    static const char* const kNames[] = {"NpcCowardBrain", "NpcFighterBrain", "NpcOfficerBrain", "NpcRobotBrain"};
    return Template::Define(kNames[static_cast<int>(mind)], [mind](Object& root) {
        // One graph serves all four minds, because the static belongs to this single lambda
        // whatever value it has captured.
        static const Graph graph = SmartGraph({.Shooting = MakerOf<NPCShootingAssistant>(),
                                               .Striking = MakerOf<NPCMeleeHitAssistant>(),
                                               .ThrownOut = MakerOf<ForceGetOutReset>()});
        auto& brain = root.Add<SmartHumanoidController>();
        // True for the officer alone. The Brickyards Tough carries the same weapons but has the
        // Fighter's mind.
        brain.IsFCKingManiac = mind == Brain::Officer;
        Animator& holder = root.Add<Animator>(graph);
        holder.SetEnabled(false);
        brain.AnimatorWithController = holder;

        auto& legs = root.Add<SmartHumanoidAnimationController>();
        legs.GroundLayerMask = Layers::kFooting;
        legs.LookAtWeights = {.weight = 0.8f, .bodyWeight = 0.3f, .headWeight = 0.9f};
        if (mind == Brain::Robot) legs.SmashPrefab = Blast(BlastKind::NpcSmash);
        brain.AnimationController = legs;

        auto& hands = root.Add<SmartHumanoidWeaponController>();
        hands.WeaponAudio = AddWorldSource(root.AddChild("Weapon Sounds", kChest));
        brain.WeaponController = hands;

        auto& agent = root.Add<NavAgent>();
        agent.StoppingDistance = 0.5f;
        // Added disabled and handed to the brain, so path finding does not steer the body before
        // something turns it on.
        agent.SetEnabled(false);
        brain.NavMeshAgent = agent;

        Object& eyes = root.AddChild("Sight", kChest);
        eyes.SetLayer(Layers::kNpcSight);
        // A sphere all round the chest, so it takes in what is behind him as well as what is in
        // front.
        eyes.Add<SphereCollider>(kSightRange).SetTrigger(true);
        eyes.Add<NPCSensor>().SmartNpcController = brain;

        AddObstacleTrigger(root, brain, HumanoidSensorType::Front, {0, 1.1f, 0.7f});
        AddObstacleTrigger(root, brain, HumanoidSensorType::Right, {0.6f, 1.1f, 0.2f});
        AddObstacleTrigger(root, brain, HumanoidSensorType::Left, {-0.6f, 1.1f, 0.2f});

        Object& aim = root.AddChild("Auto Aim", kChest);
        aim.SetLayer(Layer::CollisionSensor);
        Collider& aimed = aim.Add<SphereCollider>(0.6f);
        aimed.SetTrigger(true);
        // Off at first, like the strike triggers. With a radius of 0.6 it is twice as wide as the
        // body, which makes it easier to aim at than the capsule.
        aimed.SetEnabled(false);
        brain.AutoAimTrigger = aimed;
        AddHunterMark(root, brain);
    });
}

// The voice

/// Whose voice each one speaks with, from the sound tables.
const char* SpeakerOf(CitizenLook look) {
    using enum CitizenLook;
    // The words returned are the first part of the sound names that LinesOf puts together, so they
    // must match the sound tables. Clerk, Grandad and Officer take the default, as would a new
    // look without a case. Riders borrow a look and its voice with it: the Skater looks like the
    // Student and so speaks as "Female".
    switch (look) {
        case Jogger:
        case Student:
        case Tourist: return "Female";
        case Builder:
        case BrickyardsTough:
        case RustsideTough: return "Gruff";
        case Robot: return "Machine";
        default: return "Male";
    }
}

/// Every way that speaker has of saying it, each in all its takes.
std::vector<AudioClip> LinesOf(const char* speaker, const char* kind) {
    std::vector<AudioClip> clips;
    for (const char* variant : {"A", "B"}) {
        // Speaker, kind and variant are joined into one name, such as "FemaleAlarmA" and then
        // "FemaleAlarmB", and the takes of both end up in one list.
        const auto& takes = TakesOf(fmt::format("{}{}{}", speaker, kind, variant));
        clips.insert(clips.end(), takes.begin(), takes.end());
    }
    return clips;
}

TalkingObject& AddVoice(Object& voice, CitizenLook look) {
    using enum TalkingObject::PhraseType;
    AddWorldSource(voice);
    auto& talking = voice.Add<TalkingObject>();
    const char* speaker = SpeakerOf(look);
    // Fright is always heard; the rest now and then, so that a crowd does not shout in chorus.
    talking.Phrases = {{Greeting, LinesOf(speaker, "Greeting"), 0.6f},
                       {Alarm, LinesOf(speaker, "Alarm"), 0.7f},
                       {RunOut, LinesOf(speaker, "RunOut"), 1},
                       {Attack, LinesOf(speaker, "Attack"), 0.5f}};
    return talking;
}

// The person

void AddBody(Object& root, Object& model) {
    // The body sits on the root and its capsule on the child model, so the physics moves the whole
    // character while a hit on the collider leads to the model.
    Rigidbody& body = root.Add<Rigidbody>(kMass);
    // Collisions may push him but cannot tip him over or spin him, so he turns only when code
    // turns him.
    body.SetFrozenRotation(FrozenAxes::All());
    body.SetInterpolated(true);
    // Centred at 0.85 with a height of 1.8, it reaches from 0.05 below the root to 1.75 above it.
    CapsuleCollider& capsule = model.Add<CapsuleCollider>(kRadius, kHeight, Vec3{0, 0.85f, 0});
    model.SetLayer(Layer::Character);
    // Shots find what they hit by its collider, and this one belongs to the model.
    BodyPartDamageReciever& trunk = model.Add<BodyPartDamageReciever>();
    // The entity to which hits are passed on does not exist yet; Build fills it in once the status
    // has been added.
    trunk.NpcShootVectorOffset = kChest;
    // A passer-by who steps between the camera and the hero turns see-through instead of pulling the camera in.
    model.Add<Game::TransparentCollision>().FadesAlone = true;
    (void)capsule;
}

// The sphere is a child of the head bone and so follows the animation. It takes hits of its own
// and passes them to the same status as the trunk does, but with a DamageCounter of 2.
void AddHeadReciever(Object& head, HumanoidStatusNPC& status) {
    constexpr float kHeadShot = 2;
    Object& object = head.AddChild("Head Hitbox", {0, 0.11f, 0.01f});
    object.SetLayer(Layer::Character);
    object.Add<SphereCollider>(0.12f).SetTrigger(true);
    auto& reciever = object.Add<BodyPartDamageReciever>();
    reciever.RerouteEntity = status;
    // Read from the status, whose faction must therefore be set before this call.
    reciever.Faction = status.Faction;
    reciever.DamageCounter = kHeadShot;
}

// Every row has its own, such as "Clerk Ragdoll", because the fallen body must look like the one
// it replaces. The lambda keeps a reference to `style`, so only a row of the table may be passed,
// never a temporary.
Template RagdollOf(const NpcStyle& style) {
    return Template::Define(std::string(style.Name) + " Ragdoll", [&style](Object& root) {
        root.SetLayer(Layer::SmallDynamic);
        const Skeleton skeleton = AddCitizenModel(root, style.Look);
        // Caught by a net, a balloon or a bubble, he shows it; anything else leaves him as he fell.
        AddCaughtEffects(root, skeleton[Hips], false);
        AddRagdoll(root, skeleton);
    });
}

// Puts the whole character together. The helpers lean on one another: AddBody needs the model, the
// links and the status need the capsule from AddBody, and the head's hitbox needs both the
// skeleton and a status with its faction set.
void Build(Object& root, const NpcStyle& style) {
    root.SetLayer(Layer::Character);
    if (style.Mind == Brain::Robot) root.SetTag("Robot");
    Object& model = root.AddChild("Model");
    // The hero's thrown powers home on bodies tagged so.
    model.SetTag("Model");
    const Skeleton skeleton = AddCitizenModel(model, style.Look);
    AddBody(root, model);
    // Left enabled, unlike the controllers' holders: this is the animator that plays on the
    // visible model.
    Animator& animator = root.Add<Animator>(QuietGraph());

    auto& links = root.Add<SpecificNPCLinks>();
    links.Hips = skeleton[Hips];
    links.Head = skeleton[Head];
    links.LeftHand = skeleton[LeftHand];
    links.RightHand = skeleton[RightHand];
    // The capsule that AddBody has just put on the model, and the same one that becomes the
    // status's MainCollider.
    links.ModelColliders = {model.Get<Collider>()};
    links.UsingWeapons = WeaponSet(style.Weapons);
    links.SmartActionType = style.Action;

    auto& status = root.Add<HumanoidStatusNPC>();
    status.Faction = style.Side;
    status.Health.StatDisplay = AddHealthBar(root, kHeight + 0.35f);
    // The display is assigned first, so it is already in place when the stat is filled. The Clerk
    // starts at 80 of 80.
    status.Health.Setup(style.Health, style.Health);
    status.ExperienceForAKill = style.Experience;
    status.MainCollider = model.Get<Collider>();
    status.NpcShootVectorOffset = kChest;
    status.HitEffect = style.Mind == Brain::Robot ? HitEffectType::Sparks : HitEffectType::Blood;
    status.Ragdollable = style.Mind != Brain::Robot;
    status.Ragdoll = RagdollOf(style);
    status.RagdollWakeUper = RagdollWakeUperTemplate();
    status.RagdollDestroyTime = 15;
    status.IsTransformer = style.Mind == Brain::Robot;
    // AddBody made this receiver before there was a status, so its target and its faction are
    // supplied only now.
    auto& trunk = *model.Get<BodyPartDamageReciever>();
    trunk.RerouteEntity = status;
    trunk.Faction = style.Side;
    AddHeadReciever(skeleton[Head], status);

    // At 0.9, half his height, so water must reach about his waist before the sensor meets it. The
    // status and the HumanoidNPC share this one sensor.
    Object& water = root.AddChild("Water Sensor", {0, 0.9f, 0});
    water.SetLayer(Layer::IgnoreRaycast);
    water.Add<SphereCollider>(0.2f).SetTrigger(true);
    status.WaterSensor = water.Add<CharacterWaterSensor>();

    auto& npc = root.Add<HumanoidNPC>();
    // Only the smart and the pedestrian controllers depend on the row, through its mind and its
    // ride; the simple one is the same for everybody.
    npc.Controllers = {{Type::Simple, SimpleController()},
                       {Type::Smart, SmartController(style.Mind)},
                       {Type::Pedestrian, PedestrianController(style.Ride)}};
    npc.QuietControllerType = Type::Simple;
    npc.NPCRigidbody = root.Get<Rigidbody>();
    npc.NPCAnimator = animator;
    npc.RootModel = model;
    npc.SpecificNpcLinks = links;
    npc.StatusNpc = status;
    npc.WaterSensor = status.WaterSensor;
    Object& voice = root.AddChild("Voice", {0, 1.65f, 0});
    npc.NPCPhrases = AddVoice(voice, style.Look);
}

// The returned templates are dropped on purpose: what counts is that each name becomes defined.
const Registration kNpcTemplates([] {
    for (const NpcStyle& style : kNpcs) NpcTemplate(style.Kind);
});

}  // namespace

// Fills the caller's object directly and defines no template for the character itself, though its
// weapons, ragdoll and controllers are still defined on the way.
void BuildNpc(Object& root, NpcKind kind) { Build(root, StyleOf(kind)); }

Template NpcTemplate(NpcKind kind) {
    const NpcStyle& style = StyleOf(kind);
    return Template::Define(style.Name, [&style](Object& root) { Build(root, style); });
}

}  // namespace Content
