/*
 * Gives the menu and the city their sound, and offers two kinds of source, for the interface and
 * for the world. Both kinds go through `AddControlledSource`, which pairs an `AudioSource` with a
 * `BaseSoundController`, and both scenes end with `AddSoundSettings`, which adds the
 * `LocalSoundManager` and preloads the clips.
 */
#include "content/scenes/audio/scene_audio.h"

#include "content/art/sound/music/music.h"
#include "content/art/sound/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/base_sound_controller.h"
#include "game/core/audio/local_sound_manager.h"

namespace Content {
namespace {

/// In the order in which a player first meets them.
void PreloadEverything() {
    // The outer list takes its type from `AllSounds()`; the main theme, in braces of its own,
    // becomes a list of one.
    for (const auto& clips : {{Music::MainTheme()}, AllSounds(), Music::All()}) {
        for (const AudioClip& clip : clips) Use<AudioSystem>().Preload(clip);
    }
}

void AddSoundSettings(Scene& scene) {
    scene.Add("LocalSoundManager").Add<LocalSoundManager>();
    PreloadEverything();
}

AudioSource& AddControlledSource(Object& object, AudioClip clip, float volume, bool isInGame) {
    auto& source = object.Add<AudioSource>();
    source.SetClip(std::move(clip));
    // One flag decides both position and pausing: interface sounds have no place in the world.
    source.SpatialBlend = isInGame ? 1 : 0;
    auto& controller = object.Add<BaseSoundController>();
    // Set on the controller and not on the source, whose volume has to follow the sound setting.
    controller.VolumeEffect = volume;
    controller.IsInGameSound = isInGame;
    return source;
}

}  // namespace

void AddMenuAudio(Scene& scene) {
    Object& player = scene.Add("BackgroundMusic");
    player.Add<AudioSource>();
    auto& music = player.Add<BackgroundMusic>();
    music.gameplayBGSound = Music::MainTheme();
    music.TimeQuestClip = Music::TimedQuest();
    music.Clips = {music.gameplayBGSound, music.TimeQuestClip};
    AddSoundSettings(scene);
}

void AddCityAudio(Scene& scene) {
    AddPointSounds(scene);
    AddAmbientZones(scene);
    RadioTemplate().BuildInto(scene.Add("RadioManager"));
    AddSoundSettings(scene);
}

AudioSource& AddInterfaceSource(Object& object, AudioClip clip) {
    return AddControlledSource(object, std::move(clip), 1, false);
}

AudioSource& AddWorldSource(Object& object, AudioClip clip, float volume) {
    return AddControlledSource(object, std::move(clip), volume, true);
}

}  // namespace Content
