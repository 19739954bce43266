/*
 * Builds the clips for getting into, sitting in and leaving each kind of vehicle from one table of
 * measurements. A seated pose is worked out from the table, and key poses lead to it from
 * standing, either through a door or over a saddle. The mounting keys run on times from 0 to 1,
 * which lets them be stretched to a length, played backwards for getting out, or joined onto the
 * throwing of a driver. Poses are written for the vehicle's left side and mirrored at the very end
 * for its right.
 */
#include "content/art/people/motion/seat_clips.h"

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {

namespace {

// `GetOutSeconds` sets the length of two clips: the getting out itself and, through
// `kGetOutShareOfSeated`, the seated loop. `GripAngles` turns both hands on the controls.
struct SeatStyle {
    const char* Name;
    SeatFit Fit;
    Vec3 GripAngles;
    float GetOutSeconds;
    float JumpOutSeconds;
};

// Rows are picked by the numeric value of `Seat`, so their order must be that of the enum, and a
// new kind of seat needs its row at the matching place.
constexpr SeatStyle kSeatStyles[] = {
    {"Car", {{1.0f, 0.52f, 0}, {0.17f, 0.34f, 0.46f}, {0.14f, -0.2f, 0.72f}, -14}, {-20, 0, 15}, 1.4f, 1.05f},
    {"Motorbike", {{0.55f, 0.92f, 0}, {0.3f, 0.18f, 0.66f}, {0.23f, -0.52f, 0.04f}, 32}, {20, 0, 80}, 1.1f, 0.6f},
    {"Copter", {{1.1f, 0.95f, 0}, {0.07f, 0.16f, 0.4f}, {0.16f, -0.32f, 0.62f}, -6}, {15, 0, 0}, 2.7f, 2.7f},
};
// The seated loop lasts `GetOutSeconds` divided by this: 1.4 / 0.7 = 2 seconds for the car.
constexpr float kGetOutShareOfSeated = 0.7f;

const SeatStyle& StyleOf(Seat seat) { return kSeatStyles[static_cast<int>(seat)]; }

/// A point of the model as the left limb is written.
Vec3 ForLeft(Vec3 point) { return {-point.x, point.y, point.z}; }

// Grip and foot are measured from the hips, so the hips are added to get points of the model. With
// the car's hips at x = 1 and its grip 0.17 to the side, the right hand goes to 1.17. The left is
// written as -1 + 0.17 = -0.83, which is 0.83 in the model, so the hands lie evenly about the
// seat.
BodyPose SeatedAt(const SeatStyle& style, Vec3 hips) {
    const SeatFit& fit = style.Fit;
    const auto arm = [&](Vec3 from) { return Holding(from + fit.RightGrip, style.GripAngles).Flared(10); };
    const auto foot = [&](Vec3 from) { return Lifted(from + fit.RightFoot, 12, 5); };
    // The lean is split 60 to 40 between hips and chest, and the 8 degrees taken from one are
    // given to the other, so the two still add up to `Lean`: 11.2 + 20.8 = 32 on the motorbike.
    return BodyPose()
        .Hips(hips, {fit.Lean * 0.6f - 8, 0, 0})
        .Chest({fit.Lean * 0.4f + 8, 0, 0})
        .Arms(arm(ForLeft(hips)), arm(hips))
        .Feet(foot(ForLeft(hips)), foot(hips));
}

/// From standing to seated through a door, at times from 0 to 1.
PoseKeys ThroughDoor(const SeatStyle& style) {
    const Vec3 seat = style.Fit.Hips;
    const BodyPose seated = SeatedAt(style, seat);
    // Each pose up to `ducking` starts from the one before and replaces only what it names, so a
    // change to an early pose carries into the later ones. `drawingIn` works back from the seated
    // end instead.
    const BodyPose atHandle = HeroStance()
                                  .Hips({0.05f, 0.96f, 0}, {6, 24, 0})
                                  .Chest({8, 14, 0})
                                  .Head({14, 50, 0})
                                  .LeftArm(Touching({-0.4f, 1.05f, 0.26f}));
    const BodyPose opened =
        atHandle.Hips({0, 0.96f, -0.04f}, {0, 10, 0}).Chest({2, -8, 0}).LeftArm(Touching({0.1f, 1.15f, 0.46f}));
    const BodyPose stepping = opened.Hips({0.18f, 0.92f, 0}, {12, 0, 0})
                                  .Chest({14, 0, -6})
                                  .Head({18, 24, 0})
                                  .RightFoot(Lifted({0.5f, seat.y - 0.02f, 0.28f}, 25, 10));
    // The trailing foot is raised only for seats higher than 0.6: by 0.35 for the copter, and not
    // at all for the car, where it stays on the ground.
    const BodyPose ducking = stepping.Hips({seat.x * 0.58f, seat.y + 0.14f, 0}, {14, -12, 0})
                                 .Chest({32, 0, -10})
                                 .Head({28, 10, 0})
                                 .Arms(Swung(55, 50, 0.16f), Touching(seat + style.Fit.RightGrip + kLeft * 0.2f))
                                 .Feet(Planted(0.1f, 0.08f, 20, 30).Raised(std::max(0.0f, seat.y - 0.6f)),
                                       Lifted(seat + Vec3{-0.08f, -0.16f, 0.5f}));
    const BodyPose drawingIn = seated.Nudged({-0.06f, 0.01f, 0}, {16, -14, 12})
                                   .Head({8, -30, 0})
                                   .LeftArm(Touching(ForLeft(seat + Vec3{-0.72f, 0.3f, 0.36f})))
                                   .LeftFoot(Lifted(ForLeft(seat + Vec3{-0.42f, -0.06f, 0.46f}), 20));
    // Other code leans on this layout. `PullingOut` takes the second and third poses by index and
    // keeps the keys from the third on, and `Reversed` subtracts the times from 1.
    return {{0, HeroStance()},
            {0.14f, atHandle},
            {0.3f, opened},
            {0.46f, stepping, Easing::In},
            {0.62f, ducking, Easing::Linear},
            {0.8f, drawingIn, Easing::Out},
            {1, seated}};
}

/// From standing to seated with a leg swung over the back, at times from 0 to 1.
PoseKeys OverSaddle(const SeatStyle& style) {
    const Vec3 seat = style.Fit.Hips;
    const BodyPose seated = SeatedAt(style, seat);
    const FootPose standing = Planted(-0.16f, 0.08f, 0);
    const BodyPose stepping = HeroStance()
                                  .Hips({0.1f, 0.95f, 0.02f}, {10, 14, 0})
                                  .Chest({10, 8, 0})
                                  .Head({14, 24, 0})
                                  .Arms(Swung(40, 35), Swung(25, 40, 0.2f))
                                  .LeftFoot(Planted(0, 0.08f, 4, 10).Raised(0.07f));
    // Starting from the seated pose puts the hands on the handlebar already, as their targets were
    // fixed from the seat and not from the hips set here. `swinging` inherits them while the leg
    // goes over.
    const BodyPose gripping = seated.Hips({0.24f, 0.95f, 0.08f}, {28, 16, 0})
                                  .Chest({14, 8, 0})
                                  .Feet(standing, Planted(0.26f, -0.14f, 18, 35));
    const BodyPose swinging = gripping.Hips({0.3f, 0.99f, 0.08f}, {58, 10, 22})
                                  .Chest({0, 0, -16})
                                  .RightFoot(Lifted({0.55f, 1.08f, -0.68f}, 40));
    const BodyPose astride = seated.Nudged({-0.1f, 0.04f, 0}, {6, 0, 0})
                                 .Feet(Planted(-0.16f, 0.08f, 0, 25), Lifted(seat + Vec3{0.38f, -0.3f, -0.2f}, 30));
    return {{0, HeroStance()},
            {0.16f, stepping, Easing::In},
            {0.32f, gripping, Easing::Out},
            {0.55f, swinging, Easing::In},
            {0.76f, astride, Easing::Out},
            {1, seated}};
}

PoseKeys Timed(PoseKeys keys, float start, float seconds) {
    for (PoseKey& key : keys) key.Time = start + key.Time * seconds;
    return keys;
}

PoseKeys Reversed(const PoseKeys& keys) {
    PoseKeys reversed;
    // An easing belongs to the key it arrives at, so backwards it has to move to the other end of
    // its stretch and swap In with Out. Through the door, `drawingIn` at 0.8 is reached with Out;
    // reversed it sits at 0.2, and the easing passes as In to `ducking` at 0.38. The value set
    // here lands on the first key, whose easing `PoseAt` never reads.
    Easing leaving = Easing::Smooth;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        reversed.push_back({1 - key->Time, key->Value, leaving});
        leaving = key->Arrival == Easing::In ? Easing::Out : key->Arrival == Easing::Out ? Easing::In : key->Arrival;
    }
    return reversed;
}

/// Seizes whoever sits there and throws them behind, then goes on as `mounting` does.
PoseKeys PullingOut(const SeatStyle& style, const PoseKeys& mounting) {
    constexpr float kThrownAt = 1.35f;
    // The left hand's x is negated because left limbs are written mirrored. Both hands thus reach
    // to the same side, three quarters of the way to the seat, one 0.2 ahead of the other.
    const BodyPose seizing = HeroStance()
                                 .Hips({0.16f, 0.86f, 0}, {24, 55, 0})
                                 .Chest({18, 25, 0})
                                 .Head({16, 85, 0})
                                 .Arms(Touching({-style.Fit.Hips.x * 0.75f, 1.05f, 0.1f}),
                                       Touching({style.Fit.Hips.x * 0.75f, 1.05f, -0.1f}));
    const BodyPose flinging = HeroStance()
                                  .Hips({-0.1f, 0.88f, -0.04f}, {4, -22, 0})
                                  .Chest({4, -48, 0})
                                  .Head({8, -80, 0})
                                  .Arms(Reaching({0.36f, -0.2f, 0.3f}), Reaching({-0.18f, -0.14f, 0.48f}));
    PoseKeys keys{{0, HeroStance()},
                  {0.25f, mounting[1].Value},
                  {0.5f, mounting[2].Value},
                  {0.85f, seizing},
                  {kThrownAt, flinging}};
    // The first two mounting keys are dropped and the rest follow the throw. For the car the third
    // key lands at 1.25 + 0.3 * 1.7 = 1.76 and the last at 2.95. The third must stay later than
    // `kThrownAt`, or the keys would no longer be in order of time.
    const PoseKeys rest = Timed(mounting, kThrownAt - 0.1f, 1.7f);
    keys.insert(keys.end(), rest.begin() + 2, rest.end());
    return keys;
}

/// Leans out and dives sideways.
PoseKeys JumpingOut(const SeatStyle& style) {
    const Vec3 seat = style.Fit.Hips;
    const BodyPose seated = SeatedAt(style, seat);
    const BodyPose leaning =
        seated.Nudged({-0.18f, 0.05f, 0}, {28, -38, 14}).Head({14, -75, 0}).LeftArm(Reaching({0.42f, -0.05f, 0.25f}));
    // The dive is shaped upright, and `Tipped` then turns and shifts it whole, so the last two
    // keys share one body shape at different tilts.
    const BodyPose diving = BodyPose()
                                .Chest({-8, 0, 0})
                                .Head({-35, 0, 0})
                                .Arms(Reaching({0.2f, 0.36f, 0.3f}))
                                .Feet(Lifted({0.12f, 0.2f, -0.1f}), Lifted({0.12f, 0.45f, 0}));
    return {{0, seated},
            {0.45f, leaning},
            {0.75f, diving.Tipped({52, -75, 0}, {0.35f, seat.y - 0.6f, 0}), Easing::In},
            {1, diving.Tipped({76, -70, 0}, {-0.25f, -0.2f, 0}), Easing::Linear}};
}

/// Dragged from the seat, stumbling clear and finding the feet again.
PoseKeys ThrownOut(const SeatStyle& style) {
    const Vec3 seat = style.Fit.Hips;
    const BodyPose seated = SeatedAt(style, seat);
    const BodyPose startled = seated.Nudged(kZero, {4, -30, -8}).Head({0, -70, 0}).Arms(Swung(55, 100));
    const BodyPose dragged = HeroStance()
                                 .Hips({seat.x * 0.45f, 0.72f, -0.1f}, {30, -60, 0})
                                 .Chest({28, 0, 0})
                                 .Head({30, -70, 0})
                                 .Arms(Swung(80, 40, 0.25f))
                                 .Feet(Planted(-0.25f, -0.2f, 60), Lifted({seat.x * 0.75f, 0.4f, 0.15f}, -50));
    const BodyPose sprawling = HeroStance()
                                   .Hips({0, 0.55f, -0.12f}, {50, -35, 0})
                                   .Chest({22, 0, 0})
                                   .Head({40, -35, 0})
                                   .Arms(Swung(75, 20, 0.2f));
    // These times are seconds already and aren't scaled. The two equal keys hold him in the seat
    // for the first half second. The startled pose at 0.85 falls on the moment when `PullingOut`
    // reaches `seizing`, so the two clips match when they start together.
    return {{0, seated},
            {0.5f, seated},
            {0.85f, startled},
            {1.15f, dragged, Easing::In},
            {1.45f, sprawling, Easing::Out},
            {1.8f, sprawling.Head({10, 20, 0})},
            {2.4f, HeroStance()}};
}

}  // namespace

