/*
 * Builds the walker's clips by calculation. A clip starts from a path for the body and a height
 * for the pelvis; where the feet step, FootPlanner works out the place of every ankle against that
 * moving body, and SolveLeg turns hip and ankle into joint rotations. AddLegs joins the two and
 * writes the curves, so the clip makers differ mainly in the functions they hand to it. MakeClips
 * gathers the set, which MechGraph wires into states and MechClips lists. A clip's root motion
 * must follow the same path as its planner, or planted feet slide.
 */
#include "content/art/vehicles/mechs/mech_motion.h"

#include <cmath>

#include "engine/animation/clip_builder.h"

namespace Content {
namespace {

constexpr float kStandUpSeconds = 2.2f;
constexpr float kSitDownSeconds = 2.5f;  ///< Within the time after which the controller stops the animator.
constexpr float kQuarterTurnSeconds = 1.6f, kHalfTurnSeconds = 2.6f;
constexpr float kBreathMetres = 0.04f;

/// Where the body is against where it was when the clip began.
struct BodyPlace {
    Vec3 Offset;
    float Yaw = 0;  ///< Degrees.

    // Turns first and then shifts; ToBody undoes the two in the opposite order, so that one is the
    // inverse of the other.
    Vec3 ToWorld(Vec3 local) const { return AngleAxis(Yaw, kUp) * local + Offset; }
    Vec3 ToBody(Vec3 world) const { return AngleAxis(-Yaw, kUp) * (world - Offset); }
};
using BodyPath = std::function<BodyPlace(float seconds)>;

// Eases from 0 to 1 with no speed at either end, which lets clips join without a jerk. The clamp
// holds the end values for times outside the range. A quarter of the way gives 0.0625 * 2.5 =
// 0.156.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// One leg's steps: when each starts, and how long a foot is in the air.
struct StepPlan {
    float FirstStep;  ///< Seconds; steps repeat every stride.
    float Airborne;   ///< Seconds.
    int Count;        ///< 0 for a loop, whose steps never end.
};

/// Where a foot is, in the body's axes, while the body follows `path`. A foot that is down stays where it landed,
/// so nothing slides; it lands where it would rest when the body is half way through its time on the ground.
class FootPlanner {
public:
    FootPlanner(const MechStyle& style, BodyPath path, float clipSeconds)
        : style(style), path(std::move(path)), clipSeconds(clipSeconds) {}

    // Finds which step the leg is in at `t`, then holds a landing or swings between two. Bigfoot
    // walking has a stride of 1.7 s with 0.646 s in the air, so its first leg swings until 0.646 s
    // and stands until 1.7 s.
    Vec3 Foot(const MechLeg& leg, const StepPlan& plan, float t) const {
        const float stride = style.StrideSeconds;
        const float start = plan.FirstStep + leg.Phase * stride;
        // Must round down, not towards zero: Bigfoot's second leg starts at 0.85 s, so at 0 s it
        // is at -0.5 strides, which is step -1, still standing from the stride before.
        const int step = static_cast<int>(std::floor((t - start) / stride));
        const bool finite = plan.Count > 0;
        if (finite && step < 0) return path(t).ToBody(leg.Foot);
        if (finite && step >= plan.Count) return path(t).ToBody(Landing(leg, plan, start, plan.Count - 1));

        const float lift = start + static_cast<float>(step) * stride;
        const float land = lift + plan.Airborne;
        const Vec3 landed = Landing(leg, plan, start, step);
        if (t >= land) return path(t).ToBody(landed);

        // Both ends are taken in the body's axes at the moments of lift and landing, so the swing
        // meets the planted spans without a jump. In a loop, step 0 comes from the landing of step
        // -1, so the path has to work for times before 0.
        const Vec3 from = path(lift).ToBody(step == 0 && finite ? leg.Foot : Landing(leg, plan, start, step - 1));
        const Vec3 to = path(land).ToBody(landed);
        const float share = (t - lift) / plan.Airborne;
        return Lerp(from, to, SmoothStep(share)) + kUp * (style.Lift * std::sin(kPi * share));
    }

private:
    // Bigfoot walking lands step 0 at 0.646 s and stands for 1.054 s, so the foot is set for the
    // body's place at 1.173 s. At 2.4 m/s it comes down about 1.26 m ahead of its rest place and
    // leaves the ground as far behind it.
    Vec3 Landing(const MechLeg& leg, const StepPlan& plan, float start, int step) const {
        const float land = start + static_cast<float>(step) * style.StrideSeconds + plan.Airborne;
        const bool last = plan.Count > 0 && step == plan.Count - 1;
        // The last step aims at where the body is when the clip ends, so a turn finishes with the
        // feet at rest and the next clip can start from standing.
        const float settled = last ? clipSeconds : land + (style.StrideSeconds - plan.Airborne) / 2;
        return path(settled).ToWorld(leg.Foot);
    }

