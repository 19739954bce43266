#pragma once

#include "engine/audio/audio_clip.h"
#include "game/game.h"

namespace Game {

/// Shakes, blasts and thuds for a staged scene, called by its clips' events or its buttons.
class GeneralCameraShake : public Component {
public:
    Ref<Object> avatarBig;  ///< The giant who jumps.
    Ref<Object> shakedObject;
    Ref<Object> LandExplosion;
    std::vector<Ref<Object>> hitAudioSound;

    void ShakeCamera();
    void HitSound(int index);
    /// Each landing has another strength. It tosses what is tagged "Respawn" and rocks what is tagged "GameController".
    void bigGuyJump();

private:
    void OnStart() override;
    void OnMessage(std::string_view name) override;
    void Shake(float degrees);
    void Land(float height);
    void PlayBoom(float volume);
    void LandinfExpFalse() { LandExplosion->SetActive(false); }
    void HitSoundsObjectsFalse();

    float jumpIter = 9.5f;  ///< Where in the noise the next jump's height lies.
    AudioClip boomAudioClip;
};

}  // namespace Game
