/*
 * Builds a burst of paper slips and a fanfare that play when a popup is enabled. Celebrate sets up
 * a switched-off stage with its own camera and a cannon of each colour on both sides, then adds a
 * PlaySoundOnEnable to the popup and hands it the stage, the canvas and the sound. The popup must
 * already sit under a canvas whose object has a parent, because both are dereferenced unchecked.
 */
#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/game_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/play_sound_on_enable.h"
#include "game/core/behaviours/render_switches.h"

namespace Content {
namespace {

constexpr Vec3 kOutOfSight{0, -2000, 0};
/// Metres from the middle of the confetti's picture to its top.
constexpr float kHalfHeight = 5;

// Clearing depth alone keeps the colours already drawn, so this camera's picture lies over them.
Camera& AddOverlayCamera(Object& object, float depth, LayerMask seen) {
    Camera& camera = object.Add<Camera>();
    camera.Depth = depth;
    camera.CullingMask = seen;
    camera.Clearing = Camera::Clear::DepthOnly;
    camera.IsOrthographic = true;
    camera.OrthographicSize = kHalfHeight;
    camera.FarClip = 40;
    return camera;
}

/// Fires up and inwards from below a corner of the screen; `side` is -1 or 1.
void AddCannon(Object& stage, float side, Color color) {
    // One mesh and one material serve all cannons of all calls; the colour comes from each
    // cannon's style instead.
    static const MeshPtr slip = ToMesh(Box({1, 0.55f, 0.04f}, Colors::White));
    static const auto paper = std::make_shared<Material>(Shader::Unlit, Blend::Opaque);
    // With a half height of 5 this gives x 6.5 or -6.5 and y -5.5, half a unit below the picture.
    // The depth of 20 lies well within the camera's far clip of 40.
    Object& cannon = stage.AddChild("Cannon", {side * 1.3f * kHalfHeight, -1.1f * kHalfHeight, 20},
                                    LookRotation({-side * 0.4f, 1, 0}, kForward));
    cannon.SetLayer(Layer::Interface);
    cannon.Add<ParticleSystem>(ParticleSystem::Style{.Duration = 0.25f,
                                                     .Rate = 110,
                                                     .Spread = 24,
                                                     .Speed = {9, 28},
                                                     .Lifetime = 5,
                                                     .Size = {0.16f, 0.28f},
                                                     .Spin = {-420, 420},
                                                     .Gravity = 0.7f,
                                                     .Drag = 2,
                                                     .Colors = {color},
                                                     .Shape = slip},
                               paper);
    cannon.Add<UnscaledTimeParticle>();
}

}  // namespace

void Celebrate(Widget popup, std::string_view sound) {
    // Inactive parents count too, since a popup is usually built inside a panel that is still
    // hidden.
    Ui::Canvas& canvas = *popup.Host().GetInParents<Ui::Canvas>(Inactive::Include);
    Object& root = *canvas.Host().Parent();
    Object& stage = root.AddChild("Confetti", kOutOfSight);
    // Switched off before the cannons are added, so that none fires while the stage is being
    // built.
    stage.SetActive(false);
    AddOverlayCamera(stage, 2, Layer::Interface);
    for (const Color color : {Theme::Accent, Palette::Teal, Palette::Coral, Palette::White}) {
        for (const float side : {-1.0f, 1.0f}) AddCannon(stage, side, color);
    }

    PlaySoundOnEnable& fanfare = popup.Add<PlaySoundOnEnable>();
    fanfare.clip = SoundNamed(sound);
    fanfare.source = AddInterfaceSource(root.AddChild("Fanfare"), {});
    fanfare.particleCam = stage;
    fanfare.uiCanvas = canvas;
    fanfare.canvasCamera = AddOverlayCamera(stage.AddChild("Canvas Camera"), 1, {});
}

}  // namespace Content
