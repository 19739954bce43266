#pragma once

#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class AnimationController;

/// Keeps a character that falls or flies fast from passing through thin things between two steps: what it would
/// have gone through stops it, and a trigger on the way learns that it was entered.
class DontGoThroughThings : public Component {
public:
    static constexpr float kMaxSpeedAfterStop = 5;  ///< Metres a second.

    bool sendTriggerMessage = false;         ///< Triggers on the way are told that it entered them.
    LayerMask layerMask = LayerMask::All();  ///< What it may not pass through.
    float skinWidth = 0.1f;                  ///< Share of its thinnest half that may sink into what stops it.
    Ref<AnimationController> controller;     ///< Says whether it stands on the ground; its own unless set.
    Vec3 offset{0, 1, 0};                    ///< From its origin to the point whose way is checked.
    /// Where that point was at the last check. Whoever puts the body somewhere else should set it there too.
    Vec3 previousPosition;

private:
    /// Seconds since the last check after which it is stale: the body was switched off, or moved by hand.
    static constexpr float kStaleCheck = 0.3f;

    void OnStart() override;
    void OnPhysicsStep() override;

    bool MayCheck() const;
    void Check(Vec3 movement);
    bool IsOwn(const Collider& collider) const;

    float minimumExtent = 0;
    float partialExtent = 0;
    float previousTime = 0;
    Ref<Rigidbody> myRigidbody;
    Ref<Collider> myCollider;
};

}  // namespace Game
