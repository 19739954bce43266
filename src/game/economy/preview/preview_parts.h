#pragma once

#include "engine/animation/animator.h"
#include "game/character/locomotion/shootin_ik_handler.h"
#include "game/economy/equipment/stuff_helper.h"

namespace Game {

/// The dummy's hooks for clothes and accessories, and its hand that holds a weapon.
class PreviewStuffHelper : public StuffHelper {
public:
    Ref<Object> PreviewWeaponPlaceholder;
};

/// Strikes the pose that an item asks for, through the animator's "AnimationType".
class PrevewAnimationController : public Component {
public:
    using PreviewAnimType = Game::PreviewAnimType;
    static constexpr auto AnimationStateName = "AnimationType";

    Ref<Animator> animator;

    void SetPreviewAnimation(PreviewAnimType animaType);
    PreviewAnimType Current() const { return currenAnimType; }

private:
    void OnCreate() override;

    PreviewAnimType currenAnimType = PreviewAnimType::None;
    int animationStateHash = 0;
};

/// Turns what stands in the room when the player swipes across it, and eases back to a slow idle spin.
class PreviewRotator : public Component {
public:
    std::vector<Ref<Object>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< Degrees a frame.
    float rotationSpeed = 1;           ///< Degrees a frame.

    void ResetRotators();

private:
    void OnStart() override;
    void OnFrame() override;

    float drug = 0;  ///< The last swipe.
    float startRotationSpeed = 0;
    float x = 0;  ///< How far the spin has eased back.
    std::vector<Quat> defaultRotations;
};

/// Puts the dummy's left hand on a two-handed weapon.
class PreviewIKHandler : public Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    Ref<Object> leftIKHandTarget, leftIKHandHint;

    /// From the clips' events.
    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    void OnStart() override;
    void OnInverseKinematics() override;

    Ref<Animator> anim;
};

/// On a weapon's preview model: where the dummy's left hand holds it.
using PreviewHandTarget = LeftHandMarker<PreviewIKHandler>;

}  // namespace Game
