#pragma once

#include "game/game.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// A point of a coil around the z axis.
struct CPoint {
    Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }

    float r = 0, phi = 0, z = 0;
};

/// The corkscrew of a rope that has just been shot.
class RopePointsMaker {
public:
    float phiSpeed = kPi / 5;  ///< Radians from point to point.
    float maxR = 0.1f;         ///< Metres of radius at the hand, for the longest coil.
    float maxL = 20;           ///< Metres that are coiled at most.
    float dz = 0.1f;           ///< Metres from point to point.

    std::vector<Vec3> CreateCurve(float distance);
    /// The last coil, pulled straight as `progress` goes from 0 to 1.
    std::vector<Vec3> straighteningPoints(float progress) const;

private:
    std::vector<CPoint> coil;
};

/// Draws the hero's rope: it shoots out coiled, pulls straight, holds and retracts.
class Rope : public Component {
public:
    Ref<Object> HookPlaceholder;
    float dragDecreasingTime = 0.1f;  ///< Seconds of retracting.

    void ShootTarget(Vec3 point, float incTime, float strTime);
    void ShootMovingTarget(Object& object, Vec3 targetOffset, float incTime, float strTime);
    void ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime);
    void Decrease();
    void Disable();

    bool RopeEnabled() const;
    Vec3 target() const { return movingTarget ? movingTarget->Position() + offset : staticTarget; }

private:
    enum class State { disabled, increasing, straightening, decreasing, dragDecreasing };

    void OnCreate() override;
    /// After animation, or it would trail the hand by a frame.
    void OnAfterAnimation() override;
    void Shoot(float incTime, float strTime);
    void AimFromHook();
    void Straighten();
    void SetRopeExpandProgress(float progress);
    /// The coil, drawn out or squeezed along its length so that it ends at the target.
    std::vector<Vec3> Reaching(std::vector<Vec3> coil) const;
    /// Of a phase that begins `begin` seconds after `startTime`.
    float Progress(float begin, float duration) const {
        return InverseLerp(begin, begin + duration + kShortestVector, Time::Now() - startTime);
    }

    Ref<LineRenderer> lr;
    RopePointsMaker maker;
    State state = State::disabled;
    float increasingTime = 0.5f;
    float shotDistance = 0;
    float straighteningTime = 0.5f;
    float startTime = 0;
    bool failShoot = false;
    Vec3 staticTarget;
    Ref<Object> movingTarget;
    Vec3 offset;
};

}  // namespace Game
