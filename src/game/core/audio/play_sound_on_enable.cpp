#include "game/core/audio/play_sound_on_enable.h"

#include "engine/audio/audio_source.h"
#include "engine/input/named_input.h"
#include "engine/ui/canvas.h"

namespace Game {

void PlaySoundOnEnable::OnEnable() {
    uiCanvas->RenderCamera = canvasCamera;
    source->PlayOneShot(clip);
    particleCam->SetActive(true);
    // The popup covers the button, and the hero would sprint on behind it.
    NamedInput::Release("Sprint");
}

void PlaySoundOnEnable::OnDisable() {
    // When the scene ends, either may have gone first.
    if (uiCanvas) uiCanvas->RenderCamera = nullptr;
    if (particleCam) particleCam->SetActive(false);
}

}  // namespace Game
