#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
class BoxCollider;
class Rigidbody;
}  // namespace Engine

namespace Game {

class BaseNPC;

class AnimationController;
class DontGoThroughThings;
class HitEntity;

enum class TransformerForm { Robot, Car };

/// Folds a robot, the hero or another, into a car and unfolds it again. As a car it rides inside the car it took
/// from a pool, out of sight, and the two share one health.
class Transformer : public Component {
public:
    static constexpr float relativeSpeedForHitSmallDynamic = 7;  ///< Metres a second.
    static constexpr float relativeSpeedForStrongHit = 30;

    bool DebugLog = false;
    TransformerForm currentForm = TransformerForm::Robot;
    Ref<Object> robotModel;
    Ref<Object> transformationModel;  ///< Plays the change, both ways.
    bool transformating = false;
    float timeToTPose = 0.3f;            ///< Seconds it stands still before it folds.
    float timeToTransformation = 3.54f;  ///< Seconds.
    Template carPrefab;
    Vec3 carOffset;                           ///< Where the car stands, along the robot's right, up and forward.
    Ref<BoxCollider> transformationCollider;  ///< Grows to the car's size while it folds; the space it needs.
    bool isPlayer = false;
    float animationDirection = 1;  ///< Of the change into a robot.
    LayerMask SpaceCheckMask;
    Ref<Object> car;  ///< That holds it now.

    void Init(TransformerForm form);
    void DeInit();
    void Transform() { Transform(nullptr, nullptr); }
    /// Into the other form: from `existingCar` when it is given, and then at `target`.
    void Transform(Ref<Object> existingCar, Ref<HitEntity> target);
    /// At once, without the change: for a hero who is replaced or reset.
    void ResetToRobotForm();
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;
    bool IsInited() const { return inited; }

private:
    void OnStart() override { Init(TransformerForm::Robot); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override { Effects(collision); }

    Routine Fold();
    Routine Unfold(Ref<Object> existingCar, Ref<HitEntity> target);
    /// Out of the car, where it stands, which goes back to its pool.
    void StepOutOfTheCar();
    void StandWhereTheCarIs();
    void ReturnTheCar();
    void SetNpcControllerEnabled(bool enabled) const;
    void Effects(const Collision& collision);
    Vec3 CarOffsetInWorld() const;
    bool IsOwnCollider(const Collider& collider, const Object& body) const;

    Ref<Engine::Animator> mainAnimator, transformAnimator;
    Ref<AnimationController> mainController;
    Ref<HitEntity> owner;
    Ref<BaseNPC> baseNpc;  ///< Of a robot that is not the hero.
    Ref<DontGoThroughThings> dontGoThroughThings;
    Ref<Rigidbody> rb;
    Vec3 trColSize, trColCenter;  ///< As the template made it, before it shrank.
    bool colliderRecorded = false;
    float transformationStartTime = 0;
    bool inited = false;
    float hitTimer = 1;
    float transformationTryTime = -1000;
    float transformationTryCD = 1;  ///< Seconds between attempts.
};

}  // namespace Game
