/*
 * Runs the life of a camera effect: Init registers it once, Play restarts its clock, and
 * PostUpdate advances it until its length is over. Derived classes act through OnPlay, OnStop and
 * OnUpdate, and can read the fade state worked out just before OnUpdate.
 */
#include "game/camera/effects/camera_effect.h"

#include "game/camera/camera_manager.h"
#include "game/camera/camera_math.h"
#include "game/camera/effects/effect_manager.h"

namespace Game {

void CameraEffect::Init() {
    if (sorelCamera) return;
    sorelCamera = CameraManager::Instance()->SorelCamera->Host();
    EffectManager::Instance()->Register(this);
}

void CameraEffect::Play() {
    Playing = true;
    timeout = 0;
    // Keeps either fade from outlasting the effect; the limited values overwrite the settings.
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    Playing = false;
    OnStop();
}

void CameraEffect::Delete() { EffectManager::Instance()->Delete(this); }

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    UpdateFade();
    // OnUpdate still runs after this, even on the pass that stops or restarts the effect.
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

void CameraEffect::UpdateFade() {
    const float fadeOutStart = Length - FadeOut;
    fadeInNormalized = InverseLerp(0, FadeIn, timeout);
    fadeOutNormalized = InverseLerp(fadeOutStart, Length, timeout);
    // Where the fades overlap, fading out wins.
    if (FadeOut > 0 && timeout > fadeOutStart) {
        fadeState = FadeState::FadeOut;
    } else {
        fadeState = timeout < FadeIn ? FadeState::FadeIn : FadeState::Full;
    }
}

float CameraEffect::Faded(float value) const {
    switch (fadeState) {
        case FadeState::FadeIn: return Interpolation::LerpS3(0.0f, value, 1 - fadeInNormalized);
        case FadeState::FadeOut: return Interpolation::LerpS2(value, 0.0f, fadeOutNormalized);
        default: return value;
    }
}

}  // namespace Game
