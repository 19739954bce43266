#pragma once

#include "game/game.h"
#include "game/population/smart/smart_humanoid_controller.h"

namespace Game {

/// A smart NPC's eyes: a trigger about him that puts whoever enters it on his lists.
class NPCSensor : public Component {
public:
    bool DebugLog = false;
    Ref<SmartHumanoidController> SmartNpcController;

    /// Metres from him that his eyes reach: the size of the trigger.
    float Reach() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsWatching() const { return SmartNpcController && SmartNpcController->IsInited; }
};

/// Tells a smart NPC that something is in his way, in front or to one side.
class SmartHumanoidCollisionTrigger : public Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<SmartHumanoidController> HumanoidController;

private:
    void OnTriggerStay(Collider& other) override;
};

/// Holds a quiet NPC still until a second after his way is clear.
class DummyNPCSensor : public Component {
public:
    bool CanMove() const { return counter <= 0; }

private:
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;

    float counter = 0;  ///< Seconds.
};

}  // namespace Game
