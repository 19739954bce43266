#pragma once

#include "engine/audio/audio_clip.h"
#include "game/game.h"

namespace Engine {
class AudioSource;
class Camera;
namespace Ui {
class Canvas;
}
}  // namespace Engine

namespace Game {

/// Announces a popup with a sound. While it shows, the canvas is drawn by a camera, so that the particle camera can
/// draw over it.
class PlaySoundOnEnable : public Component {
public:
    AudioClip clip;
    Ref<AudioSource> source;
    Ref<Object> particleCam;
    Ref<Ui::Canvas> uiCanvas;
    Ref<Camera> canvasCamera;  ///< One that draws before the particle camera.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
