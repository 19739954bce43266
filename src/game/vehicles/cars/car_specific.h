#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/pool/initable.h"
#include "game/vehicles/vehicle_specific.h"

namespace Engine {
class Animator;
class Renderer;
}  // namespace Engine

namespace Game {

class CarSpecific : public VehicleSpecific, public IInitable {
public:
    static constexpr auto LeftDoorOpenTrigger = "LeftOpen";
    static constexpr auto RightDoorOpenTrigger = "RightOpen";
    static constexpr auto EnterInCarAnimatorBool = "EnterInCar";

    Ref<Animator> CarAnimator;      ///< Swings the doors.
    float GetOutAnimationTime = 3;  ///< Seconds.
    float PitchOffset = 0;          ///< Added to every pitch of the engine.
    std::vector<Ref<Object>> Taillights;
    AudioClip GearShiftSound, BrakeSound;
    std::vector<AudioClip> EngineSounds;
    std::vector<Ref<Renderer>> BodyRenderers;

    void Init() override {}
    /// Shuts the doors for its next use.
    void DeInit() override;
    void SwingDoor(const char* trigger, bool isGettingIn) const;
    void LightTaillights(bool lit) const;
};

}  // namespace Game
