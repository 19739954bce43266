/*
 * Defines the band that plays the music: each function returns a fresh Player holding a patch of
 * tones and its place in the mix. The drums give their pitches in hertz, while the melodic
 * instruments give them as multiples of the played note, so 1 is the note itself and 0.5 an octave
 * below. Doubled, Cymbal and Overtone build the patches that several instruments share, and
 * Pumping alters a finished Player.
 */
#include "content/art/sound/music/instruments.h"

#include "content/art/sound/effects/effect.h"

namespace Content::Synth::Instruments {
namespace {

// Instruments with the same role share a lowest key: both basses, strings and organ, the three
// chord instruments, and pluck with marimba. Changing one number moves its whole group.
constexpr int kBassKey = 33, kPadKey = 53, kKeysKey = 57, kArpeggioKey = 60;

/// The tone twice, a little sharp and a little flat, which makes it shimmer.
Patch Doubled(Tone tone, float detune, Patch with = {}) {
    // With a detune of 0.004 the twins sound at 1.004 and 0.996 times the note.
    for (const float shift : {1 + detune, 1 - detune}) {
        // Copied before the level drops below, so the sharp twin keeps the full level and the flat
        // one gets 0.6 of it. Tones already in `with` stay in front and are not doubled.
        with.push_back(tone);
        // Both ends of the sweep take the same factor, so a glide keeps its shape: the brass's
        // 0.98 to 1 only shifts as a whole.
        with.back().Pitch.From *= shift;
        with.back().Pitch.To *= shift;
        // Unequal twins never cancel each other altogether.
        tone.Level *= 0.6f;
    }
    return with;
}

// Only the filters follow `hertz`; the square beneath stays at 587 Hz, so the hats and the crash
// sound like one set of metal. For the closed hat, 7500 centres the noise at 9750 Hz.
Patch Cymbal(float hertz, float decay) {
    return {{.Shape = Wave::Noise, .Swell = {0.001f, decay}, .Through = {Pass::Band, {1.3f * hertz}, 0.9f}},
            {.Shape = Wave::Square,
             .Pitch = {587},
             .Level = 0.35f,
             .Swell = {0.001f, decay},
             .Through = {Pass::Band, {hertz}, 2},
             .Bend = {1.483f, 0.8f}}};
}

// One partial of a note: a multiple of 3 on a 220 Hz note sounds at 660 Hz.
Tone Overtone(float multiple, float level, Envelope swell) {
    return {.Pitch = {multiple}, .Level = level, .Swell = swell};
}

}  // namespace

// clang-format off
Player Kick() {
    // The drop from 210 to 52 Hz in 0.09 seconds makes the punch, and the faint snap adds the
    // beater's click.
    return {.Sound = {{.Pitch = {210, 52, 0.09f}, .Swell = {0.001f, 0.3f}, .Drive = 1}, Snap(2800, 0.015f, 0.25f)},
            .Decibels = -4};
}

Player Snare() {
    // Three snaps 9 milliseconds apart, each 25 long, run together into one ragged attack before
    // the long rattle of the last layer.
    return {.Sound = {{.Shape = Wave::Triangle, .Pitch = {290, 180, 0.05f}, .Swell = {0.001f, 0.12f}},
                      Repeated(Snap(1500, 0.025f, 0.5f), {3, 0.009f}), Snap(3600, 0.22f, 0.9f)},
            .Decibels = -6, .Reverb = 0.3f};
}

// The closed and open hats sit equally far to opposite sides, so moving one unbalances the pair.
Player Hat() { return {.Sound = Cymbal(7500, 0.06f), .Decibels = -17, .Pan = 0.3f, .Reverb = 0.05f}; }
Player OpenHat() { return {.Sound = Cymbal(6800, 0.3f), .Decibels = -17, .Pan = -0.3f, .Reverb = 0.1f}; }
Player Crash() { return {.Sound = Cymbal(4800, 2.2f), .Decibels = -15, .Width = 0.6f, .Reverb = 0.3f}; }

Player SynthBass() {
    constexpr Envelope kSwell{0.004f, 0.5f, 0.6f, 0.05f};
    // Saw and fundamental share one swell, so the low note does not outlast the saw as the filter
    // closes.
    return {.Sound = {{.Shape = Wave::Saw, .Swell = kSwell, .Through = {Pass::Low, {1900, 380, 0.3f}, 1.6f}, .Drive = 0.6f},
                      Overtone(1, 0.35f, kSwell)},
            .Decibels = -2.5f, .LowestKey = kBassKey};
}

Player FingerBass() {
    return {.Sound = {{.Swell = {0.005f, 1.6f, 0.3f, 0.07f}, .Bend = {1, 0.3f, 0.9f}},
                      {.Shape = Wave::Saw, .Level = 0.5f, .Swell = {0.003f, 0.8f, 0.2f, 0.05f},
                       .Through = {Pass::Low, {1400, 420, 0.15f}}}},
            .Decibels = -2.5f, .LowestKey = kBassKey};
}

Player Strings() {
    // The filter takes two seconds to open, so short notes stay dark and only held ones grow
    // bright.
    return {.Sound = Doubled({.Shape = Wave::Saw, .Swell = {0.25f, 2, 0.8f, 0.7f},
                              .Through = {Pass::Low, {1000, 2200, 2}}, .Vibrato = {4.7f, 0.0015f}}, 0.004f),
            .Decibels = -7, .LowestKey = kPadKey, .Width = 0.6f, .Reverb = 0.5f};
}

Player Organ() {
    constexpr Envelope kSwell{0.008f, 0.3f, 0.8f, 0.08f};
    // Only the fundamental wavers, its vibrato and tremolo at the same 6.3 Hz. The sixth partial
    // has its own short swell and dies within the note, leaving a percussive start.
    return {.Sound = {{.Swell = kSwell, .Vibrato = {6.3f, 0.003f}, .Tremolo = {6.3f, 0.25f}}, Overtone(2, 0.6f, kSwell),
                      Overtone(3, 0.4f, kSwell), Overtone(4, 0.2f, kSwell), Overtone(6, 0.25f, {0.002f, 0.15f})},
            .Decibels = -9, .LowestKey = kPadKey, .Pan = 0.25f, .Width = 0.4f, .Reverb = 0.3f};
}

Player ElectricPiano() {
    // The seventh partial is gone in about 0.15 seconds, a strike of the tine over a body that
    // rings for up to three.
    return {.Sound = {{.Swell = {0.003f, 3, 0.1f, 0.18f}, .Bend = {1, 0.28f, 2}, .Tremolo = {4.5f, 0.2f}},
                      Overtone(7, 0.1f, {0.001f, 0.15f})},
            .Decibels = -5, .LowestKey = kKeysKey, .Pan = -0.25f, .Width = 0.35f, .Reverb = 0.3f};
}

Player Stabs() {
    return {.Sound = Doubled({.Shape = Wave::Saw, .Swell = {0.004f, 0.4f, 0.35f, 0.12f},
                              .Through = {Pass::Low, {5200, 1100, 0.35f}, 1.1f}}, 0.005f),
            .Decibels = -6, .LowestKey = kKeysKey, .Pan = -0.2f, .Width = 0.5f, .Reverb = 0.3f};
}

Player Guitar() {
    return {.Sound = {{.Shape = Wave::Square, .Swell = {0.002f, 0.35f, 0.1f, 0.05f},
                       .Through = {Pass::Band, {3000, 900, 0.2f}, 1.2f}, .Bend = {1, 0.08f}, .Drive = 0.7f}},
            .Decibels = -8, .LowestKey = kKeysKey, .Pan = -0.45f, .Reverb = 0.25f, .Echo = 0.2f};
}

Player Pluck() {
    return {.Sound = Doubled({.Shape = Wave::Square, .Swell = {0.002f, 0.3f},
                              .Through = {Pass::Low, {5000, 700, 0.22f}, 1.5f}}, 0.003f),
            .Decibels = -9, .LowestKey = kArpeggioKey, .Pan = 0.4f, .Reverb = 0.3f, .Echo = 0.35f};
}

Player Marimba() {
    return {.Sound = {Overtone(1, 1, {0.002f, 0.55f}), Overtone(4, 0.35f, {0.001f, 0.14f}), Overtone(9.2f, 0.1f, {0.001f, 0.04f})},
            .Decibels = -8, .LowestKey = kArpeggioKey, .Pan = 0.45f, .Reverb = 0.3f, .Echo = 0.2f};
}

Player Brass() {
    constexpr Envelope kSwell{0.025f, 0.7f, 0.7f, 0.16f};
    // The saw an octave below is passed as `with`, so it stays single and steady while the doubled
    // pair above it slides up to the note.
    return {.Sound = Doubled({.Shape = Wave::Saw, .Pitch = {0.98f, 1, 0.07f}, .Swell = kSwell,
                              .Through = {Pass::Low, {900, 3000, 0.15f}, 1}, .Vibrato = {5.3f, 0.003f}}, 0.002f,
                             {{.Shape = Wave::Saw, .Pitch = {0.5f}, .Level = 0.55f, .Swell = kSwell,
                               .Through = {Pass::Low, {1400}}}}),
            .Decibels = -0.5f, .Width = 0.2f, .Reverb = 0.35f, .Echo = 0.18f};
}

Player SynthLead() {
    constexpr Envelope kSwell{0.006f, 0.5f, 0.65f, 0.1f};
    // Built like the brass, with a plain square an octave down that takes neither the detune nor
    // the vibrato.
    return {.Sound = Doubled({.Shape = Wave::Saw, .Swell = kSwell, .Through = {Pass::Low, {5500, 2400, 0.4f}, 1.2f},
                              .Vibrato = {5.8f, 0.004f}}, 0.004f,
                             {{.Shape = Wave::Square, .Pitch = {0.5f}, .Level = 0.35f, .Swell = kSwell,
                               .Through = {Pass::Low, {1800}}}}),
            .Decibels = -1.5f, .Width = 0.25f, .Reverb = 0.3f, .Echo = 0.3f};
}

Player Flute() {
    // The note scoops up from 1.5% flat in 0.08 seconds, while the noise gives a puff of breath
    // that sinks to a faint hiss.
    return {.Sound = {{.Pitch = {0.985f, 1, 0.08f}, .Swell = {0.035f, 0.8f, 0.75f, 0.12f}, .Bend = {1, 0.12f},
                       .Vibrato = {5.1f, 0.005f}, .Tremolo = {5.1f, 0.12f}},
                      {.Shape = Wave::Noise, .Level = 0.2f, .Swell = {0.015f, 0.15f, 0.2f, 0.1f},
                       .Through = {Pass::Band, {2600}, 1.5f}}},
            .Decibels = -1, .Pan = 0.1f, .Reverb = 0.4f, .Echo = 0.22f};
}

Player SteelPan() {
    // The partials lie slightly off whole multiples, 2.005 and 3.01, which gives the ring of
    // beaten metal rather than a string.
    return {.Sound = {{.Swell = {0.004f, 1.2f}, .Bend = {2, 0.1f, 0.4f}}, Overtone(2.005f, 0.6f, {0.025f, 0.8f}),
                      Overtone(3.01f, 0.25f, {0.04f, 0.5f}), Overtone(4.2f, 0.12f, {0.002f, 0.1f})},
            .Decibels = -1, .Width = 0.2f, .Reverb = 0.35f, .Echo = 0.15f};
}
// clang-format on

Player Pumping(Player player) {
    // Works on its own copy, so the instrument passed in keeps its setting. The depth is set
    // rather than added, so pumping a Player twice changes nothing more.
    constexpr float kDepth = 0.65f;
    player.Pump = kDepth;
    return player;
}

}  // namespace Content::Synth::Instruments
