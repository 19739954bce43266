#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// One uninterrupted run through a clip. Starting again or jumping makes a new one.
struct Playback {
    using Serial = std::uint64_t;

    AudioClip Clip;
    Serial Id = 0;
    double Seconds = 0;  ///< Into the clip.
    float Volume = 1;
};

}  // namespace Engine
