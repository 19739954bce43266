/*
 * Makes limp bodies out of posed models and the object that gets them back on their feet.
 * AddRagdoll walks a table of limbs, giving each bone a mass, a capsule and a joint to the nearest
 * limb above it, then tags everything that is not a bone so that the wake-uper leaves it alone.
 * The hero templates add a model first, and folded wings where they are worn, because the tagging
 * sees only what already hangs there.
 */
#include "content/templates/people/ragdolls.h"

#include "content/art/kit/models.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/jet_wings.h"
#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/warden_model.h"
#include "content/tables/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/character/locomotion/flight_effects.h"
#include "game/character/sensors/character_sensors.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"

namespace Content {
namespace {

using enum HumanBone;

// Parents must stand before their children in the table, since a joint is tied to a body that
// already exists. Rows that leave Swing at 0, the elbows and knees, bend like hinges about kRight:
// a forearm from -130 to 0 degrees, a shin from 0 to 115. The masses add up to 75 kilograms.
struct Limb {
    HumanBone Bone;
    float Mass;    ///< Kilograms.
    float Radius;  ///< Metres, like the next two.
    float Length;
    Vec3 Centre;  ///< From the bone's joint.
    CapsuleAxis Lie = CapsuleAxis::Y;
    Vec3 Axis = kUp;  ///< Of the joint's twist.
    AngleRange Twist;
    float Swing = 0;  ///< Degrees.
};

// The trunk's capsules lie across it, so that a body settles on its back or its chest and does not roll on.
// clang-format off
constexpr Limb kLimbs[] = {
    {Hips,         14,   0.12f,  0.36f, {0, 0.02f, 0},      CapsuleAxis::X},
    {Spine1,       20,   0.15f,  0.46f, {0, 0.17f, -0.02f}, CapsuleAxis::X, kUp,    {-25, 25},  30},
    {Head,         5,    0.11f,  0.26f, {0, 0.11f, 0.01f},  CapsuleAxis::Y, kUp,    {-50, 50},  35},
    {LeftArm,      3,    0.06f,  0.34f, {0, -0.14f, 0},     CapsuleAxis::Y, kUp,    {-50, 50},  110},
    {LeftForeArm,  2,    0.055f, 0.42f, {0, -0.19f, 0},     CapsuleAxis::Y, kRight, {-130, 0}},
    {RightArm,     3,    0.06f,  0.34f, {0, -0.14f, 0},     CapsuleAxis::Y, kUp,    {-50, 50},  110},
    {RightForeArm, 2,    0.055f, 0.42f, {0, -0.19f, 0},     CapsuleAxis::Y, kRight, {-130, 0}},
    {LeftUpLeg,    8,    0.085f, 0.48f, {0, -0.22f, 0},     CapsuleAxis::Y, kUp,    {-25, 25},  55},
    {LeftLeg,      5,    0.07f,  0.53f, {0, -0.24f, 0},     CapsuleAxis::Y, kRight, {0, 115}},
    {RightUpLeg,   8,    0.085f, 0.48f, {0, -0.22f, 0},     CapsuleAxis::Y, kUp,    {-25, 25},  55},
    {RightLeg,     5,    0.07f,  0.53f, {0, -0.24f, 0},     CapsuleAxis::Y, kRight, {0, 115}},
};
// clang-format on

void AddLimb(const Limb& limb, Object& bone) {
    constexpr float kAngularDrag = 1;
    // Looked up before the bone gets a body of its own, so the search cannot find that one. Bones
    // in between that have no row are passed over. The hips find no limb above them and so get no
    // joint.
    const Ref<Rigidbody> parent = bone.GetInParents<Rigidbody>(Inactive::Include);
    Rigidbody& body = bone.Add<Rigidbody>(limb.Mass);
    body.SetAngularDrag(kAngularDrag);
    body.SetInterpolated(true);
    bone.Add<CapsuleCollider>(limb.Radius, limb.Length, limb.Centre, limb.Lie);
    if (parent) bone.Add<RagdollJoint>(limb.Axis, limb.Twist, limb.Swing).Connect(*parent);
}

// Goes down through bones and other parts alike, because something worn may hang deep in the
// skeleton. The object passed in is not tagged itself.
void TagAllButBones(const Object& parent, const Skeleton& skeleton) {
    for (const Ref<Object>& part : parent.Children()) {
        if (!std::ranges::count(skeleton.Bones, part)) part->SetTag(RagdollWakeUper::kUntweakable);
        TagAllButBones(*part, skeleton);
    }
}

// Tags itself, since these objects come from templates of their own and the pass over the
// ragdoll's parts does not reach them.
void MakeSensor(Object& object, Layer layer, float radius) {
    object.SetTag(RagdollWakeUper::kUntweakable);
    object.SetLayer(layer);
    object.Add<SphereCollider>(radius).SetTrigger(true);
}

Template BoneSourceTemplate() {
    return Template::Define("RagdollBoneSource", [](Object& root) { MakeSensor(root, Layer::Character, 0.1f); });
}

void BuildWakeUper(Object& root) {
    auto& handler = root.Add<RagdollWakeUper>();
    handler.RayLayerMask = Layers::kFooting;
    handler.WakeUpAnimController = WakeUpGraph();
    // BlendTime is read at this moment, so a different value has to be set before this line. The
    // blend and the rest of the clip together last kGetUpSeconds.
    handler.WakeUpFromBackAnimationLength = handler.WakeUpFromChestAnimLength = kGetUpSeconds - handler.BlendTime;

    MakeSensor(root, Layer::IgnoreRaycast, 0.2f);
    auto& status = root.Add<RagdollStatus>();
    // Ties the status to the handler on the same object, which is why the handler is added first.
    status.wakeUper = handler;
    status.BoneSource = BoneSourceTemplate();
    status.WaterSensor = root.Add<CharacterWaterSensor>();
}

/// A hero's body falls with the wings he flew on; they show only when he did, and hold still on his back.
void AddFoldedWings(const Skeleton& skeleton) {
    Animator& wings = AddJetWings(skeleton);
    wings.SetEnabled(false);
    wings.Host().Add<Game::RagdollWingsHelper>();
    wings.Host().SetActive(false);
}

/// A hero's ragdoll, which wears his wings.
void AddHeroRagdoll(Object& root, const Skeleton& skeleton) {
    // Comes before AddRagdoll, so that the wings are tagged along with the other parts that are
    // not bones.
    AddFoldedWings(skeleton);
    AddRagdoll(root, skeleton);
}

const Registration kRagdolls([] {
    HeroRagdollTemplate();
    WardenRagdollTemplate();
    ScorchedHeroRagdollTemplate();
});

}  // namespace

void AddRagdoll(Object& model, const Skeleton& skeleton) {
    for (const Limb& limb : kLimbs) AddLimb(limb, skeleton[limb.Bone]);
    TagAllButBones(model, skeleton);
    Animator& animator = model.Add<Animator>();
    animator.ApplyRootMotion = false;
    // Kept disabled, because a running animator would write its poses over the bones that the
    // physics is moving.
    animator.SetEnabled(false);
}

Template HeroRagdollTemplate() {
    return Template::Define("HeroRagdoll", [](Object& root) {
        root.SetLayer(Layer::HeroRagdoll);
        AddHeroRagdoll(root, AddHeroModel(root));
    });
}

Template WardenRagdollTemplate() {
    return Template::Define("WardenRagdoll", [](Object& root) {
        root.SetLayer(Layer::HeroRagdoll);
        AddHeroRagdoll(root, AddWardenModel(root));
    });
}

// Falls without wings, as it calls AddRagdoll directly.
Template ScorchedHeroRagdollTemplate() {
    return Template::Define("ScorchedHeroRagdoll", [](Object& root) {
        /// Soot over everything, and no glow left in his lamps.
        constexpr Color kSoot{0.32f, 0.28f, 0.26f};
        root.SetLayer(Layer::HeroRagdoll);
        const Skeleton skeleton = AddHeroModel(root);
        for (const Ref<SkinnedMeshRenderer>& skin : root.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            // Replaces the whole list, so every material the skin had gives way to a single matte
            // one.
            skin->Materials = {MatteMaterial()};
            skin->Tint = kSoot;
        }
        AddRagdoll(root, skeleton);
    });
}

Template RagdollWakeUperTemplate() { return Template::Define("RagdollWakeUper", BuildWakeUper); }

}  // namespace Content
