#pragma once

#include "game/camera/input/control_names.h"
#include "game/character/force_multipliers.h"
#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class AnimationController;
class HitEntity;
class Human;
class HumanoidStatusNPC;
class Player;

/// Hurls away what stands in its trigger, which lies before the hero. A slap differs only in how it looks.
class SuperKick : public Component {
public:
    static constexpr auto SuperKickAxisName = ControlNames::SuperKickName;  ///< The button that kicks.
    static constexpr float MaxKickDistance = 5;                             ///< Metres.

    /// From the press to the hit.
    static bool IsInKickState() { return *isInKickState; }

    Ref<Object> SuperKickButton, SuperSlapButton;  ///< Shown while he could kick.
    float TimeOffsetForAnimation = 0.5f;           ///< Seconds from the press to the hit.
    float kickDamage = 100;
    float HorizontalPushForce = 700;  ///< Newtons, for one step.
    float VerticalPushForce = 250;    ///< The same.
    bool IgnoreMass = true;           ///< The forces are per kilogram, so that everything flies equally far.
    int staminaForKick = 50;
    ForceMultipliers multipliers;

    bool KickConditions() const;
    void Reset();
    void Push(Rigidbody& body, float multiplier) const;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void ShowButtons(bool shown) const;
    void WindUp(std::string_view trigger);
    void Bite();
    void StopDinoBiteAnim();
    void Kick();
    void KickHuman(Human& victim);
    /// `throughPart`: the kick found him by a limb, and a death by it counts to the powers.
    void KickNpc(HumanoidStatusNPC& victim, bool throughPart);
    void KickBody(Rigidbody& body);
    void KickVehicle(Rigidbody& whole);
    void KickProp(Object& prop);
    void Hit(HitEntity& victim, float damage) const;

    static inline PerRun<bool> isInKickState;

    Ref<AnimationController> animationController;
    Ref<Player> player;
    Ref<Object> lastTarget;
    Vec3 hitPosition;            ///< Where the target stood when the kick landed.
    float currentMultipler = 0;  ///< Of the push that the last kick gave.
    bool isAbleToKick = false;   ///< The target is still in the trigger.
    float kickTimer = 0;         ///< Seconds to the next kick.
};

}  // namespace Game
