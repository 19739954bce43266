#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// The game's songs, named by their titles. Asking is free: nothing is synthesised until a device plays it.
namespace Content::Music {

Engine::AudioClip MainTheme();
/// Loops without a seam.
Engine::AudioClip TimedQuest();
/// For the radio: synthesisers and dance beats.
std::vector<Engine::AudioClip> NightTracks();
/// For the radio: laid-back and sunny.
std::vector<Engine::AudioClip> SeasideTracks();

std::vector<Engine::AudioClip> All();

}  // namespace Content::Music
