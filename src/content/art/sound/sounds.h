#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Content {

/// An effect or loop from the tables in this folder, such as "Click". An unknown name throws.
/// Asking is free: nothing is synthesised until a device plays it.
Engine::AudioClip SoundNamed(std::string_view name);
/// All takes of a sound that is heard too often to be the same each time, such as "Footstep".
const std::vector<Engine::AudioClip>& TakesOf(std::string_view name);

/// Every take of every effect and loop.
std::vector<Engine::AudioClip> AllSounds();

}  // namespace Content
