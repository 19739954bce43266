/*
 * Lists the sounds of menus, rewards, the telephone and the end of a mission. The jingles are
 * short scores written as layers: `Horn` plays the brass, `Chime` the bells, and each note has its
 * own start time. Good news uses F sharp, the major third over D, while the sad endings use F and
 * B flat, which turn the key to minor.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

// The jingles are in D, the key of the main theme, over which they are mostly heard.
constexpr float kD3 = 146.8f, kA3 = 220, kBFlat3 = 233.1f, kD4 = 293.7f, kE4 = 329.6f, kF4 = 349.2f, kFSharp4 = 370,
                kG4 = 392, kA4 = 440, kD5 = 587.3f, kFSharp5 = 740, kA5 = 880, kD6 = 1174.7f, kE6 = 1318.5f,
                kFSharp6 = 1480, kA6 = 1760;

Tone Horn(float hertz, float at, float hold, float level = 1) {
    // Each note slides up from 3% below, as a brass player does: D4 starts near 285 Hz and reaches
    // 293.7 after 0.06 s. The filter closes from seven to three times the note over 0.8 s, so
    // short notes stay bright and held ones mellow. Note the order of arguments: `at` and `hold`
    // come before `level`, unlike in the shared layers.
    return {.Shape = Wave::Saw,
            .Pitch = {0.97f * hertz, hertz, 0.06f},
            .Level = level,
            .Swell = {0.02f, 0.6f, 0.6f, 0.25f},
            .Through = {Pass::Low, {7 * hertz, 3 * hertz, 0.8f}, 1},
            .Vibrato = {5.5f, 0.003f},
            .At = at,
            .Hold = hold};
}

// Eight tiny bells from 3520 Hz, spaced 0.06 s apart, so the last starts about 0.42 s after `at`.
Tone Sparkle(float at) { return Repeated(Chime(2 * kA6, 0.2f, 0.15f, at), {8, 0.06f, 0.8f, 1.03f, 1}); }

}  // namespace

std::vector<Effect> InterfaceEffects() {
    // clang-format off
    return {
        {.Name = "Click", .Seconds = 0.1f, .Decibels = -26,
         .Layers = {Snap(3200, 0.012f, 0.5f), Chime(kD6, 0.05f, 0.6f), Thump(420, 0.04f, 0.6f)}},
        {.Name = "PanelOpen", .Seconds = 0.4f, .Decibels = -25, .Space = {0.15f, 0.4f},
         .Layers = {Whoosh(500, 3500, 0.18f, 0.4f), Chime(kA5, 0.12f, 0.4f, 0.02f), Chime(kD6, 0.2f, 0.4f, 0.08f)}},
        {.Name = "Fail", .Seconds = 0.45f, .Decibels = -19,
         .Layers = {Repeated({.Shape = Wave::Square, .Pitch = {185, 165, 0.2f}, .Swell = {0.005f, 0.3f, 0.6f, 0.05f},
                              .Through = {Pass::Low, {1600, 600, 0.15f}, 2}, .Hold = 0.11f}, {2, 0.16f, 1, 0.8f}),
                    Repeated(Thump(200, 0.08f), {2, 0.16f})}},
        {.Name = "GetCollectionItem", .Seconds = 1.1f, .Decibels = -18, .Space = {0.3f, 1},
         .Layers = {Chime(kA5, 0.3f), Chime(kD6, 0.3f, 1, 0.07f), Chime(kE6, 0.3f, 1, 0.14f),
                    Chime(kA6, 0.8f, 1, 0.21f), Sparkle(0.25f), Whoosh(2000, 8000, 0.4f, 0.1f)}},
        {.Name = "GetAchievment", .Seconds = 2, .Decibels = -16, .Space = {0.35f, 1.4f},
         .Layers = {Chime(kD5, 0.5f), Chime(kFSharp5, 0.5f, 1, 0.1f), Chime(kA5, 0.5f, 1, 0.2f),
                    Chime(kD6, 1.4f, 1, 0.3f), Chime(kFSharp6, 1.4f, 0.6f, 0.3f), Horn(kD4, 0.3f, 0.7f, 0.4f),
                    Horn(kA4, 0.3f, 0.7f, 0.4f), Thump(160, 0.3f, 0.8f, 0.3f), Sparkle(0.4f)}},
        {.Name = "Win", .Seconds = 2.8f, .Decibels = -15, .Space = {0.3f, 1.5f},
         .Layers = {Horn(kA3, 0, 0.1f), Horn(kD4, 0.14f, 0.1f), Horn(kE4, 0.28f, 0.1f), Horn(kA4, 0.42f, 0.24f),
                    Horn(kG4, 0.7f, 0.1f), Horn(kD5, 0.84f, 1, 0.8f), Horn(kA4, 0.84f, 1, 0.5f),
                    Horn(kFSharp4, 0.84f, 1, 0.5f), Horn(kD3, 0.84f, 1, 0.7f), Thump(170, 0.25f, 1, 0.42f),
                    Thump(150, 0.6f, 1.4f, 0.84f), Snap(8000, 1.5f, 0.4f, 0.84f), Sparkle(0.95f)}},
        {.Name = "Lose", .Seconds = 2.8f, .Decibels = -17, .Space = {0.35f, 1.6f},
         .Layers = {Horn(kA4, 0, 0.3f), Horn(kF4, 0.36f, 0.3f), Horn(kE4, 0.72f, 0.3f), Horn(kBFlat3, 0, 0.66f, 0.5f),
                    Horn(kA3, 0.72f, 1.2f, 0.5f), Horn(kD4, 1.08f, 0.9f), Horn(kD3, 1.08f, 0.9f, 0.7f),
                    Thump(120, 0.9f, 1.4f, 1.08f)}},
        {.Name = "PhoneRing", .Seconds = 2.2f, .Decibels = -19, .Space = {0.2f, 0.5f},
         .Layers = {Chime(kE6, 0.05f, 0.7f), Chime(kA6, 0.05f, 0.7f, 0.07f), Chime(kE6, 0.05f, 0.7f, 0.14f),
                    Chime(kA6, 0.05f, 0.7f, 0.21f), Chime(kE6, 0.05f, 0.7f, 0.28f), Chime(kA6, 0.05f, 0.7f, 0.35f),
                    Chime(kE6, 0.05f, 0.7f, 1.1f), Chime(kA6, 0.05f, 0.7f, 1.17f), Chime(kE6, 0.05f, 0.7f, 1.24f),
                    Chime(kA6, 0.05f, 0.7f, 1.31f), Chime(kE6, 0.05f, 0.7f, 1.38f), Chime(kA6, 0.05f, 0.7f, 1.45f)}},
        {.Name = "QwestFailed", .Seconds = 1.7f, .Decibels = -17, .Space = {0.3f, 1.2f},
         .Layers = {Horn(kF4, 0, 0.16f), Horn(kBFlat3, 0, 0.16f, 0.7f), Horn(kD4, 0.24f, 0.6f),
                    Horn(kA3, 0.24f, 0.6f, 0.6f), Horn(kD3, 0.24f, 0.6f, 0.7f), Thump(130, 0.7f, 1.5f, 0.24f),
                    Whoosh(2500, 300, 0.8f, 0.25f, 0.1f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
