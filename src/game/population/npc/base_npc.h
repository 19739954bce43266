#pragma once

#include "engine/animation/animator.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/population/npc/talking_object.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class BaseControllerNPC;
class BaseStatusNPC;
class CharacterWaterSensor;
class HitEntity;
class SpecificNPCLinks;

/// The root of a pooled NPC. It owns his model's links and puts one controller at a time in charge of him.
class BaseNPC : public Component, public IInitable {
public:
    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian };
    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Template Controller;  ///< With a `BaseControllerNPC`.
    };

    static constexpr float ToCheckSectorTime = 1;  ///< Seconds of grace before he may be recycled.

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<Rigidbody> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<Object> RootModel;
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;          ///< Optional.
    Ref<CharacterWaterSensor> WaterSensor;  ///< Found among the children unless set.

    void Init() override;
    void DeInit() override;
    virtual void OnAlarm(Ref<HitEntity> disturber);
    /// Puts his smart controller in charge against `attacker`, to hand him back to the quiet one once it has lost
    /// track of him.
    void AttackBack(Ref<HitEntity> attacker);
    void ChangeController(NPCControllerType type) { ChangeController(type, currentNpcController); }
    /// Hands back the controller that is in charge afterwards. Throws for a type that he has no template for.
    Ref<BaseControllerNPC> ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller);
    void TryTalk(TalkingObject::PhraseType type);

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    template <class T>
    Ref<T> CurrentControllerAs() const {
        return currentNpcController ? currentNpcController.As<T>() : Ref<T>{};
    }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void SlowUpdate();
    void DropController();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Ref<BaseControllerNPC> currentNpcController;
    SlowUpdateProc slowUpdateProc{this, &BaseNPC::SlowUpdate, 1};
    float toCheckSectorTimer = 0;
};

/// A walking, fighting person.
class HumanoidNPC : public BaseNPC {
public:
    /// The smart controller's smash, raised by a robot's attack clip.
    void Smash();

private:
    void OnMessage(std::string_view name) override;
    /// Root motion carries him, through whichever controller is in charge.
    void OnRootMotion() override;
    void OnInverseKinematics() override;
};

}  // namespace Game
