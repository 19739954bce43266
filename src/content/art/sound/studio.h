#pragma once

#include <span>

#include "content/art/sound/synthesiser.h"

/// What is done to a sound after it is synthesised: space, level and a clean end.
namespace Content::Synth {

/// No finished sample is further from zero than this.
inline constexpr float kCeiling = 0.89f;

struct Room {
    float Wet = 0;      ///< Level of the reverberation against the sound.
    float Seconds = 1;  ///< Until it has died away.
};

float FromDecibels(float decibels);

/// The reverberation alone, longer than `dry` by its tail. Each `side` gives another, for the two ears.
Samples Reverberation(const Samples& dry, float seconds, int side = 0);
/// Feeds the sound back into itself after `seconds`, duller each time.
void AddEcho(Samples& samples, float seconds, float feedback);
/// Removes the offset and the rumble that no speaker plays.
void RemoveRumble(Samples& samples);

/// Cuts to length, laying what hangs over onto the start, so that the loop has no seam.
void FoldIntoLoop(Samples& samples, int frameCount);
/// Cuts to length, with a fade of `fadeSeconds` down to silence.
void CutWithFade(Samples& samples, int frameCount, float fadeSeconds);

/// Root mean square of the loudest stretch of that length, counting deep bass less, as the ear does.
float Loudness(std::span<const float> samples, float seconds);
/// Scales, and rounds off the peaks that would pass `kCeiling`.
void Amplify(std::span<float> samples, float gain);

}  // namespace Content::Synth
