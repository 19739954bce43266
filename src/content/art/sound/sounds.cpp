/*
 * Turns the effect tables into a catalogue of named clips, each sound with one or more takes. The
 * catalogue is built on the first request and kept from then on, and the lookups below read from
 * it. A clip carries a function that calls `Record` with its effect and take number, and that is
 * where synthesis, room, trimming and levelling happen.
 */
#include "content/art/sound/sounds.h"

#include <algorithm>
#include <map>

#include "content/art/sound/effects/effect.h"
#include "content/content.h"

namespace Content {
namespace {

using namespace Synth;

constexpr float kLoudestStretch = 0.2f;  ///< Seconds.
constexpr float kFadeShare = 0.15f;      ///< Of a one-shot's length.
// Take 0 stays at 1, take 1 gets 1.045, take 2 gets 0.955 and take 3 gets 1.09.
constexpr float kTakeDetune = 0.045f;
/// Peaks are rounded off up to this height; a sound with sharper ones stays quieter than its row asks.
constexpr float kHighestPeak = 1.8f;

/// The first take is in tune; the others lie above and below it in turn.
float PitchOfTake(int take) { return 1 + kTakeDetune * ((take + 1) / 2) * (take % 2 ? 1 : -1); }

// The take number seeds the chance, so a take comes out the same each time it is recorded.
// Reverberation and rumble removal both lengthen the samples, so the cut comes after them, and the
// level is measured last, on what will be heard.
Samples Record(const Effect& effect, int take) {
    Random random(take);
    const float pitch = PitchOfTake(take);
    Samples samples =
        Synthesise(effect.Layers, {.Pitch = pitch, .Colour = pitch, .LoopSeconds = effect.Seconds}, random);
    if (effect.Space.Wet > 0) MixInto(samples, Reverberation(samples, effect.Space.Seconds), 0, effect.Space.Wet);
    RemoveRumble(samples);
    if (effect.Loops) {
        FoldIntoLoop(samples, FramesIn(effect.Seconds));
    } else {
        CutWithFade(samples, FramesIn(effect.Seconds), kFadeShare * effect.Seconds);
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float wanted = FromDecibels(effect.Decibels) / Loudness(samples, kLoudestStretch);
    // The smaller gain wins: where the furthest peak is 0.5, the gain stops at 3.6 even if the
    // loudness asks for more.
    Amplify(samples, std::min(wanted, kHighestPeak / std::max(-lowest, highest)));
    return samples;
}

std::vector<AudioClip> Takes(const Effect& effect) {
    std::vector<AudioClip> takes;
    for (int take = 0; take < effect.Takes; ++take) {
        // Holds its own copy of the effect, as it runs after this loop has ended. `Record` yields
        // `FramesIn(effect.Seconds)` samples, and `out` must have room for them.
        const auto make = [effect, take](std::span<float> out) {
            std::ranges::copy(Record(effect, take), out.begin());
        };
        takes.emplace_back(take == 0 ? effect.Name : fmt::format("{} {}", effect.Name, take + 1), effect.Seconds, 1,
                           make);
    }
    return takes;
}

const auto& Catalogue() {
    static const auto catalogue = [] {
        std::map<std::string_view, std::vector<AudioClip>> sounds;
        for (const auto table : {InterfaceEffects, HeroEffects, CombatEffects, MeleeEffects, VehicleEffects,
                                 MechEffects, AmbientEffects, PickupEffects, WheelEffects, VoiceEffects}) {
            for (const Effect& effect : table()) {
                // The key views the characters of the name without copying them, so they must last
                // as long as the catalogue. A repeated name is refused here, where it would
                // otherwise lose its takes unnoticed.
                if (!sounds.emplace(effect.Name, Takes(effect)).second) {
                    throw std::logic_error(fmt::format("Two sounds are named {}", effect.Name));
                }
            }
        }
        return sounds;
    }();
    return catalogue;
}

}  // namespace

AudioClip SoundNamed(std::string_view name) { return TakesOf(name).front(); }

const std::vector<AudioClip>& TakesOf(std::string_view name) {
    const auto found = Catalogue().find(name);
    if (found == Catalogue().end()) throw std::out_of_range(fmt::format("No sound is named {}", name));
    return found->second;
}

std::vector<AudioClip> AllSounds() {
    std::vector<AudioClip> all;
    // Sorted by name, since the map is, with the takes of each sound in order.
    for (const auto& [name, takes] : Catalogue()) all.insert(all.end(), takes.begin(), takes.end());
    return all;
}

}  // namespace Content
