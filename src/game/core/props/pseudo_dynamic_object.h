#pragma once

#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// A street prop that costs no simulation until something hits it hard enough. Then it gets a body and tumbles, and it
/// stands in its place again once its object has been switched off.
class PseudoDynamicObject : public Component {
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5;  ///< Seconds that `MaxVelocity` holds after toppling.

    int BodyMass = 100;        ///< Kilograms.
    float StayImpulse = 1000;  ///< Newton seconds of the weakest hit that topples it.
    float MaxVelocity = 75;    ///< Metres a second.
    bool isAnimated = false;   ///< Its `ClipPlayer` rests while it is toppled.
    bool IsDebug = false;      ///< Logs the impulse of every hit.

    /// Topples it if it still stands, and pushes it by an impulse and an angular impulse.
    void ReplaceOnDynamic(Vec3 force = kZero, Vec3 direction = kZero);
    bool AlreadyDynamic() const { return static_cast<bool>(ownRigidbody); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetAnimating(bool animating);
    Routine ClampSpeed(float seconds);

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<Rigidbody> ownRigidbody;
};

}  // namespace Game
