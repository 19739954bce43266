#include "content/art/people/motion/entrance_clips.h"

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {
namespace {

/// Where the entrance begins, against his stand, and how far round (degrees to the right).
constexpr Vec3 kStartPlace{0.023f, -1, 0};
constexpr float kStartTurn = 90;
/// Above the stand at the start: out of the picture.
constexpr float kDropHeight = 4.2f;

/// Chest out, chin up, fists on the hips.
BodyPose MenuStance() {
    const ArmPose fist = Touching({0.2f, 1.02f, -0.05f}).Flared(70).Cocked({0, -50, 30});
    return BodyPose()
        .Hips({0, 0.975f, 0.01f}, {1, 4, 0})
        .Chest({-8, -4, 0})
        .Head({-6, 6, 0})
        .Arms(fist)
        .Feet(Planted(0.17f, 0.03f, 10), Planted(0.18f, -0.05f, 16));
}

/// Knees drawn up and arms raised against the air, as he comes down.
BodyPose Dropping() {
    return BodyPose()
        .Hips({0, 1, 0}, {6, 0, 0})
        .Chest({8, 0, 0})
        .Head({20, 0, 0})
        .Arms(Reaching({0.42f, 0.18f, 0.08f}).Flared(25), Reaching({0.46f, 0.24f, -0.04f}).Flared(20))
        .Feet(Lifted({0.15f, 0.32f, 0.08f}, 8, 20), Lifted({0.13f, 0.2f, -0.14f}, 6, 35));
}

/// Down on one knee with a fist on the ground, as where he lands from high up.
BodyPose Kneeling() {
    return BodyPose()
        .Hips({0, 0.43f, -0.12f}, {48, -8, 0})
        .Chest({26, -16, 0})
        .Head({50, 0, 0})
        .Arms(Reaching({0.4f, -0.2f, -0.3f}), Touching({0.1f, 0.12f, 0.36f}))
        .Feet(Planted(0.26f, 0.18f, 22), Planted(0.15f, -0.44f, 4, 62));
}

/// Undoes his start place for a pose whose hips are at `hips`, once he has turned back: the turn is about the hips.
Vec3 BackOnTheStand(Vec3 hips) { return Inverse(Yaw(kStartTurn)) * (hips - kStartPlace) - hips; }

/// On the stand, `raised` above it and turned back by that share of his start turn.
PoseKey At(float seconds, const BodyPose& pose, float turnedBack, float raised = 0, Easing arrival = Easing::Smooth) {
    static const Vec3 lift{0, -kStartPlace.y, 0};
    static const Vec3 aside = BackOnTheStand(MenuStance().Solve().Hips) - lift;
    return {seconds, pose.Tipped({0, -kStartTurn * turnedBack, 0}, lift + aside * turnedBack + Vec3(0, raised, 0)),
            arrival};
}

Clip EntranceClip() {
    const BodyPose touching = Kneeling().Nudged({0, 0.34f, 0}, {-20, 16, 0}).RightArm(Swung(20, 90, 0.2f));
    const BodyPose lookingUp = Kneeling().Nudged({0, 0.02f, 0}).Head({8, 0, 0});
    const BodyPose rising = HeroStance()
                                .Nudged({0, -0.17f, 0}, {22, 0, 0})
                                .Feet(Planted(0.22f, 0.12f, 16), Planted(0.16f, -0.2f, 12, 30).Raised(0.05f));
    const BodyPose stepping =
        HeroStance().Nudged({0, -0.03f, 0}, {-4, 0, 0}).LeftFoot(Planted(0.16f, 0.04f, 8).Raised(0.12f));
    const BodyPose flexing = MenuStance().Nudged({0, 0.01f, 0}, {-5, 0, 0}).Head({-10, 8, 0});
    return KeyedClip("Entrance", {At(0, Dropping(), 0, kDropHeight), At(0.42f, touching, 0, 0, Easing::In),
                                  At(0.5f, Kneeling(), 0, 0, Easing::Out), At(1.05f, lookingUp, 0),
                                  At(1.45f, rising, 0, 0, Easing::In), At(1.75f, HeroStance(), 0, 0, Easing::Out),
                                  At(2.0f, stepping, 0.55f), At(2.2f, HeroStance(), 1),
                                  At(2.55f, flexing, 1, 0, Easing::Overshoot), At(kEntranceSeconds, MenuStance(), 1)})
        .Event(kEntranceSeconds, "GetToOriginal");
}

}  // namespace

Graph EntranceGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("Entrance");
        builder.Layer("Body").State("Entrance", EntranceClip());
        return builder.Build();
    }();
    return graph;
}

Graph MenuStanceGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("MenuStance");
        builder.Layer("Body").State("Stance", HeldClip("MenuStance", MenuStance()).Build());
        return builder.Build();
    }();
    return graph;
}

}  // namespace Content
