#pragma once

#include <array>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/math/rotation.h"

namespace Engine {

class Object;

/// The bones that the engine knows of a person. A skeleton names them like this, after any prefix that ends in a
/// colon. The head and the eyes look along their +z.
enum class HumanBone {
    Hips,
    Spine,
    Spine1,
    Spine2,
    Neck,
    Head,
    LeftShoulder,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightShoulder,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    LeftToeBase,
    RightUpLeg,
    RightLeg,
    RightFoot,
    RightToeBase,
    LeftEye,
    RightEye,
};
inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::RightEye) + 1;

std::string_view NameOf(HumanBone bone);

/// A limb, named by its end.
enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot };

struct IkTarget {
    /// Reaches for an object's pose.
    void Follow(const Object& target, float positionWeight, float rotationWeight = 0);

    Vec3 Position;
    Quat Rotation;
    float PositionWeight = 0;
    float RotationWeight = 0;
    Vec3 Hint;  ///< The elbow or knee bends towards this point.
    float HintWeight = 0;
};

/// Each counts from 0 to 1.
struct LookAtShares {
    float Weight = 0;  ///< Scales the next three.
    float Body = 0;    ///< How much of the turn the spine makes.
    float Head = 1;    ///< How much of what is left the head makes.
    float Eyes = 0;
    float Clamp = 0.5f;  ///< 0 lets the look go all the way round, 1 nowhere.
};

/// What the components of an object ask for in one IK pass; all in world space.
struct IkRequest {
    IkTarget& operator[](IkGoal goal) { return Limbs[static_cast<int>(goal)]; }

    std::array<IkTarget, 4> Limbs;
    Vec3 LookAtPosition;
    LookAtShares LookAt;
};

/// The human bones found under an object; any of them may be missing.
class Humanoid {
public:
    Humanoid() = default;
    explicit Humanoid(const Object& root);

    Ref<Object> Bone(HumanBone bone) const { return bones[static_cast<int>(bone)]; }

    /// Bends the animated pose: the look first, since it carries the shoulders along. `facing` is the whole person's.
    void Solve(const IkRequest& request, Quat facing) const;

private:
    void Collect(const Object& parent);
    void LookAt(Vec3 point, const LookAtShares& shares, Quat facing) const;

    std::array<Ref<Object>, kHumanBoneCount> bones;
};

/// Where the middle joint of a two-bone limb lies when it reaches from `root` towards `goal`, bent towards the
/// direction `bend`. A goal out of reach gives a limb that points at it, all but straight.
struct LimbReach {
    LimbReach(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend);

    Vec3 Joint;
    Vec3 End;
};

}  // namespace Engine
