#include "content/art/people/motion/gait.h"

#include "engine/math/curve.h"

namespace Content {

namespace {

constexpr float kToeOut = 6;            ///< Degrees.
constexpr float kWidestHipTurn = 70;    ///< Degrees by which the legs may face away from the chest.
constexpr float kRetreatHeading = 100;  ///< Beyond this the legs go backwards.
/// Metres per cycle at which a foot leaves and meets the ground, at most. Faster would throw it out of the leg's reach.
constexpr float kFastestFollowThrough = 2.0f;

bool IsRetreating(const Gait& gait) { return std::abs(gait.Heading) > kRetreatHeading; }

float LegFacing(const Gait& gait) {
    return Clamp(IsRetreating(gait) ? DeltaAngle(180, gait.Heading) : gait.Heading, -kWidestHipTurn, kWidestHipTurn);
}

struct Step {
    float Ahead = 0;  ///< Of the hips, in the direction in which the legs face.
    float Height = 0;
    float Pitch = 0;
};

/// `phase` is 0 in the middle of the foot's contact.
Step ForwardStep(const Gait& gait, float phase) {
    const float stride = gait.Speed * gait.Cycle;
    const float front = stride * gait.Contact / 2 - gait.Trail;
    const float back = front - stride * gait.Contact;
    const float sinceLanding = Repeat(phase + gait.Contact / 2, 1);
    if (sinceLanding < gait.Contact) {
        const float t = sinceLanding / gait.Contact;
        const float pitch =
            gait.PushOff * Square(InverseLerp(0.45f, 1, t)) - gait.HeelStrike * Square(InverseLerp(0.25f, 0, t));
        return {Lerp(front, back, t), 0, pitch};
    }

    const float t = InverseLerp(gait.Contact, 1, sinceLanding);
    const float slope = -std::min(stride * (1 - gait.Contact), kFastestFollowThrough);
    const Curve ahead{{{0, back, slope, slope}, {1, front, slope, slope}}};
    const float fall = (gait.KneeDrive - gait.Lift) * 3;
    const Curve height{{{0, 0, 0, gait.Lift * 4},
                        {0.34f, gait.Lift},
                        {0.72f, gait.KneeDrive, fall, fall},
                        {1, 0, -gait.KneeDrive * 3, 0}}};
    // The higher the heel is kicked, the further the sole turns over.
    const float flick = gait.PushOff + gait.Lift * 150;
    const Curve pitch = Curve::Eased({{0, gait.PushOff}, {0.25f, flick}, {0.92f, -gait.HeelStrike}});
    return {ahead.Evaluate(t), height.Evaluate(t), pitch.Evaluate(t)};
}

/// `side` is 1 for the right foot and -1 for the left.
FootPose FootAt(const Gait& gait, float phase, float side) {
    // A retreat is the gait played backwards.
    const float direction = IsRetreating(gait) ? -1 : 1;
    const Step step = ForwardStep(gait, phase * direction);
    const float facing = LegFacing(gait);
    const Vec3 place =
        Yaw(facing) * kRight * (gait.Width * side) + Yaw(gait.Heading) * kForward * (step.Ahead * direction);
    return Planted(place.x * side, place.z, kToeOut + facing * side, step.Pitch).Raised(step.Height);
}

/// `swing` runs from -1, furthest back, to 1.
ArmPose ArmAt(const Gait& gait, float swing) {
    const float elbow = gait.Elbow + swing * gait.ArmSwing * 0.4f;
    return Swung(gait.ArmCarry + gait.ArmSwing * swing, elbow, 0.05f - 0.05f * swing).Cocked({0, -12, 0});
}

}  // namespace

Gait Gait::Along(float heading) const {
    Gait turned = *this;
    turned.Heading = heading;
    turned.Lean = Lean * (0.5f + 0.5f * std::cos(heading * kDegToRad));
    turned.Twist = Twist / 2;
    return turned;
}

Gait Gait::Banked(float degrees) const {
    Gait banked = *this;
    banked.Bank = degrees;
    return banked;
}

BodyPose Gait::PoseAt(float phase) const {
    // Positive while the right leg and the left arm are ahead.
    const float swing = Wave(phase + 0.02f) * (IsRetreating(*this) ? -1 : 1);
    const float onLeft = Wave(phase + 0.25f);
    const float bounce = Wave(2 * phase + 0.25f);
    const float facing = LegFacing(*this);
    const Vec3 sideways = Yaw(facing) * kRight * (-Sway * onLeft) + kRight * (Bank * 0.008f);
    const float hipTurn = facing * 0.75f - Twist * swing;
    return BodyPose()
        .Hips(sideways + kUp * (HipHeight + Bob * bounce - std::abs(Bank) * 0.002f),
              {Lean * 0.7f, hipTurn, -2 * onLeft - Bank * 0.6f})
        .Chest({Lean * 0.3f - 2 + bounce * std::abs(Bob) * 40, Twist * swing - hipTurn, 2.5f * onLeft - Bank * 0.4f})
        .Head({Lean * 0.2f, Bank, -Bank * 0.3f})
        .Arms(ArmAt(*this, swing), ArmAt(*this, -swing))
        .Feet(FootAt(*this, phase, -1), FootAt(*this, phase + 0.5f, 1));
}

ClipBuilder Gait::ToClip(std::string name) const {
    return CycleClip(std::move(name), Cycle, [this](float phase) { return PoseAt(phase); })
        .Travel(Yaw(Heading) * kForward * (Speed * Cycle));
}

}  // namespace Content
