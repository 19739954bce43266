#pragma once

#include <boost/container/static_vector.hpp>

#include "engine/physics/joint.h"
#include "engine/physics/world/body.h"

namespace Engine::Detail {

/// A live joint as the simulation sees it: a few demands on the relative velocity of two bodies.
class Link {
public:
    /// Asks that Linear . (v1 - v2) + Angular1 . w1 - Angular2 . w2 equal `Speed`, with an impulse within bounds.
    struct Row {
        Vec3 Linear, Angular1, Angular2;
        float Speed = 0;
        float LeastImpulse = -kLargestFloat, MostImpulse = kLargestFloat;
    };
    using Rows = boost::container::static_vector<Row, 11>;

    explicit Link(Joint& owner) : owner(owner) {}
    ~Link() { Untie(); }

    /// Takes hold once both bodies are live. The pivot is wherever the two stand then.
    void TryToTie();
    void Untie();
    bool IsTied() const { return first != nullptr; }
    Body& First() const { return *first; }
    Body& Second() const { return *second; }
    void Wake() const;

    Rows Demands();
    /// A violent step leaves the two pivots apart; this pulls the joint's own body back.
    void CloseGap() const;
    /// Degrees, given how the joint's object stands in the connected body's space.
    static float TwistOf(const Joint& joint, Quat relative);

private:
    Vec3 FirstPivot() const { return first->Placement().ToWorld(firstPivot); }
    Vec3 SecondPivot() const { return second->Placement().ToWorld(secondPivot); }
    void HoldPivot(Rows& rows) const;
    void LimitTwist(Rows& rows, AngleRange range, Vec3 axis, Vec3 restAxis);
    void LimitSwing(Rows& rows, float limit, Vec3 axis, Vec3 restAxis);

    Joint& owner;
    Body* first = nullptr;
    Body* second = nullptr;
    Vec3 firstPivot, secondPivot;  ///< Along each body's axes, unscaled.

    // How far beyond its limits the joint is still allowed, because it began there. In degrees.
    float spareBelow = 0, spareAbove = 0, spareSwing = 0;
};

}  // namespace Engine::Detail
