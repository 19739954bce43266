/*
 * Builds the melee blows, the table that finds them by code, and a few stronger moves that aren't
 * in the table. A blow is a handful of poses: hand paths or leg poses are laid over shared body
 * poses that coil and then drive forward, and a timing function spreads the result over a length
 * with a chosen moment of impact. Kicks adjust those keys further, while the spinning kick and the
 * ground smash write theirs out in full. The table is built once, on first use, and later calls
 * share it.
 */
#include "content/art/people/motion/strike_clips.h"

#include <algorithm>

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {

namespace {

constexpr int kGroundSmash = 125;
constexpr Vec3 kKnucklesUp{0, -80, 0};

/// Every blow winds up, snaps to its hit, carries on a little and returns to the guard.
struct Blow {
    BodyPose WindUp, Hit, FollowThrough;
    // A blow that names only its three poses gets the plain guard here; those with a weapon bring
    // their own.
    BodyPose Guard = GuardStance();
};

PoseKeys KeysOf(const Blow& blow, float seconds, float hitTime) {
    // For a blow of 0.5 seconds that hits at 0.2, the keys fall at 0, 0.096, 0.2, 0.284 and 0.5.
    // The first and last pose are the same, so blows can follow one another. `KickKeys`,
    // `SuperKickClip` and `SuperSlapClip` change keys by index and depend on this order.
    return {{0, blow.Guard},
            {hitTime * 0.48f, blow.WindUp},
            {hitTime, blow.Hit, Easing::In},
            {Lerp(hitTime, seconds, 0.28f), blow.FollowThrough, Easing::Out},
            {seconds, blow.Guard}};
}

/// Weight on the front foot, the rear heel turned out, the right shoulder thrown forward.
BodyPose DrivingRight() {
    return GuardStance()
        .Hips({-0.02f, 0.89f, 0.11f}, {12, -12, 0})
        .Chest({8, -26, 0})
        .LeftArm(Touching({0.2f, 1.3f, 0.26f}))
        .RightFoot(Planted(0.22f, -0.26f, 12, 40));
}
BodyPose DrivingLeft() {
    return GuardStance()
        .Hips({0.01f, 0.89f, 0.1f}, {8, 38, 0})
        .Chest({8, 20, 0})
        .RightArm(Touching({0.16f, 1.32f, 0.24f}));
}
// The hips turn from 40 degrees here to -12 in `DrivingRight`, and for the left from 8 to 38, so
// the body twists into the blow.
BodyPose CoiledRight() { return GuardStance().Hips({0.03f, 0.88f, -0.06f}, {4, 40, 0}).Chest({4, 16, 0}); }
BodyPose CoiledLeft() { return GuardStance().Hips({-0.03f, 0.87f, 0.02f}, {10, 8, 0}).Chest({8, -22, 0}); }

/// The fist's three places, written for the right hand.
struct FistPath {
    // The same numbers serve the left hand too, as a left limb's x is written mirrored.
    ArmPose WindUp, Hit, FollowThrough;
    float Rise = 0;  ///< Metres by which the body dips before the blow and rises with it.
};

// The arm is set last, replacing the one that came with the body pose. With the uppercut's `Rise`
// of 0.1 the body starts 0.1 lower, ends 0.05 higher and tilts by a further -10 degrees; with a
// `Rise` of 0 only the small push forward and the 8 degree turn remain.
Blow WithRight(const FistPath& path) {
    return {CoiledRight().Nudged(kDown * path.Rise).RightArm(path.WindUp), DrivingRight().RightArm(path.Hit),
            DrivingRight().Nudged({0, path.Rise / 2, 0.02f}, {-100 * path.Rise, -8, 0}).RightArm(path.FollowThrough)};
}

Blow WithLeft(const FistPath& path) {
    return {CoiledLeft().Nudged(kDown * path.Rise).LeftArm(path.WindUp), DrivingLeft().LeftArm(path.Hit),
            DrivingLeft().Nudged({0, path.Rise / 2, 0.02f}, {-100 * path.Rise, 8, 0}).LeftArm(path.FollowThrough)};
}

// `height` and `reach` place the fist at the hit. It winds up 0.12 below that height and follows
// through 0.03 beyond that reach.
FistPath Straight(float height, float reach = 1) {
    return {Touching({0.2f, height - 0.12f, 0.24f}), Touching({0.03f, height, reach}).Flared(30).Cocked(kKnucklesUp),
            Touching({0, height, reach + 0.03f}).Flared(30).Cocked(kKnucklesUp)};
}
FistPath Hook() {
    return {Touching({0.5f, 1.3f, 0.14f}).Flared(45), Touching({0.1f, 1.44f, 0.9f}).Flared(70),
            Touching({-0.25f, 1.42f, 0.74f}).Flared(70)};
}
FistPath Uppercut() {
    return {Touching({0.26f, 0.98f, 0.14f}), Touching({0.05f, 1.38f, 0.74f}).Cocked({0, 60, 0}),
            Touching({0, 1.78f, 0.6f}).Cocked({0, 60, 0}), 0.1f};
}
FistPath Thrust() {
    return {Holding({0.28f, 1.1f, 0.02f}, {55, 0, 0}), Holding({0.05f, 1.24f, 1.02f}, {62, 0, 0}),
            Holding({0.03f, 1.24f, 1.06f}, {64, 0, 0})};
}
FistPath Slash() {
    return {Holding({0.52f, 1.55f, 0.05f}, {-20, 50, -50}), Holding({0.1f, 1.32f, 0.98f}, {15, -50, -70}),
            Holding({-0.3f, 1.1f, 0.72f}, {30, -110, -70})};
}
FistPath Chop() {
    return {Holding({0.28f, 1.82f, 0.02f}, {-70, 0, 0}), Holding({0.06f, 1.4f, 0.98f}, {45, 0, 0}),
            Holding({0, 1.02f, 0.82f}, {95, -10, 0})};
}

/// A blade held up and forward, ready to stab.
BodyPose BladeGuard() { return GuardStance().RightArm(Holding({0.16f, 1.3f, 0.3f}, {45, -15, 0})); }

// Only the guard differs from a bare right-handed blow, so the blade is already raised when the
// clip starts and is raised again at its end.
Blow WithBlade(const FistPath& path) {
    Blow blow = WithRight(path);
    blow.Guard = BladeGuard();
    return blow;
}

BodyPose TwoHandedGuard() { return GuardStance().Wielding({0.14f, 1.22f, 0.42f}, {-12, -20, -18}); }

// `rise` tilts the path of the swing. At 0 the weapon goes from a height of 1.36 through 1.22 to
// 1.26, nearly level. At -0.28 it goes from 1.64 through 1.22 to 0.98, a slanting chop downwards.
// The height at the hit doesn't change.
Blow SwingFromRight(float rise) {
    return {CoiledRight().Chest({0, 32, 0}).Wielding({0.36f, 1.36f - rise, -0.02f}, {-15, 45, -55}),
            DrivingRight().Chest({8, 0, 0}).Wielding({0, 1.22f, 0.8f}, {5, -70, -80}),
            DrivingRight().Chest({4, -42, 0}).Wielding({-0.5f, 1.26f + rise, 0.46f}, {-10, -150, -70}),
            TwoHandedGuard()};
}
Blow SwingFromLeft() {
    return {CoiledLeft().Chest({4, -50, 0}).Wielding({-0.36f, 1.36f, 0.1f}, {-15, -50, 55}),
            DrivingLeft().Chest({8, -24, 0}).Wielding({0.04f, 1.22f, 0.8f}, {5, 70, 80}),
            DrivingLeft().Wielding({0.52f, 1.24f, 0.42f}, {-10, 150, 70}), TwoHandedGuard()};
}
Blow Overhead(float sink) {
    const BodyPose bent = DrivingRight().Hips({0, 0.88f - sink, 0.08f}, {20, 4, 0});
    return {CoiledRight().Chest({-18, -22, 0}).Wielding({0.1f, 1.86f, 0.02f}, {-95, 0, 0}),
            bent.Chest({6, -4, 0}).Wielding({0.02f, 1.34f, 0.88f}, {48, 0, 0}),
            bent.Chest({24, -4, 0}).Head({24, 0, 0}).Wielding({0, 0.82f - sink, 0.8f}, {105, 0, 0}), TwoHandedGuard()};
}

/// Standing on the left leg with the right knee drawn up.
BodyPose Chambered() {
    return GuardStance()
        .Hips({-0.08f, 0.94f, 0.14f}, {-4, 0, 4})
        .Chest({12, 10, 0})
        .Arms(Swung(45, 95), Swung(10, 90, 0.14f))
        .RightFoot(Lifted({0.16f, 0.58f, 0.16f}));
}

/// A round kick with the rear leg.
Blow RoundKick(float height) {
    // The higher the kick, the further the trunk leans away from it: 16.5 degrees at a height of
    // 0.55 and 40.5 at 1.35. The chest bends back by 0.7 of that, so he stays more upright than
    // his hips.
    const float lean = height * 30;
    const BodyPose turned = Chambered()
                                .Hips({-0.1f, 0.95f, 0.18f}, {-lean, -50, lean * 0.6f})
                                .Chest({lean * 0.7f, 36, 0})
                                .Arms(Swung(40, 105), Swung(-40, 25, 0.25f))
                                .LeftFoot(Planted(0.1f, 0.24f, 50, 12));
    return {Chambered().RightFoot(Lifted({0.42f, 0.3f + height * 0.35f, 0.02f}, -20)),
            turned.RightFoot(Lifted({0.02f, height, 1.09f}, -60, 55)),
            turned.RightFoot(Lifted({-0.22f, height * 0.95f, 1.03f}, -65, 50))};
}

Blow FrontKick(float height) {
    const BodyPose thrusting = Chambered()
                                   .Hips({-0.08f, 0.93f, 0.26f}, {-30, -14, 0})
                                   .Chest({16, 22, 0})
                                   .Arms(Swung(50, 85, 0.1f), Swung(-45, 30, 0.25f));
    return {Chambered().RightFoot(Lifted({0.1f, 0.76f, 0.36f}, 4, 0)),
            thrusting.RightFoot(Lifted({0.02f, height, 1.15f}, 0, -5)),
            thrusting.Nudged({0, 0, 0.03f}).RightFoot(Lifted({0.02f, height + 0.04f, 1.19f}, 0, 10))};
}

/// The same kick off the front leg: the weight rocks back onto the rear foot.
Blow WithLeftLeg(const Blow& blow) {
    // With zero angles `Tipped` only shifts the pose, here mostly 0.34 backwards. The guard isn't
    // passed on, so these kicks also start and end in the unmirrored one.
    const auto swap = [](const BodyPose& pose) { return pose.Mirrored().Tipped(kZero, {0.04f, 0, -0.34f}); };
    return {swap(blow.WindUp), swap(blow.Hit), swap(blow.FollowThrough)};
}

/// Kicks fold the leg again before they put it down.
PoseKeys KickKeys(const Blow& blow, float seconds, float hitTime) {
    // For 0.75 seconds with the hit at 0.3, the leg folds again at 0.579, between the
    // follow-through at 0.426 and the guard at 0.75. The easings are set by index, so that must
    // come before the insertion.
    PoseKeys keys = KeysOf(blow, seconds, hitTime);
    keys[1].Arrival = Easing::In;
    keys[2].Arrival = Easing::Linear;
    keys.back().Arrival = Easing::Out;
    keys.insert(keys.end() - 1, {Lerp(hitTime, seconds, 0.62f), blow.WindUp, Easing::In});
    return keys;
}

PoseKeys SpinKickKeys() {
    const Blow kick = RoundKick(1.3f);
    const FootPose tucked = Lifted({0.1f, 0.42f, 0.05f});
    // Turns the whole figure about the vertical and lifts it off the ground.
    const auto spun = [](const BodyPose& pose, float turn, float height) {
        return pose.Tipped({0, -turn, 0}, kUp * height);
    };
    // The turn grows from -10 to 360 degrees, a full circle, so the last pose faces the way the
    // first did. The lift peaks at 0.26 on the hit, and the standing leg is tucked while he is
    // highest. The hit at 0.38 is two fifths of 0.95, as for the other strikes.
    return {{0, GuardStance()},
            {0.14f, CoiledRight().Nudged({0, -0.12f, 0}, {10, 10, 0})},
            {0.27f, spun(kick.WindUp.LeftFoot(tucked), -10, 0.16f), Easing::In},
            {0.38f, spun(kick.Hit.LeftFoot(tucked), 10, 0.26f), Easing::Linear},
            {0.52f, spun(kick.FollowThrough.LeftFoot(tucked), 150, 0.22f), Easing::Linear},
            {0.66f, spun(Chambered(), 300, 0.04f), Easing::Linear},
            {0.78f, spun(GuardStance().Nudged({0, -0.1f, 0}, {10, 0, 0}), 360, 0), Easing::Out},
            {0.95f, spun(GuardStance(), 360, 0)}};
}

PoseKeys SmashKeys() {
    const BodyPose wide = HeroStance().Feet(Planted(0.24f, 0.1f, 20), Planted(0.24f, -0.1f, 28));
    const BodyPose raised = wide.Hips({0, 1.0f, 0}, {-8, 0, 0})
                                .Chest({-20, 0, 0})
                                .Head({-12, 0, 0})
                                .Arms(Reaching({-0.1f, 0.48f, 0.06f}))
                                .Feet(Planted(0.24f, 0.1f, 20, 25), Planted(0.24f, -0.1f, 28, 25));
    const BodyPose swinging =
        wide.Hips({0, 0.8f, -0.04f}, {24, 0, 0}).Chest({10, 0, 0}).Arms(Reaching({-0.12f, 0.24f, 0.48f}));
    const BodyPose down = wide.Hips({0, 0.48f, -0.12f}, {52, 0, 0})
                              .Chest({30, 0, 0})
                              .Head({45, 0, 0})
                              .Arms(Touching({0.08f, 0.12f, 0.55f}));
    // The fists land at 0.5, and `SmashClip` raises its event at that same time, so the two must
    // change together. Arriving there linearly keeps the arms from slowing before the ground.
    return {{0, GuardStance()},
            {0.32f, raised},
            {0.43f, swinging, Easing::In},
            {0.5f, down, Easing::Linear},
            {0.75f, down.Nudged({0, 0.02f, 0}).Head({25, 0, 0})},
            {1.2f, GuardStance()}};
}

std::vector<Strike> MakeStrikes() {
    // Every blow and kick made by the two helpers hits at this share of its length: 0.2 seconds
    // into a punch of 0.5. The last two entries carry their own times.
    constexpr float kHitShare = 0.4f;
    const auto blow = [](int code, const char* name, float seconds, const Blow& poses) {
        return Strike{code, false, KeyedClip(name, KeysOf(poses, seconds, seconds * kHitShare))};
    };
    const auto kick = [](int code, const char* name, float seconds, const Blow& poses) {
        return Strike{code, true, KeyedClip(name, KickKeys(poses, seconds, seconds * kHitShare))};
    };
    return {blow(0, "PunchLeft1", 0.5f, WithLeft(Straight(1.44f, 0.89f))),
            blow(1, "PunchLeft2", 0.55f, WithLeft(Hook())),
            blow(2, "PunchLeft3", 0.55f, WithLeft(Uppercut())),
            blow(3, "PunchRight1", 0.5f, WithRight(Straight(1.44f))),
            blow(4, "PunchRight2", 0.55f, WithRight(Hook())),
            blow(5, "PunchRight3", 0.6f, WithRight(Uppercut())),
            blow(6, "PunchRight4", 0.5f, WithRight(Straight(1.14f))),
            blow(20, "StabRight1", 0.55f, WithBlade(Thrust())),
            blow(21, "StabRight2", 0.6f, WithBlade(Slash())),
            blow(22, "StabRight3", 0.6f, WithBlade(Chop())),
            blow(30, "DoubleArmHit1", 0.8f, SwingFromRight(0)),
            blow(31, "DoubleArmHit2", 0.8f, SwingFromLeft()),
            blow(32, "DoubleArmHit3", 0.8f, Overhead(0)),
            blow(40, "BattleAxeHit1", 1.0f, Overhead(0.1f)),
            blow(41, "BattleAxeHit2", 1.0f, SwingFromRight(-0.28f)),
            kick(100, "LowKickLeft1", 0.65f, WithLeftLeg(RoundKick(0.55f))),
            kick(101, "LowKickRight1", 0.65f, RoundKick(0.55f)),
            kick(102, "HighKickLeft1", 0.75f, WithLeftLeg(RoundKick(1.35f))),
            kick(103, "HighKickRight1", 0.75f, RoundKick(1.35f)),
            kick(104, "HighKickRight2", 0.75f, FrontKick(1.2f)),
            {105, true, KeyedClip("HighKick360Right1", SpinKickKeys())},
            {kGroundSmash, true, KeyedClip("GroundSmash", SmashKeys())}};
}

}  // namespace

std::span<const Strike> Strikes() {
    // Built on the first call and kept for the rest of the program, so the returned span stays
    // valid and the baking isn't repeated.
    static const std::vector<Strike> strikes = MakeStrikes();
    return strikes;
}

float StrikeSeconds(int code) {
    // The first match wins, so a code used twice would hide the later strike.
    const auto found = std::ranges::find(Strikes(), code, &Strike::Code);
    if (found == Strikes().end()) throw std::invalid_argument("No strike has the code " + std::to_string(code));
    return found->Clip->Length;
}

Clip SmashClip() { return KeyedClip("Smash", SmashKeys()).Event(0.5f, "Smash"); }

Clip SuperKickClip() {
    // These keys have the leg drawn up at 0.24 and the hit at 0.5. Moving the first of them to 0.4
    // leaves only 0.1 seconds for the leg to shoot out. The coil at 0.18 fills the longer wait,
    // and is inserted last because it shifts the indices used above it.
    PoseKeys keys = KickKeys(FrontKick(1.05f), 1.1f, 0.5f);
    keys[1].Time = 0.4f;
    keys[1].Arrival = Easing::Smooth;
    keys.insert(keys.begin() + 1, {0.18f, CoiledRight().Nudged({0, -0.08f, -0.04f}, {12, 0, 0})});
    return KeyedClip("SuperKick", keys);
}

Clip SuperSlapClip() {
    const Blow slap = WithRight({Reaching({0.48f, 0.16f, -0.16f}).Flared(10), Touching({0.08f, 1.5f, 0.98f}).Flared(30),
                                 Touching({-0.48f, 1.3f, 0.56f}).Flared(50)});
    PoseKeys keys = KeysOf(slap, 1.05f, 0.5f);
    // Replaces the wind-up at 0.24 with a deeper one at 0.36, so the hand has 0.14 seconds to
    // reach the hit at 0.5.
    keys[1] = {0.36f, slap.WindUp.Nudged({0.02f, 0, -0.04f}, {-12, 22, 0})};
    return KeyedClip("SuperSlap", keys);
}

Clip ThrowClip() {
    constexpr float kRelease = 0.4f;
    // `kRelease` is both the time of the hit pose and that of the event, so "WebSpawn" comes just
    // as the hand is furthest forward.
    Blow pitch = WithRight({Reaching({0.24f, 0.26f, -0.12f}), Touching({0.16f, 1.62f, 0.92f}).Cocked(kKnucklesUp),
                            Touching({-0.12f, 1.1f, 0.88f}).Cocked(kKnucklesUp)});
    // The left arm reaches ahead only in the wind-up; the hit goes back to the left arm of
    // `DrivingRight`.
    pitch.WindUp = pitch.WindUp.Nudged(kZero, {-14, 14, 0}).LeftArm(Touching({0.05f, 1.48f, 0.72f}));
    return KeyedClip("Throw", KeysOf(pitch, 0.95f, kRelease)).Event(kRelease, "WebSpawn");
}

}  // namespace Content
