/*
 * Poses a rider on a bicycle and builds the animator graph that mounts, coasts and pedals.
 * BicycleRiderPose works out hands and feet from the steering and the crank's angle, and the clips
 * key the crank and the handlebar from the same two values, so the limbs stay on parts that move.
 * The resting crank angle, 40 degrees, is written out in several places, which must agree for the
 * states to join without a jump.
 */
#include "content/art/vehicles/two_wheelers/bicycle_rider.h"

#include "content/art/people/motion/pose_clip.h"
#include "engine/animation/graph_builder.h"

namespace Content {
namespace {

constexpr float kPedalSeconds = 1;  ///< One turn of the crank at "Speed" 1.
constexpr float kPedalWidth = 0.13f;
constexpr Vec3 kAnkleOverPedal{0, 0.075f, -0.03f};
constexpr Vec3 kGripAngles{10, 0, 80};

Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }

/// The right pedal at `degrees` forward from the top.
Vec3 PedalAt(const TwoWheelerStyle& style, float degrees) {
    const float angle = degrees * kDegToRad;
    // At 0 degrees the pedal is a crank's length above the centre, at 90 in front of it and at 180
    // below. The 1 keeps the sideways distance from being scaled by the crank.
    return style.Foot +
           Vec3{kPedalWidth, std::cos(angle), std::sin(angle)} * Vec3{1, style.CrankLength, style.CrankLength};
}

/// Where a grip is with the bars turned; right turns are positive.
Vec3 GripAt(const TwoWheelerStyle& style, Vec3 grip, float steer) {
    const Vec3 head = style.SteeringHead();
    // Turns the grip about the steering axis by the lock angle that BarsAngles gives the bars; if
    // the two differ, the hands leave the grips.
    return head + AngleAxis(steer * kBicycleBarsLock, -style.SteeringAxis()) * (grip - head);
}

Vec3 BarsAngles(const TwoWheelerStyle& style, float steer) {
    return {style.SteeringPitch(), 0, -steer * kBicycleBarsLock};
}

ClipBuilder Pedalling(const TwoWheelerStyle& style, const std::string& name, float steer, bool turning) {
    const float turns = turning ? 360 : 0;
    ClipBuilder clip =
        CycleClip(name, kPedalSeconds, [&](float phase) { return BicycleRiderPose(style, steer, 40 + turns * phase); });
    // The same angles as the feet get above. A turning crank has keys at 40, 130, 220, 310 and 400
    // degrees, and 400 is the same place as 40, so the loop closes. Shares serve as seconds here,
    // which holds while kPedalSeconds is 1.
    const auto crankAt = [&](float share) { return Vec3{40 + turns * share, 0, 0}; };
    clip.Rotate(
        "Crank",
        {{0, crankAt(0)}, {0.25f, crankAt(0.25f)}, {0.5f, crankAt(0.5f)}, {0.75f, crankAt(0.75f)}, {1, crankAt(1)}});
    clip.Rotate("Handlebar", {{0, BarsAngles(style, steer)}, {1, BarsAngles(style, steer)}});
    return clip;
}

Motion Steered(const TwoWheelerStyle& style, const char* name, bool turning) {
    std::vector<std::pair<float, Motion>> children;
    for (const float steer : {-1.0f, 0.0f, 1.0f}) {
        const std::string which = std::string(name) + (steer < 0 ? "Left" : steer > 0 ? "Right" : "Ahead");
        // Maps steering of -1, 0 and 1 to 0, 0.5 and 1 on "Steer", which is why that float starts
        // at 0.5 for straight ahead.
        children.emplace_back((steer + 1) / 2, Clip(Pedalling(style, which, steer, turning)));
    }
    return Blend1D("Steer", std::move(children));
}

/// Astride, a foot down on either side.
BodyPose Standing(const TwoWheelerStyle& style) {
    // Starts from the riding pose, so the arms keep their hold on the bars, and replaces the hips
    // and feet.
    const BodyPose riding = BicycleRiderPose(style, 0, 40);
    const Vec3 hips = style.Hips + Vec3{0, -0.02f, 0.06f};
    return riding.Hips(hips, {14, 0, 0}).Feet(Planted(-0.26f, hips.z + 0.02f, 6), Planted(0.26f, hips.z + 0.04f, 6));
}

}  // namespace

BodyPose BicycleRiderPose(const TwoWheelerStyle& style, float steer, float crankDegrees) {
    const Vec3 right = PedalAt(style, crankDegrees) + kAnkleOverPedal;
    // The left pedal is half a turn from the right one. It is found on the right side and mirrored
    // over.
    const Vec3 left = Mirrored(PedalAt(style, crankDegrees + 180)) + kAnkleOverPedal;
    // The ankle drops as the pedal goes down and lifts as it comes round.
    const float rightPoint = 10 + 18 * std::sin((crankDegrees + 30) * kDegToRad);
    const float leftPoint = 10 + 18 * std::sin((crankDegrees + 210) * kDegToRad);
    // Both grips are turned separately, because steering carries one forward and the other back;
    // mirroring the right hand would fit just the straight bars.
    const Vec3 rightGrip = GripAt(style, style.Grip, steer), leftGrip = GripAt(style, Mirrored(style.Grip), steer);
    return BodyPose()
        .Hips(style.Hips, {26, steer * 6, 0})
        .Chest({12, steer * 8, 0})
        .Head({-8, steer * 12, 0})
        .Arms(Holding(Mirrored(leftGrip), kGripAngles).Flared(20), Holding(rightGrip, kGripAngles).Flared(20))
        .Feet(Lifted(Mirrored(left), 2, leftPoint), Lifted(right, 2, rightPoint));
}

Engine::Graph BicycleRiderGraph(const TwoWheelerStyle& style) {
    constexpr float kMountSeconds = 0.4f;
    GraphBuilder graph("Bicycle Rider");
    graph.Floats({"Steer"}, 0.5f).Floats({"Speed"}).Ints({"Direction"}).Bools({"Revers", "Enter", "Sit"});
    LayerBuilder& rider = graph.Layer("Rider");
    const BodyPose standing = Standing(style), seated = BicycleRiderPose(style, 0, 40);
    rider.State("Astride", Clip(HeldClip("BicycleAstride", standing, 2)
                                    .Rotate("Handlebar", {{0, BarsAngles(style, 0)}, {2, BarsAngles(style, 0)}})));
    // Ends in the straight pose at crank 40, where "Coast" begins.
    rider.State("Mount", Clip(KeyedClip("BicycleMount", {{0, standing}, {kMountSeconds, seated, Easing::Smooth}})
                                  .Rotate("Handlebar", {{0, BarsAngles(style, 0)}, {1, BarsAngles(style, 0)}})));
    rider.State("Coast", Steered(style, "BicycleCoast", false));
    rider.State("Pedal", Steered(style, "BicyclePedal", true)).SpeedFrom("Speed");
    rider.From("Astride").To("Mount").When(Is("Enter"));
    rider.From("Mount").To("Coast").After(1).Fade(0.1f);
    // Two rules to the same state act as "or": a seated rider pedals either forwards or in
    // reverse. "Direction" is a whole number, so 0.5 separates 1 from 0 and below. Going back to
    // "Coast" needs both reasons gone.
    rider.From("Coast").To("Pedal").When(Is("Sit"), Above("Direction", 0.5f)).Fade(0.2f);
    rider.From("Coast").To("Pedal").When(Is("Sit"), Is("Revers")).Fade(0.2f);
    rider.From("Pedal").To("Coast").When(Below("Direction", 0.5f), Not("Revers")).Fade(0.3f);
    return graph.Build();
}

}  // namespace Content