    // Held by reference, also in copies of the planner that the lambdas take, so the style must
    // outlive them.
    const MechStyle& style;
    BodyPath path;
    float clipSeconds;
};

Vec3 Forward(const MechStyle& style) { return style.FacesBackward ? kBack : kForward; }

/// The pose of every joint from the pelvis's place and the feet.
void AddLegs(ClipBuilder& clip, const MechStyle& style, const std::function<Vec3(float)>& pelvis,
             const std::function<Vec3(const MechLeg&, float)>& foot) {
    clip.MoveBy(kMechPelvisPath, pelvis);
    for (int i = 0; i < style.LegCount; ++i) {
        const MechLeg& leg = style.Legs()[i];
        const auto pose = [&style, &leg, pelvis, foot](float t) {
            // The hip is measured from the pelvis but the ankle from the ground, so the pelvis's
            // place comes off first: Bigfoot's ankle, standing, is at 0.32 - 3.55 = -3.23 m. This
            // relies on the pelvis being moved here and not rotated.
            return SolveLeg(leg.Hip, foot(leg, t) - pelvis(t), style.Thigh, style.Shin, style.KneeHint);
        };
        clip.RotateBy(MechJointPath(i, "Thigh"), [pose](float t) { return pose(t).Thigh; });
        clip.RotateBy(MechJointPath(i, "Shin"), [pose](float t) { return pose(t).Shin; });
        clip.RotateBy(MechJointPath(i, "Foot"), [pose](float t) { return pose(t).Foot; });
    }
}

// Keeps the feet at their rest places and moves the pelvis straight up and down; the knees follow
// from SolveLeg. It sets no root motion.
Clip Still(const MechStyle& style, std::string name, float seconds, std::function<float(float)> height, bool loops) {
    ClipBuilder clip(std::move(name), seconds, 30);
    clip.Loop(loops);
    AddLegs(
        clip, style, [height](float t) { return kUp * height(t); }, [](const MechLeg& leg, float) { return leg.Foot; });
    return clip;
}

Clip Idle(const MechStyle& style) {
    const float seconds = style.StrideSeconds;
    return Still(
        style, "Idle", seconds,
        [&style, seconds](float t) { return style.StandHeight + kBreathMetres * std::sin(2 * kPi * t / seconds); },
        true);
}

/// Walks or turns on the spot for ever, by `pace` of its full speed.
Clip Gait(const MechStyle& style, std::string name, float pace, float turn) {
    const float seconds = style.StrideSeconds;
    const Vec3 travel = Forward(style) * (style.Speed * pace);
    const float spin = style.TurnSpeed * turn;
    // A straight line or a steady spin has no ends, so the planner can ask for places before 0 and
    // after the stride, and the loop closes.
    const BodyPath path = [travel, spin](float t) { return BodyPlace{travel * t, spin * t}; };
    const FootPlanner planner(style, path, seconds);
    const StepPlan plan{0, (1 - style.Duty) * seconds, 0};
    // The pelvis dips as each foot takes the weight.
    const float beats = static_cast<float>(std::min(style.LegCount, 2));
    ClipBuilder clip(std::move(name), seconds, 30);
    clip.Loop().Travel(travel * seconds, spin * seconds);
    AddLegs(
        clip, style,
        [&style, seconds, beats](float t) {
            return kUp * (style.StandHeight + style.Bob * std::cos(2 * kPi * beats * t / seconds));
        },
        [planner, plan](const MechLeg& leg, float t) { return planner.Foot(leg, plan, t); });
    return clip;
}

/// A turn on the spot by `degrees`, from standing to standing.
Clip Turn(const MechStyle& style, std::string name, float degrees, float seconds) {
    const BodyPath path = [degrees, seconds](float t) { return BodyPlace{kZero, degrees * SmoothStep(t / seconds)}; };
    // Two steps of each foot in a quarter turn, three in a half.
    const int steps = std::abs(degrees) > 100 ? 3 : 2;
    // The second group of legs lands its last step after exactly `steps` strides (0.05 + 0.5 +
    // 0.45 + steps - 1), which leaves 0.6 of a stride to settle. A quarter turn has strides of 1.6
    // / 2.6 = 0.615 s, and its last foot lands at 1.23 s.
    const float stride = seconds / (static_cast<float>(steps) + 0.6f);
    // The planner reads its stride from the style, so the turn's shorter stride goes in through a
    // copy.
    MechStyle paced = style;
    paced.StrideSeconds = stride;
    const FootPlanner pacedPlanner(paced, path, seconds);
    const StepPlan plan{0.05f * stride, 0.45f * stride, steps};
    ClipBuilder clip(std::move(name), seconds, 30);
    clip.TravelBy([path](float t) {
        const BodyPlace place = path(t);
        return RootMotion{place.Offset, place.Yaw};
    });
    AddLegs(
        clip, paced, [&style](float) { return kUp * style.StandHeight; },
        [pacedPlanner, plan](const MechLeg& leg, float t) { return pacedPlanner.Foot(leg, plan, t); });
    return clip;
}

Clip Brace(const MechStyle& style) {
    constexpr float kCrouch = 0.25f;  ///< Metres it sinks to steady its aim.
    ClipBuilder clip("Fire", 1, 30);
    clip.Loop();
    AddLegs(
        clip, style, [&style](float) { return kUp * (style.StandHeight - kCrouch); },
        [](const MechLeg& leg, float) { return leg.Foot; });
    // The first and last keys are equal, so the one degree of sway loops without a jump.
    clip.Rotate(kMechTorsoPath, {{0, {6, 0, 0}}, {0.5f, {7, 0, 0}}, {1, {6, 0, 0}}});
    return clip;
}

struct MechClipSet {
    Clip Sitting, StandUp, SitDown, Idle, Walk, Back, Left, Right, Left90, Right90, Turn180, Fire;
};

// Negative turns go left. Walking back at 0.6 of full speed keeps the stride's time, so Bigfoot
// covers 2.45 m a stride instead of 4.08 m.
MechClipSet MakeClips(const MechStyle& style) {
    const float up = style.StandHeight, down = style.SitHeight;
    return {
        .Sitting = Still(
            style, "Sitting", 1, [down](float) { return down; }, true),
        .StandUp = Still(
            style, "StandUp", kStandUpSeconds,
            [up, down](float t) { return Lerp(down, up, SmoothStep(t / kStandUpSeconds)); }, false),
        .SitDown = Still(
            style, "SitDown", kSitDownSeconds,
            [up, down](float t) { return Lerp(up, down, SmoothStep(t / kSitDownSeconds)); }, false),
        .Idle = Idle(style),
        .Walk = Gait(style, "Walk", 1, 0),
        .Back = Gait(style, "WalkBack", -0.6f, 0),
        .Left = Gait(style, "TurnLeft", 0, -1),
        .Right = Gait(style, "TurnRight", 0, 1),
        .Left90 = Turn(style, "Left90", -90, kQuarterTurnSeconds),
        .Right90 = Turn(style, "Right90", 90, kQuarterTurnSeconds),
        .Turn180 = Turn(style, "Turn180", 180, kHalfTurnSeconds),
        .Fire = Brace(style),
    };
}

}  // namespace

// Solves the triangle of thigh, shin and reach by the law of cosines. Bigfoot standing reaches
// 3.09 m with bones of 2.1 and 2.2 m, so its thigh swings about 45 degrees off the line from hip
// to ankle, towards the knee hint.
LegPose SolveLeg(Vec3 hip, Vec3 foot, float thigh, float shin, Vec3 kneeHint) {
    constexpr float kSlack = 0.001f;
    const Vec3 reach = foot - hip;
    // A mark out of reach leaves the ankle short of it on the same line. The slack also keeps the
    // length, a divisor below, above zero when both bones are equal.
    const float length = std::clamp(Length(reach), std::abs(thigh - shin) + kSlack, thigh + shin - kSlack);
    const Vec3 along = Normalized(reach);
    Vec3 bend = kneeHint - along * Dot(kneeHint, along);
    // A leg that points along the hint leaves no sideways part to bend towards, as with Spider's
    // upward hint and a foot right below the hip.
    if (Length(bend) < kSlack) bend = Cross(along, kRight);
    bend = Normalized(bend);

    const float cosine = (thigh * thigh + length * length - shin * shin) / (2 * thigh * length);
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    const Vec3 thighAxis = along * std::cos(angle) + bend * std::sin(angle);
    const Vec3 knee = hip + thighAxis * thigh;
    const Vec3 shinAxis = Normalized(hip + along * length - knee);
    const Vec3 hinge = Normalized(Cross(along, bend));

    // A bone hangs along its own -y and bends about its own x.
    const auto hanging = [hinge](Vec3 axis) {
        const Vec3 y = -axis;
        const Vec3 x = Normalized(hinge - y * Dot(hinge, y));
        return LookRotation(Cross(x, y), y);
    };
    const Quat thighWorld = hanging(thighAxis), shinWorld = hanging(shinAxis);
    // Undoing the shin's whole rotation keeps the foot level, however the leg bends.
    return {thighWorld, Inverse(thighWorld) * shinWorld, Inverse(shinWorld)};
}

// Leg 2's foot is "Model/Pelvis/Thigh2/Shin2/Foot2". A name other than "Thigh" or "Shin" gives the
// foot's path.
std::string MechJointPath(int leg, std::string_view joint) {
    const std::string n = std::to_string(leg);
    std::string path = std::string(kMechPelvisPath) + "/Thigh" + n;
    if (joint == "Thigh") return path;
    path += "/Shin" + n;
    if (joint == "Shin") return path;
    return path + "/Foot" + n;
}

std::vector<Clip> MechClips(const MechStyle& style) {
    const MechClipSet c = MakeClips(style);
    return {c.Sitting, c.StandUp, c.Idle,    c.Walk,    c.Back, c.Left,
            c.Right,   c.Left90,  c.Right90, c.Turn180, c.Fire, c.SitDown};
}

Graph MechGraph(const MechStyle& style) {
    const MechClipSet c = MakeClips(style);
    GraphBuilder graph(std::string(style.Name) + " Walker");
    graph.Floats({"Forward", "Turn"}).Bools({"MakeShoot"});
    graph.Triggers({"Up", "Down", "Right90", "Left90", "Turn180"});
    LayerBuilder& body = graph.Layer("Body");
    body.State("Sitting", c.Sitting);
    body.State("StandUp", c.StandUp);
    // The five clips last one stride, and the gaits lift their feet at the same moments, so
    // blended legs stay in step.
    body.State("Move",
               Blend2D("Turn", "Forward",
                       {{{0, 0}, c.Idle}, {{0, 1}, c.Walk}, {{0, -1}, c.Back}, {{-1, 0}, c.Left}, {{1, 0}, c.Right}}));
    body.State("Fire", c.Fire);
    body.State("SitDown", c.SitDown);

    // "Down" is answered from any state, while "Up" counts only when sitting.
    body.FromAny().To("SitDown").When(Is("Down")).Fade(0.3f);
    body.From("Sitting").To("StandUp").When(Is("Up")).Fade(0.2f);
    body.From("StandUp").To("Move").After(1).Fade(0.25f);
    body.From("SitDown").To("Sitting").After(1).Fade(0.1f);
    // State and trigger share a name. A turn begun while braced ends in "Move", from where
    // "MakeShoot", if still set, leads back to "Fire".
    for (const auto& [name, clip] : {std::pair{"Right90", c.Right90}, {"Left90", c.Left90}, {"Turn180", c.Turn180}}) {
        body.State(name, clip);
        body.From("Move", "Fire").To(name).When(Is(name)).Fade(0.25f);
        body.From(name).To("Move").After(1).Fade(0.25f);
    }
    body.From("Move").To("Fire").When(Is("MakeShoot")).Fade(0.25f);
    body.From("Fire").To("Move").When(Not("MakeShoot")).Fade(0.25f);
    return graph.Build();
}

}  // namespace Content
