/*
 * Describes sounds as recipes and makes their samples only in `Render`. Copies of a clip share one
 * constant recipe and therefore its id, while an empty clip answers with zeros. `FromCurves`
 * supplies a recipe of its own that draws a sine wave from curves.
 */
#include "engine/audio/audio_clip.h"

#include <atomic>

namespace Engine {
namespace {

/// Seconds that the shortest wave takes which the sample rate can carry.
constexpr float kShortestPeriod = 2.0f / kSampleRate;

// Multiplies the vibratos together. Each starts in a trough: with a period of 0.1 and depth 1 it
// is silent at 0, full at 0.05 and silent again at 0.1. A period of 0 is skipped, as it would
// divide by zero.
float Swell(const std::vector<AudioClip::Vibrato>& vibrato, float time) {
    float level = 1;
    for (const auto& [period, depth] : vibrato) {
        if (period > 0) level *= 1 - depth * Square(std::cos(kPi * time / period));
    }
    return level;
}

}  // namespace

struct AudioClip::Recipe {
    int Id;
    std::string Name;
    int FrameCount;
    int Channels;
    Maker Make;
};

AudioClip::AudioClip(std::string name, float seconds, int channels, Maker maker) {
    // Atomic, so that clips may be made on several threads. Ids start at 1, which leaves 0 to the
    // empty clip.
    static std::atomic<int> lastId;
    const int frameCount = RoundToInt(seconds * kSampleRate);
    if (frameCount <= 0 || channels < 1 || channels > 2) {
        throw std::invalid_argument("The clip " + name + " needs a length, and one or two channels");
    }
    recipe = std::make_shared<Recipe>(Recipe{++lastId, std::move(name), frameCount, channels, std::move(maker)});
}

AudioClip AudioClip::FromCurves(std::string name, Curve volume, Curve period, std::vector<Vibrato> vibrato) {
    // A volume curve without keys gives 0 seconds, which the constructor rejects.
    const float seconds = volume.Keys.empty() ? 0 : volume.Keys.back().Time;
    const auto make = [=](std::span<float> samples) {
        float phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            samples[i] = std::sin(kTau * phase) * Clamp01(volume.Evaluate(time)) * Swell(vibrato, time);
            // The phase is added up step by step, because `time / period` would jump whenever the
            // period changes. A period of 0.01 s moves it by 1/441 a sample. The lower bound on
            // the period also prevents a division by zero.
            phase = Repeat(phase + 1 / (std::max(period.Evaluate(time), kShortestPeriod) * kSampleRate), 1);
        }
    };
    return {std::move(name), seconds, 1, make};
}

const std::string& AudioClip::Name() const {
    static const std::string kNoName;
    return recipe ? recipe->Name : kNoName;
}

float AudioClip::Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }
int AudioClip::Channels() const { return recipe ? recipe->Channels : 0; }
int AudioClip::FrameCount() const { return recipe ? recipe->FrameCount : 0; }
int AudioClip::Id() const { return recipe ? recipe->Id : 0; }

std::vector<float> AudioClip::Render() const {
    std::vector<float> samples(static_cast<std::size_t>(FrameCount()) * Channels());
    if (recipe && recipe->Make) recipe->Make(samples);
    return samples;
}

}  // namespace Engine
