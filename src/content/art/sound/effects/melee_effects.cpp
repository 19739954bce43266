/*
 * Describes the sounds of close combat as plain data: each entry stacks tones into one Effect,
 * with its own length, level and number of takes. The swings are built around moving whooshes,
 * while the hits open on a thump or a snap and add debris or a ring. The entries share no state,
 * so one can be tuned without touching the others.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {

// The plasma swing spells out two tones that must be tuned together: the saw climbs from 95 to 150
// Hz and the square from 190 to 300 Hz, both in 0.3 seconds, so the square stays exactly an octave
// above throughout.
std::vector<Effect> MeleeEffects() {
    // clang-format off
    return {
        {.Name = "LightSwing", .Seconds = 0.25f, .Decibels = -27, .Takes = 3,
         .Layers = {Whoosh(1200, 4200, 0.12f), Whoosh(3600, 2200, 0.1f, 0.35f, 0.03f)}},
        {.Name = "HeavySwing", .Seconds = 0.45f, .Decibels = -23, .Takes = 3,
         .Layers = {Whoosh(180, 900, 0.3f), Whoosh(700, 380, 0.22f, 0.45f, 0.08f)}},
        {.Name = "PlasmaSwing", .Seconds = 0.55f, .Decibels = -22, .Takes = 2,
         .Layers = {{.Shape = Wave::Saw, .Pitch = {95, 150, 0.3f}, .Swell = {0.03f, 0.45f},
                     .Through = {Pass::Low, {600, 2600, 0.2f}, 2}, .Tremolo = {38, 0.5f}},
                    {.Shape = Wave::Square, .Pitch = {190, 300, 0.3f}, .Level = 0.3f, .Swell = {0.05f, 0.35f},
                     .Through = {Pass::Band, {1800, 900, 0.3f}, 3}},
                    Whoosh(900, 3000, 0.25f, 0.5f)}},
        {.Name = "BluntHit", .Seconds = 0.35f, .Decibels = -17, .Takes = 3,
         .Layers = {Thump(160, 0.16f, 1.2f), Snap(850, 0.05f), Debris(1800, 0.1f, 0.3f)}},
        {.Name = "MetalHit", .Seconds = 0.6f, .Decibels = -18, .Takes = 3,
         .Layers = {Thump(210, 0.12f), Snap(2200, 0.03f, 0.8f), Clang(740, 0.4f, 0.5f), Clang(1930, 0.25f, 0.25f)}},
        {.Name = "SliceHit", .Seconds = 0.3f, .Decibels = -19, .Takes = 3,
         .Layers = {Snap(4200, 0.04f), Whoosh(5200, 2400, 0.08f, 0.5f), Thump(260, 0.07f, 0.6f),
                    Debris(2600, 0.18f, 0.5f, 0.02f)}},
        {.Name = "CleaveHit", .Seconds = 0.45f, .Decibels = -16, .Takes = 2,
         .Layers = {Snap(3000, 0.05f, 1.1f), Thump(130, 0.2f, 1.3f), Debris(1500, 0.25f, 0.6f, 0.02f),
                    Clang(1250, 0.15f, 0.15f)}},
        {.Name = "PlasmaHit", .Seconds = 0.5f, .Decibels = -18, .Takes = 2,
         .Layers = {Snap(6500, 0.06f), Debris(7000, 0.4f, 0.9f), Thump(240, 0.1f, 0.8f),
                    {.Shape = Wave::Saw, .Pitch = {420, 140, 0.3f}, .Level = 0.5f, .Swell = {0.002f, 0.3f},
                     .Through = {Pass::Low, {5000, 800, 0.3f}, 2}}}},
    };
    // clang-format on
}

}  // namespace Content::Synth
