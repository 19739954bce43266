#pragma once

#include "engine/scene/scenes.h"
#include "game/game.h"

namespace Game {

/// Puts the left hand on a two-handed weapon while aiming, and both hands on a motorbike's grips.
class ShootinIKHandler : public Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;  ///< A weapon with a place for the left hand is held.
    Ref<Object> leftIKHandTarget, leftIKHandHint;
    bool isOnBike = false;
    Ref<Object> lefthandIkPoint, righthandIkPoint;

private:
    void OnInverseKinematics() override;
};

/// Marks where the left hand holds a weapon, and leads a `Handler`'s targets there while the weapon shows.
template <class Handler>
class LeftHandMarker : public Component {
public:
    Ref<Object> LeftHandHintOnWeapon;

private:
    void OnEnable() override {
        IKHandler = Scenes::Find<Handler>();
        if (IKHandler) IKHandler->DoIKAnimation = true;
    }
    void OnDisable() override {
        if (IKHandler) IKHandler->DoIKAnimation = false;
    }
    void OnFrame() override {
        if (!IKHandler) return;
        IKHandler->leftIKHandTarget->SetPosition(Position());
        if (IKHandler->leftIKHandHint && LeftHandHintOnWeapon)
            IKHandler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
    }

    Ref<Handler> IKHandler;
};

using IKPointOnGun = LeftHandMarker<ShootinIKHandler>;

}  // namespace Game
