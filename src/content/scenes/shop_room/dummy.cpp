/*
 * Builds the shop's posable figure and the animation graph that drives it. Poses pairs each
 * PreviewAnimType with a held clip, DummyGraph turns each pair into a state that is entered when
 * an integer parameter equals the enum's value, and AddPreviewDummy puts the graph on the hero's
 * body. That integer is the whole link between a wanted pose and the clip that shows it, so a new
 * pose needs only an entry in Poses.
 */
#include "content/scenes/shop_room/dummy.h"
#include "content/art/people/cape.h"

#include "content/art/people/hero_model.h"
#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/gun_clips.h"
#include "content/art/people/motion/pose_clip.h"
#include "content/art/people/motion/strike_clips.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph_builder.h"
#include "game/economy/preview/preview_parts.h"

namespace Content {
namespace {

using Pose = PreviewAnimType;
constexpr float kPoseFade = 0.3f;  ///< Seconds from one pose to the next.

// Finds the aiming clip of a gun family by its exact name. An unknown name throws, so a renamed
// family shows up when the graph is first built and not as a wrong pose in the shop.
Clip GunAim(std::string_view family) {
    for (const GunHandling& handling : GunHandlings()) {
        if (handling.Name == family) return handling.Aim;
    }
    throw std::invalid_argument("No such gun handling");
}

// The prefix sets these clips apart by name from others: "Idle" becomes "PreviewIdle".
Clip Held(std::string name, const BodyPose& pose) { return HeldClip("Preview" + name, pose); }

/// The poses that the items ask for, each a held, breathing clip.
std::vector<std::pair<Pose, Clip>> Poses() {
    // Both base poses are const, so each call on them below yields a changed copy. Melee and Knife
    // can therefore start from the same guard without one arm position leaking into the other.
    const BodyPose stance = HeroStance();
    const BodyPose guard = GuardStance();
    return {
        {Pose::Idle, Held("Idle", stance)},
        {Pose::Rifle, GunAim("Rifle")},
        {Pose::Pistol, GunAim("Pistol")},
        {Pose::Melee, Held("Melee", guard.RightArm(Holding({0.26f, 1.3f, 0.28f}, {-50, 0, 0})))},
        {Pose::Shotgun, GunAim("Rifle")},
        {Pose::Minigun, GunAim("Minigun")},
        {Pose::RPG, GunAim("Rocket")},
        {Pose::Braslet, Held("Bracelet", stance.RightArm(Holding({0.12f, 1.38f, 0.36f}, {0, 0, 90})))},
        {Pose::Body, Held("Body", stance.Chest({-6, 0, 0}).Arms(Touching({0.19f, 1.0f, 0.02f}).Flared(35)))},
        {Pose::Hands, Held("Hands", stance.Arms(Reaching({-0.06f, -0.12f, 0.42f})))},
        {Pose::Legs, Held("Legs", stance.RightFoot(Planted(0.16f, 0.28f, 24)))},
        {Pose::Knife, Held("Knife", guard.RightArm(Holding({0.22f, 1.12f, 0.36f})))},
        {Pose::BaseBoll, Held("Bat", guard.Wielding({0.2f, 1.35f, 0.05f}, {-70, 0, 20}))},
        {Pose::ShowMeThatShit, Held("Flex", stance.Arms(Swung(-80, 110, 0.3f).Flared(70)))},
        {Pose::AXE, Held("Axe", guard.Wielding({0.16f, 1.3f, 0.2f}, {-80, 0, 0}))},
        {Pose::IronFly,
         Held("Fly", stance.RightArm(Reaching({0.02f, 0.5f, 0.1f})).LeftFoot(Lifted({-0.12f, 0.3f, -0.1f})))},
        {Pose::ShootRope, Held("Rope", guard.LeftArm(Reaching({0, 0.22f, 0.52f})))},
        {Pose::SuperLanding,
         Held("Landing", CrouchStance().RightArm(Touching({0.24f, 0.06f, 0.34f})).Chest({30, 0, 0}))},
        {Pose::ClimbWalls, Held("Climb", stance.Arms(Reaching({0.06f, 0.45f, 0.2f}), Reaching({0.1f, 0.3f, 0.2f}))
                                             .RightFoot(Lifted({0.14f, 0.4f, 0.2f})))},
        {Pose::SuperKick, Held("Kick", guard.RightFoot(Lifted({0.1f, 0.95f, 0.55f}, 0, 10)))},
    };
}

Graph DummyGraph() {
    // Built at the first call and kept, so further dummies do not build the clips and states
    // again.
    static const Graph graph = [] {
        GraphBuilder builder("PreviewDummy");
        builder.Ints({Game::PrevewAnimationController::AnimationStateName});
        LayerBuilder& body = builder.Layer("Body");
        for (const auto& [pose, clip] : Poses()) {
            // Named by the enum's number and not by the clip: Rifle and Shotgun share the rifle's
            // aim, yet each gets its own state.
            const std::string state = fmt::format("Pose{}", static_cast<int>(pose));
            body.State(state, clip);
            // Coming from any state, one transition for each pose is enough: 20 for the 20 poses,
            // where linking every pair both ways would take 380. A value that has no entry in
            // Poses matches no transition and leaves the figure as it stands.
            body.FromAny()
                .To(state)
                .When(Equals(Game::PrevewAnimationController::AnimationStateName, static_cast<int>(pose)))
                .Fade(kPoseFade);
        }
        return builder.Build();
    }();
    return graph;
}

}  // namespace

Object& AddPreviewDummy(Object& parent) {
    Object& root = parent.AddChild("PreviewDummy");
    Object& model = root.AddChild("Model");
    auto& stuff = model.Add<Game::PreviewStuffHelper>();
    // The body comes first because it yields the skeleton, on which the cape and the weapon's
    // placeholder are then hung.
    const Skeleton skeleton = AddPersonModel(model, stuff, HeroPartMesh, HeroMaterials());
    AddHeroCape(model, skeleton, stuff);
    stuff.PreviewWeaponPlaceholder = AddHandPlaceholders(skeleton).Weapons;

    Animator& animator = root.Add<Animator>(DummyGraph());
    // Keeps a clip from moving the figure off the spot where the shop has placed it.
    animator.ApplyRootMotion = false;
    // The game stands still while the shop is open.
    animator.UsesUnscaledTime = true;
    Game::PrevewAnimationController& poses = root.Add<Game::PrevewAnimationController>();
    poses.animator = animator;
    Game::PreviewIKHandler& hands = root.Add<Game::PreviewIKHandler>();
    // Both marks hang below the root and not on the skeleton, so that the moving bones do not
    // carry them along.
    hands.leftIKHandTarget = root.AddChild("LeftHandTarget");
    hands.leftIKHandHint = root.AddChild("LeftHandHint");
    return root;
}

}  // namespace Content
