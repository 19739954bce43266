/*
 * Lists the looping backgrounds of the street, the shore, the docks and the open air. Steady
 * drones from `Rush` and `Hum` fill the length of a loop, and the local helpers place passing
 * events over them by their start time in seconds.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

Tone GullCries(float at, float hertz, int count, float level) {
    // The pitch glides from 1.3 to 0.8 times `hertz`, so 1050 starts at 1365 Hz and heads for 840.
    // The glide takes 0.9 s but the note is held for only 0.19 s, so a cry ends well before the
    // bottom. The filter does not follow `hertz`, which gives high and low gulls the same throat.
    return {.Shape = Wave::Saw,
            .Pitch = {1.3f * hertz, 0.8f * hertz, 0.9f},
            .Level = level,
            .Swell = {0.05f, 0.4f, 0.5f, 0.1f},
            .Through = {Pass::Band, {2500, 1700, 0.6f}, 2.5f},
            .Vibrato = {38, 0.02f},
            .At = at,
            .Hold = 0.19f,
            .Again = {count, 0.33f, 0.82f, 0.975f, 0.2f}};
}

Tone Chirps(float at, Sweep pitch, int count, float every, float level) {
    // The fall is tied to the spacing to keep the notes apart: at `every` 0.15 a note takes 0.012
    // + 0.09 = 0.102 s and leaves a short gap. Below 0.03 the fixed rise would use up that gap and
    // the notes would run together.
    return {.Pitch = pitch,
            .Level = level,
            .Swell = {0.012f, 0.6f * every},
            .Bend = {1, 0.03f},
            .Vibrato = {55, 0.025f},
            .At = at,
            .Again = {count, every, 0.93f, 0.99f, 0.25f}};
}

/// A wave that builds, breaks and runs out; or, lower down, a car that passes a street away.
Tone Swell(float at, Sweep hertz, float rise, float fall, float level) {
    // Noise has no note of its own, so `hertz` moves the filter instead. Its sweep keeps its own
    // time, apart from `rise` and `fall`.
    return {.Shape = Wave::Noise, .Level = level, .Swell = {rise, fall}, .Through = {Pass::Low, hertz}, .At = at};
}

Tone DistantHorn(float at, float hertz, float seconds, float level) {
    // Rise and release grow with the length, so a 0.4 s toot starts in 0.06 s and a 2.2 s ship's
    // horn in 0.33 s. The filter sits at three times the note and dulls the higher overtones, as
    // distance does.
    return {.Shape = Wave::Saw,
            .Pitch = {hertz},
            .Level = level,
            .Swell = {0.15f * seconds, 1, 0.9f, 0.4f * seconds},
            .Through = {Pass::Low, {3 * hertz}},
            .At = at,
            .Hold = seconds};
}

}  // namespace

// Events overlap on purpose. In "Surf" the first wave lasts 2.2 + 6 = 8.2 s and the next starts at
// 5.8, so the shore does not fall silent between them. The two horns of "Docks" share start and
// length and sound as one chord, so move them together.
std::vector<Effect> AmbientEffects() {
    // clang-format off
    return {
        {.Name = "CityHum", .Seconds = 19, .Decibels = -25, .Loops = true, .Space = {0.6f, 1.8f},
         .Layers = {Rush(110, 1, {0.1f, 0.25f}), Rush(420, 0.45f, {0.16f, 0.35f}), Rush(1600, 0.1f, {0.21f, 0.4f}),
                    Hum(50, 180, 0.04f), Swell(1, {1500, 350, 9}, 2, 4, 1.1f), Swell(8, {1100, 300, 9}, 2.5f, 4, 1.2f),
                    Swell(14, {1800, 400, 8}, 1.6f, 3.5f, 0.9f), DistantHorn(5.5f, 410, 0.4f, 0.07f),
                    Repeated(DistantHorn(12.4f, 340, 0.16f, 0.06f), {2, 0.28f})}},
        {.Name = "Surf", .Seconds = 17, .Decibels = -22, .Loops = true,
         .Layers = {Rush(180, 0.3f, {0.18f, 0.4f}), Rush(1500, 0.08f), Swell(0, {300, 2600, 6}, 2.2f, 6, 1),
                    Swell(5.8f, {260, 2000, 7}, 2.6f, 6, 0.9f), Swell(11.6f, {340, 3200, 5}, 1.9f, 6.5f, 1),
                    Repeated(Whoosh(3000, 6000, 4, 0.05f, 2), {3, 5.7f})}},
        {.Name = "Gulls", .Seconds = 15, .Decibels = -25, .Loops = true, .Space = {0.4f, 1.5f},
         .Layers = {GullCries(0.6f, 1050, 4, 1), GullCries(4.2f, 1250, 2, 0.45f), GullCries(7.5f, 930, 6, 0.8f),
                    GullCries(8.4f, 1180, 3, 0.4f), GullCries(12.3f, 1100, 1, 0.7f), Rush(700, 0.04f, {0.13f, 0.6f})}},
        {.Name = "Docks", .Seconds = 23, .Decibels = -25, .Loops = true, .Space = {0.5f, 2.2f},
         .Layers = {Hum(41, 160, 0.12f, {0.3f, 0.3f}), Rush(260, 0.3f, {0.43f, 0.6f}),
                    Repeated(Whoosh(900, 350, 0.8f, 0.22f), {16, 1.42f, 1, 1, 1}), DistantHorn(3, 98, 2.2f, 0.22f),
                    DistantHorn(3, 147, 2.2f, 0.1f), Repeated(Clang(175, 0.8f, 0.14f, 10.5f), {2, 0.45f, 0.6f}),
                    Servo(110, 150, 2.5f, 0.05f, 13), Repeated(Chime(587, 1.8f, 0.06f, 18), {3, 1.2f, 0.8f, 1, 0.05f})}},
        {.Name = "Birds", .Seconds = 16, .Decibels = -27, .Loops = true, .Space = {0.3f, 1.1f},
         .Layers = {Chirps(0.3f, {4300, 2700, 0.14f}, 5, 0.15f, 0.7f), Chirps(2.1f, {2300, 3500, 0.3f}, 2, 0.36f, 0.6f),
                    Chirps(3.9f, {5000, 3900, 0.06f}, 14, 0.06f, 0.4f), Chirps(6.2f, {2900, 2200, 0.5f}, 3, 0.42f, 0.5f),
                    Chirps(8.1f, {4100, 2600, 0.14f}, 7, 0.14f, 0.55f), Chirps(10.4f, {2400, 3700, 0.3f}, 3, 0.33f, 0.7f),
                    Chirps(11.2f, {5200, 4100, 0.06f}, 10, 0.06f, 0.25f), Chirps(13.6f, {3300, 4600, 0.1f}, 4, 0.19f, 0.5f),
                    Rush(2800, 0.05f, {0.19f, 0.7f}), Rush(400, 0.06f, {0.12f, 0.6f})}},
        {.Name = "Wind", .Seconds = 13, .Decibels = -27, .Loops = true,
         .Layers = {Rush(240, 1, {0.15f, 0.6f}), Rush(800, 0.4f, {0.23f, 0.8f}),
                    {.Shape = Wave::Noise, .Level = 2.5f, .Through = {Pass::Band, {640}, 14}, .Vibrato = {0.15f, -0.2f},
                     .Tremolo = {0.15f, 0.9f}, .Drone = true}}},
    };
    // clang-format on
}

}  // namespace Content::Synth
