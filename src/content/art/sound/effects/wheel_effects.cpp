#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

// A fairground stall: bright bells in D over a crowd that cheers or groans.
constexpr float kA4 = 440, kD5 = 587.3f, kFSharp5 = 740, kA5 = 880, kD6 = 1174.7f, kFSharp6 = 1480, kA6 = 1760,
                kD7 = 2349.3f;

/// Many voices on one vowel, each a little off the others, moving from one pitch to another.
std::vector<Tone> Crowd(float fromHertz, float toHertz, float seconds, float hold, float level) {
    std::vector<Tone> voices;
    constexpr float kSpread[] = {0.94f, 0.98f, 1.0f, 1.03f, 1.07f, 1.12f};
    for (int i = 0; i < std::ssize(kSpread); ++i) {
        const float detune = kSpread[i];
        voices.push_back({.Shape = Wave::Saw,
                          .Pitch = {fromHertz * detune, toHertz * detune, seconds},
                          .Level = level * 0.3f,
                          .Swell = {0.12f, 0.5f, 0.7f, 0.5f},
                          .Through = {Pass::Band, {900 * detune, 650 * detune, seconds}, 1.6f},
                          .Vibrato = {4.5f + 0.4f * static_cast<float>(i), 0.012f},
                          .At = 0.015f * static_cast<float>(i),
                          .Hold = hold});
    }
    voices.push_back({.Shape = Wave::Noise,
                      .Level = level * 0.35f,
                      .Swell = {0.15f, 0.6f, 0.6f, 0.6f},
                      .Through = {Pass::Band, {1400, 800, seconds}, 0.9f},
                      .Hold = hold});
    return voices;
}

/// A rubber toy squeezed: a nasal square that rises and falls.
Tone Quack(float at) {
    return {.Shape = Wave::Square,
            .Pitch = {520, 380, 0.16f},
            .Swell = {0.01f, 0.12f, 0.5f, 0.05f},
            .Through = {Pass::Band, {1600, 1100, 0.12f}, 3},
            .Vibrato = {28, 0.03f},
            .At = at,
            .Hold = 0.11f};
}

Patch Joined(std::initializer_list<std::vector<Tone>> parts) {
    Patch patch;
    for (const auto& part : parts) patch.insert(patch.end(), part.begin(), part.end());
    return patch;
}

}  // namespace

std::vector<Effect> WheelEffects() {
    // clang-format off
    return {
        // A peg flicks the leather pointer.
        {.Name = "WheelTick", .Seconds = 0.07f, .Decibels = -25, .Takes = 3,
         .Layers = {Snap(3600, 0.006f, 0.8f), Clang(2300, 0.018f, 0.5f), Thump(900, 0.015f, 0.4f)}},
        // Coins poured into a tray, for as long as the balance counts up.
        {.Name = "CoinsCounting", .Seconds = 1.6f, .Decibels = -22, .Space = {0.1f, 0.3f},
         .Layers = {Repeated(Chime(kA6, 0.06f, 0.6f), {22, 0.068f, 0.99f, 1.004f, 0.4f}),
                    Repeated(Clang(3900, 0.03f, 0.35f, 0.03f), {22, 0.068f, 0.99f, 1, 0.6f}),
                    Repeated(Chime(kD7, 0.05f, 0.25f, 0.035f), {11, 0.136f, 0.98f, 1, 0.5f})}},
        // The toy of the booby prize.
        {.Name = "Duck", .Seconds = 0.6f, .Decibels = -19, .Space = {0.1f, 0.3f},
         .Layers = {Quack(0), Quack(0.24f)}},
        // The onlookers groan.
        {.Name = "CrowdLoss", .Seconds = 1.8f, .Decibels = -21, .Space = {0.3f, 1},
         .Layers = Crowd(260, 175, 1.2f, 0.9f, 1)},
        // Another go: the wheel whirrs up and a bell rings out.
        {.Name = "WheelSpin", .Seconds = 1.1f, .Decibels = -19, .Space = {0.25f, 0.8f},
         .Layers = {Whoosh(400, 4200, 0.6f, 0.6f), Repeated(Snap(3000, 0.01f, 0.4f), {10, 0.05f, 1.05f, 1.02f, 0.2f}),
                    Chime(kD6, 0.5f, 0.9f, 0.5f), Chime(kA6, 0.6f, 0.7f, 0.55f)}},
        // A pan rung like a gong.
        {.Name = "FryingPan", .Seconds = 1.4f, .Decibels = -18, .Space = {0.2f, 0.6f},
         .Layers = {Clang(410, 1.1f), Clang(1090, 0.6f, 0.6f), Clang(2250, 0.25f, 0.35f), Thump(160, 0.12f, 0.8f),
                    Snap(2500, 0.02f, 0.5f)}},
        // Every bell of the stall, and a shower of coins.
        {.Name = "Jackpot", .Seconds = 2.6f, .Decibels = -15, .Space = {0.35f, 1.4f},
         .Layers = {Chime(kD5, 0.6f), Chime(kFSharp5, 0.6f, 1, 0.1f), Chime(kA5, 0.6f, 1, 0.2f),
                    Chime(kD6, 1.6f, 1, 0.3f), Chime(kFSharp6, 1.6f, 0.7f, 0.3f), Chime(kA6, 1.6f, 0.5f, 0.3f),
                    Repeated(Chime(kD7, 0.08f, 0.35f, 0.35f), {24, 0.07f, 0.96f, 1.003f, 0.6f}),
                    Repeated(Clang(4200, 0.03f, 0.25f, 0.35f), {24, 0.07f, 0.96f, 1, 0.7f}),
                    Thump(140, 0.4f, 1.2f, 0.3f)}},
        // A handful of coins.
        {.Name = "CoinPick", .Seconds = 0.6f, .Decibels = -19, .Space = {0.15f, 0.4f},
         .Layers = {Chime(kA5, 0.15f, 0.8f), Chime(kD6, 0.2f, 0.9f, 0.06f), Chime(kA6, 0.35f, 0.8f, 0.12f),
                    Repeated(Clang(3600, 0.04f, 0.3f, 0.05f), {4, 0.05f, 0.8f, 1.05f, 0.4f})}},
        // The onlookers cheer and clap.
        {.Name = "CrowdWin", .Seconds = 2.4f, .Decibels = -19, .Space = {0.3f, 1},
         .Layers = Joined({Crowd(300, 420, 0.5f, 1.4f, 1),
                           {Repeated(Snap(1800, 0.015f, 0.5f, 0.2f), {34, 0.055f, 0.985f, 1, 1})},
                           {Repeated(Snap(2600, 0.012f, 0.4f, 0.23f), {30, 0.06f, 0.98f, 1, 1})}})},
        // Paper streamers burst from their tube.
        {.Name = "WheelConfetti", .Seconds = 0.8f, .Decibels = -22, .Space = {0.15f, 0.4f},
         .Layers = {Snap(1600, 0.04f), Thump(220, 0.06f, 0.7f), Debris(5000, 0.5f, 0.4f, 0.03f),
                    Whoosh(3000, 800, 0.4f, 0.3f, 0.02f), Chime(kA4 * 4, 0.2f, 0.2f, 0.05f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
