#pragma once

#include "content/content.h"
#include "engine/audio/audio_clip.h"

namespace Engine {
class AudioSource;
class Scene;
}  // namespace Engine

namespace Content {

/// The music that lasts for the run, and the `LocalSoundManager`.
void AddMenuAudio(Scene& scene);
/// Point sounds, the radio, the ambient zones and the `LocalSoundManager`. The scene needs a `PoolManager`.
void AddCityAudio(Scene& scene);

/// A source that follows the sound setting and also plays while the game is paused, for panels and buttons.
AudioSource& AddInterfaceSource(Object& object, AudioClip clip = {});
/// A source at the object's place that follows the sound setting and is silent while the game is paused.
AudioSource& AddWorldSource(Object& object, AudioClip clip = {}, float volume = 1);

/// Only the `PointSoundManager`, with every type and name of sound.
void AddPointSounds(Scene& scene);
void AddAmbientZones(Scene& scene);
/// The `RadioManager` with its stations and its panel. The credits read its prototype.
Template RadioTemplate();

}  // namespace Content
