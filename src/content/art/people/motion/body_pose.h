#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

// Poses say where hands and feet are, and the limbs bend to suit; so what is planted stays planted between keys.
//
// Metres and degrees. Angles are (pitch, yaw, roll): forward, to the right, to the left. Every limb is written as if it
// were the right one, with x and yaw pointing outward, so that one description serves both sides.

struct ArmPose {
    /// Lifts the elbow outward.
    ArmPose Flared(float degrees) const;
    /// Bends the hand against the forearm; a negative yaw turns the palm from inward to back.
    ArmPose Cocked(Vec3 degrees) const;

    Vec3 Wrist;
    bool IsPinned =
        false;  ///< `Wrist` is a point of the model, not an offset from the shoulder along the chest's axes.
    float Flare = 0;
    Quat Hand;
    bool IsAimed = false;  ///< `Hand` is in the model's space, not the forearm's.
};

/// The wrist at an offset from the shoulder. The arm is 0.57 long.
ArmPose Reaching(Vec3 fromShoulder);
/// Swung forward at the shoulder, bent at the elbow, and that far away from the body.
ArmPose Swung(float shoulder, float elbow, float outward = 0.06f);
/// The wrist at a point of the model.
ArmPose Touching(Vec3 point);
/// The fist round a handle at a point of the model. With no angles a barrel points ahead and a blade up.
ArmPose Holding(Vec3 point, Vec3 angles = kZero);

struct FootPose {
    FootPose Raised(float height) const;

    Vec3 Ankle;
    float Pitch = 0;
    float Yaw = 0;    ///< The knee follows it.
    float Loose = 0;  ///< At 1 the pitch counts from the shin, not from the ground.
};

/// On the ground. It rocks onto the ball for a positive pitch and onto the heel for a negative one.
FootPose Planted(float x, float z, float yaw = 8, float pitch = 0);
/// In the air, hanging from the shin with the toes pointed.
FootPose Lifted(Vec3 ankle, float yaw = 8, float point = 30);

/// Local rotations of all bones, and the place of the hips.
struct SolvedPose {
    Quat& operator[](HumanBone bone) { return Rotations[static_cast<int>(bone)]; }

    Vec3 Hips;
    std::array<Quat, kSkeletonBoneCount> Rotations;
};

/// A value: each setter returns a changed copy. It starts as someone standing at ease.
class BodyPose {
public:
    BodyPose Hips(Vec3 position, Vec3 angles = kZero) const;
    /// Against the hips, shared out along the spine.
    BodyPose Chest(Vec3 angles) const;
    /// In the model's space: with no angles the gaze stays level and ahead whatever the trunk does.
    BodyPose Head(Vec3 angles) const;
    BodyPose Arms(ArmPose left, ArmPose right) const;
    BodyPose Arms(ArmPose both) const { return Arms(both, both); }
    BodyPose LeftArm(ArmPose arm) const { return Arms(arm, arms[kRightSide]); }
    BodyPose RightArm(ArmPose arm) const { return Arms(arms[kLeftSide], arm); }
    /// Both fists round one handle, the right one at `point` and the left one below it.
    BodyPose Wielding(Vec3 point, Vec3 angles) const;
    BodyPose Feet(FootPose left, FootPose right) const;
    BodyPose Feet(FootPose both) const { return Feet(both, both); }
    BodyPose LeftFoot(FootPose foot) const { return Feet(foot, feet[kRightSide]); }
    BodyPose RightFoot(FootPose foot) const { return Feet(feet[kLeftSide], foot); }
    /// Turns the finished pose about its hips and then moves it: write a flyer or a swimmer upright, then tip them.
    BodyPose Tipped(Vec3 angles, Vec3 shift = kZero) const;
    /// Adds to the hips' place and the chest's angles.
    BodyPose Nudged(Vec3 hipsOffset, Vec3 chestAngles = kZero) const;
    BodyPose Mirrored() const;

    /// Pinned hands and feet travel in straight lines, free hands in arcs about the shoulder.
    BodyPose Towards(const BodyPose& other, float t) const;
    SolvedPose Solve() const;

private:
    static constexpr int kLeftSide = 0;
    static constexpr int kRightSide = 1;

    struct Frame {
        Vec3 Position;
        Quat Rotation;
    };

    Quat SpineStep() const;
    Frame ChestFrame() const;
    Vec3 RightWristFromShoulder() const;
    std::array<Quat, 4> SolveRightArm() const;
    std::array<Quat, 4> SolveRightLeg() const;
    ArmPose RightArmTowards(const BodyPose& other, float t) const;

    Vec3 hips{0, 0.985f, 0};
    Vec3 pelvis;
    Vec3 chest;
    Vec3 head;
    Vec3 tip;
    Vec3 shift;
    std::array<ArmPose, 2> arms{Swung(-4, 18), Swung(-4, 18)};
    std::array<FootPose, 2> feet{Planted(0.11f, 0), Planted(0.11f, 0)};
};

}  // namespace Content
