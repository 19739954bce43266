/*
 * Voices the engine and brakes from the car's smoothed speed, its gear and the pedal. The gear
 * picks which engine clip plays, and the pitch is held within limits for that gear. It sinks
 * towards idling on braking or a released pedal, and reducePitch then makes it climb back
 * gradually instead of jumping. EngineAudioSource must exist, while carSpecific and vehicleSound
 * may be missing.
 */
#include "engine/audio/audio_source.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"

namespace Game {
namespace {

constexpr float StartPitch = 0.7f;
constexpr float kLeastInput = 0.1f;
constexpr float kRevRate = 5;  ///< Per second.
constexpr float kPitchTolerance = 0.01f;

struct PitchRange {
    float Low, High;
};
constexpr PitchRange kFirstGear{0.4f, 1.5f}, kHigherGears{0.45f, 2};

}  // namespace

void CarController::SetUpSounds() {
    EngineAudioSource->Pitch = StartPitch;
    vehicleSound = DrivableVehicle->SoundsPrefab;
    if (!carSpecific || !vehicleSound) return;
    if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
    if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(carSpecific->BrakeSound);
        BrakeAudioSource->Loop = true;
    }
}

void CarController::ProceedEnginePitchSound(float input) {
    averageSpeed = Lerp(averageSpeed, speed, Time::Delta());
    const float offset = carSpecific ? carSpecific->PitchOffset : 0;
    const PitchRange range = Gear() > 1 ? kHigherGears : kFirstGear;
    const float low = offset + range.Low, high = offset + range.High;
    const float revs = averageSpeed / gearbox.SpeedToNextGear();
    // With a span of 14 km/h and no offset, an average of 35 in third gear gives 2.5 / 3 = 0.83,
    // and 7 in first gives 0.4 * 1.5 = 0.6. Dividing by the gear makes the pitch drop after a
    // shift up.
    const float target = Gear() > 1 ? offset + revs / static_cast<float>(Gear()) : low * (1 + offset + std::abs(revs));

    const bool hasInput = std::abs(input) >= kLeastInput;
    if (hasInput) ProceedEngineSound(Gear());

    float& pitch = EngineAudioSource->Pitch;
    if (isBraking || !hasInput) {
        reducePitch = true;
        pitch = Lerp(pitch, low, kRevRate * Time::Delta());
    } else if (reducePitch) {
        pitch = Clamp(Lerp(pitch, target, kRevRate * Time::Delta()), low, high);
        reducePitch = std::abs(pitch - target) > kPitchTolerance;
    } else {
        // With a wheel off the ground the pitch drifts towards half the upper limit, whatever the
        // speed.
        pitch = OnGround() ? Clamp(target, low, high) : Lerp(pitch, high / 2, high * Time::Delta());
    }
}

void CarController::ProceedEngineSound(int gear) {
    if (!vehicleSound || vehicleSound->EngineSounds.empty()) return;
    const std::vector<AudioClip>& clips = vehicleSound->EngineSounds;
    // Gears past the last clip share it: with three clips, gears 2 to 6 play clip 2.
    const AudioClip& clip = clips[std::min<std::size_t>(gear, clips.size() - 1)];
    if (EngineAudioSource->Clip() != clip) {
        PointSoundManager::Instance()->PlaySoundAtPoint(Position(), vehicleSound->GearShiftSound, 1);
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific) return;
    carSpecific->LightTaillights(isBraking);
    if (!BrakeAudioSource) return;
    // Starting needs forward speed above one gear's span, but a sound already playing lasts until
    // the brake is released or a wheel leaves the ground.
    if (!isBraking || !OnGround())
        BrakeAudioSource->Stop();
    else if (!BrakeAudioSource->IsPlaying() && speed > gearbox.SpeedToNextGear())
        BrakeAudioSource->Play();
}

}  // namespace Game
