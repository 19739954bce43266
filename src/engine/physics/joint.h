#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Detail {
class Link;
}

/// Degrees from the rest pose.
struct AngleRange {
    float Min = 0, Max = 0;
};

/// Ties the body on its object to another body. Bodies that joints tie together, directly or not, do not collide.
class Joint : public Component {
public:
    ~Joint() override;

    /// The way the two objects stand to each other now is the rest pose, so call it while building the template.
    void Connect(Rigidbody& other);
    Ref<Rigidbody> ConnectedBody() const { return connected; }

    Vec3 Anchor;  ///< The pivot, in the object's space.
    Vec3 Axis;    ///< What it turns or twists about, in the object's space.

protected:
    struct Freedom {
        std::optional<AngleRange> Twist;
        float Swing = 0;
        float Friction = 0;
    };

    explicit Joint(Vec3 axis);

    /// Degrees turned about `Axis` from the rest pose.
    float Twist() const;

private:
    friend class Detail::Link;

    virtual Freedom Allowed() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connected;
    Quat restRotation;  ///< Of this object, in the connected body's space.
    std::unique_ptr<Detail::Link> link;
};

/// Turns about one axis: a turret, a knee.
class HingeJoint : public Joint {
public:
    explicit HingeJoint(Vec3 axis = kUp) : Joint(axis) {}

    std::optional<AngleRange> Limits;
    float Friction = 0;  ///< Newton metres of resistance for each kilogram of the body.

    float Angle() const { return Twist(); }

private:
    Freedom Allowed() const override { return {Limits, 0, Friction}; }
};

/// Twists about its axis, which also swings within a cone. With the axis along the bone it is a shoulder or a neck;
/// with the axis across it and no swing, a knee. A limb that starts beyond its limits is not snapped back.
class RagdollJoint : public Joint {
public:
    explicit RagdollJoint(Vec3 axis = kUp, AngleRange twist = {-20, 20}, float swing = 40)
        : Joint(axis), TwistLimits(twist), SwingLimit(swing) {}

    AngleRange TwistLimits;
    float SwingLimit;        ///< Degrees.
    float Friction = 0.25f;  ///< Newton metres of resistance for each kilogram of the body.

private:
    Freedom Allowed() const override { return {TwistLimits, SwingLimit, Friction}; }
};

}  // namespace Engine
