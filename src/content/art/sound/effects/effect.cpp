/*
 * Turns a few numbers, mostly a pitch, a length, a level and a start time, into complete `Tone`
 * descriptions for the tables of effects. The functions share no state and return by value, so a
 * layer can be built in place and passed on to `Repeated`.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {

Tone Thump(float hertz, float decay, float level, float at) {
    // The pitch drops to a third in the time the sound takes to fade: 150 Hz ends at 50.
    return {.Pitch = {hertz, hertz / 3, decay}, .Level = level, .Swell = {0.002f, decay}, .Drive = 0.8f, .At = at};
}

Tone Snap(float hertz, float decay, float level, float at) {
    // A band of noise holds more power the higher it lies; this evens the levels out.
    const float evened = level * std::sqrt(6000 / hertz);
    // The factor is 1 at 6000 Hz and 2 at 1500, so `level` means much the same at any pitch.
    // `hertz` must be above zero, as it is divided by.
    return {.Shape = Wave::Noise,
            .Level = evened,
            .Swell = {0.001f, decay},
            .Through = {Pass::Band, {hertz}, 0.9f},
            .At = at};
}

Tone Blast(float fromHertz, float toHertz, float decay, float level, float at) {
    return {.Shape = Wave::Noise,
            .Level = level,
            .Swell = {0.001f, decay},
            .Through = {Pass::Low, {fromHertz, toHertz, decay}},
            .Drive = 4,
            .At = at};
}

Tone Whoosh(float fromHertz, float toHertz, float seconds, float level, float at) {
    // Rise and fall add up to `seconds`, but the filter takes half as long again, so the sound
    // fades while the sweep is still moving.
    return {.Shape = Wave::Noise,
            .Level = 3 * level,
            .Swell = {0.3f * seconds, 0.7f * seconds},
            .Through = {Pass::Band, {fromHertz, toHertz, 1.5f * seconds}, 1.8f},
            .At = at};
}

Tone Clang(float hertz, float decay, float level, float at) {
    return {.Pitch = {hertz}, .Level = level, .Swell = {0.001f, decay}, .Bend = {1.414f, 0.6f, 2 * decay}, .At = at};
}

Tone Debris(float hertz, float decay, float level, float at) {
    return {.Shape = Wave::Crackle,
            .Pitch = {900, 40, 2 * decay},
            .Level = level,
            .Swell = {0.005f, decay},
            .Through = {Pass::Band, {hertz}, 2.5f},
            .At = at};
}

Tone Chime(float hertz, float decay, float level, float at) {
    return {.Pitch = {hertz}, .Level = level, .Swell = {0.002f, decay}, .Bend = {3, 0.2f, 0.6f * decay}, .At = at};
}

Tone Servo(float fromHertz, float toHertz, float seconds, float level, float at) {
    // The band glides in step with the pitch and stays on its fourth harmonic. Change both sweeps
    // together.
    return {.Shape = Wave::Saw,
            .Pitch = {fromHertz, toHertz, 1.5f * seconds},
            .Level = level,
            .Swell = {0.04f, 1, 0.8f, 0.06f},
            .Through = {Pass::Band, {4 * fromHertz, 4 * toHertz, 1.5f * seconds}, 2},
            .Tremolo = {47, 0.4f},
            .At = at,
            .Hold = seconds};
}

Tone Rush(float hertz, float level, Wobble breath) {
    // The band and the loudness move at one rate, with the filter's depth negative and smaller.
    // The level is evened out as in `Snap`.
    return {.Shape = Wave::Noise,
            .Level = level * std::sqrt(6000 / hertz),
            .Through = {Pass::Band, {hertz}, 0.8f},
            .Vibrato = {breath.Hertz, -0.3f * breath.Depth},
            .Tremolo = breath,
            .Drone = true};
}

Tone Hum(float hertz, float brightness, float level, Wobble throb) {
    return {.Shape = Wave::Saw,
            .Pitch = {hertz},
            .Level = level,
            .Through = {Pass::Low, {brightness}, 1.2f},
            .Tremolo = throb,
            .Drive = 1,
            .Drone = true};
}

Tone Repeated(Tone tone, Repeats again) {
    // This replaces any repeats the tone already had; they do not multiply.
    tone.Again = again;
    return tone;
}

}  // namespace Content::Synth