SeatFit FitOf(Seat seat) { return StyleOf(seat).Fit; }

BodyPose SeatedPose(Seat seat) { return SeatedAt(StyleOf(seat), kZero); }

SeatClips MakeSeatClips(Seat seat, bool fromLeft) {
    constexpr float kGetInSeconds = 1.9f;
    const SeatStyle& style = StyleOf(seat);
    const std::string name = std::string(style.Name) + (fromLeft ? "Left" : "Right");
    // Mirroring happens only here and in `held`, so nothing earlier needs to know the side. Names
    // come out like "CarLeftGetIn".
    const auto keyed = [&](const char* what, const PoseKeys& keys) -> Clip {
        return KeyedClip(name + what, fromLeft ? keys : Mirrored(keys));
    };
    const auto held = [&](const char* what, const BodyPose& pose) {
        return HeldClip(name + what, fromLeft ? pose : pose.Mirrored(), style.GetOutSeconds / kGetOutShareOfSeated);
    };
    // The copter shares the car's way in, with its own measurements.
    const PoseKeys mounting = seat == Seat::Motorbike ? OverSaddle(style) : ThroughDoor(style);
    // Mounting ends on the very pose with which getting out, jumping out, slumping and being
    // thrown out begin, so those can follow on from the seated loop.
    const BodyPose seated = mounting.back().Value;
    const BodyPose slumped = seated.Nudged(kZero, {38, 0, 8}).Head({65, 10, 12}).Arms(Swung(25, 25));
    return {.GetIn = keyed("GetIn", Timed(mounting, 0, kGetInSeconds)),
            .PullOutAndGetIn = keyed("PullOut", PullingOut(style, mounting)),
            .Seated = held("Seated", seated),
            .Slumped = keyed("Slumped", {{0, seated}, {0.5f, slumped}}),
            .GetOut = keyed("GetOut", Timed(Reversed(mounting), 0, style.GetOutSeconds)),
            .JumpOut = keyed("JumpOut", Timed(JumpingOut(style), 0, style.JumpOutSeconds)),
            .ThrownOut = keyed("ThrownOut", ThrownOut(style))};
}

}  // namespace Content
