#pragma once

#include "content/art/sound/tone.h"
#include "engine/math/random.h"

namespace Content::Synth {

/// One channel at the engine's sample rate.
using Samples = std::vector<float>;

/// How a patch is struck.
struct Stroke {
    float Pitch = 1;        ///< Multiplies every oscillator: a note's hertz for an instrument.
    float Colour = 1;       ///< Multiplies every filter's frequency.
    float Hold = 0;         ///< Seconds, for the tones without a hold of their own.
    float LoopSeconds = 0;  ///< Length of the loop that drones fill.
};

/// The sound up to the end of its last tone; a loop's overhang is still to be folded onto its start.
Samples Synthesise(const Patch& patch, const Stroke& stroke, Engine::Random& random);

int FramesIn(float seconds);
/// Adds `sound` at that frame, making room for it.
void MixInto(Samples& track, const Samples& sound, int frame, float level = 1);

}  // namespace Content::Synth
