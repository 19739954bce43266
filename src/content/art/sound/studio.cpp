/*
 * Finishes synthesised sounds: it adds reverberation and echo, strips rumble, cuts to length,
 * measures loudness and sets the level. A one-pole filter, `Smoother`, is behind the tone of the
 * echoes, the rumble removal and the loudness measure. Reverberation, echo and rumble removal
 * leave a longer buffer for their tails, so a cut or a fold belongs after them. `Amplify` belongs
 * last, because mixing anything in afterwards could pass the ceiling again.
 */
#include "content/art/sound/studio.h"

#include "engine/audio/audio_clip.h"

namespace Content::Synth {
namespace {

using namespace Engine;

/// Far below hearing, and far above the denormal numbers on which a dying feedback would crawl.
constexpr float kNoiseFloor = 1e-12f;

// Moves its state a fixed share of the way towards each input. The state carries over from sample
// to sample, so each signal needs its own instance, fed in order.
class Smoother {
public:
    explicit Smoother(float hertz) : share(1 - std::exp(-kTau * hertz / kSampleRate)) {}

    float Low(float input) { return state += share * (input + kNoiseFloor - state); }
    // Calls `Low` and so advances the state; use one of the two for a given sample, not both.
    float High(float input) { return input - Low(input); }

private:
    float share;
    float state = 0;
};

/// Adds the echoes of a sound that bounces between two walls `delay` frames apart.
void AddBounces(Samples& wet, const Samples& dry, int delay, float seconds) {
    constexpr float kWallHertz = 4500, kDiedAway = 0.001f;
    // Chosen so that the echoes are down to a thousandth after `seconds`. With a delay of a tenth
    // of that time, each bounce keeps 0.001^0.1, about 0.5.
    const float feedback = std::pow(kDiedAway, delay / (seconds * kSampleRate));
    // Echoes at 1, f, f² and so on carry a total power of 1 / (1 - f²). This root cancels it, so
    // that a long tail is not louder than a short one.
    const float level = std::sqrt(1 - Square(feedback));
    Smoother wall(kWallHertz);
    Samples line(delay);
    // The line holds exactly one delay, so each pass reads what the pass before it wrote, and
    // every slot must be read before it is overwritten.
    for (std::size_t start = 0; start < wet.size(); start += delay) {
        const std::size_t count = std::min<std::size_t>(delay, wet.size() - start);
        for (std::size_t i = 0; i < count; ++i) {
            wet[start + i] += line[i] * level;
            line[i] = dry[start + i] + feedback * wall.Low(line[i]);
        }
    }
}

/// Smears each echo into many without colouring it.
void Diffuse(Samples& samples, int delay) {
    // An all-pass: an impulse of 1 leaves as -0.6 at once, 0.64 one delay later, then 0.384, while
    // the balance of frequencies stays as it was.
    constexpr float kFeedback = 0.6f;
    Samples line(delay);
    int at = 0;
    for (float& sample : samples) {
        const float delayed = line[at];
        line[at] = sample + kFeedback * delayed + kNoiseFloor;
        sample = delayed - kFeedback * line[at];
        if (++at == delay) at = 0;
    }
}

}  // namespace

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

Samples Reverberation(const Samples& dry, float seconds, int side) {
    // Frames; primes, so that the echoes never line up into a pitch.
    constexpr int kBounces[] = {1031, 1223, 1399, 1607, 1811};
    constexpr int kDiffusers[] = {139, 347, 577};
    constexpr int kSideSpread = 42;
    constexpr float kLowestHertz = 200;

    Samples input = dry;
    // Silence after the sound gives the echoes time to die away.
    input.resize(dry.size() + FramesIn(seconds));
    Smoother bass(kLowestHertz);
    // The five bounce lines are unrelated, so their powers add; 1/√5, about 0.45, keeps their sum
    // near the power of one.
    const float share = 1 / std::sqrt(static_cast<float>(std::size(kBounces)));
    for (float& sample : input) sample = bass.High(sample) * share;

    Samples wet(input.size());
    for (const int delay : kBounces) AddBounces(wet, input, delay + side * kSideSpread, seconds);
    for (const int delay : kDiffusers) Diffuse(wet, delay + side * kSideSpread);
    return wet;
}

void AddEcho(Samples& samples, float seconds, float feedback) {
    constexpr int kEchoesHeard = 6;
    constexpr float kEchoHertz = 2800;
    const std::size_t delay = FramesIn(seconds);
    samples.resize(samples.size() + delay * kEchoesHeard);
    Smoother tape(kEchoHertz);
    // Reads samples that already hold earlier echoes, which is what makes the next one, so it must
    // run forwards. At a feedback of 0.5 the echoes come at 0.5, 0.25, 0.125 and so on, before the
    // filter dulls them.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += feedback * tape.Low(samples[i - delay]);
}

void RemoveRumble(Samples& samples) {
    constexpr float kLowestHertz = 22, kSettleSeconds = 0.05f;
    // The filter is still returning to zero when the sound stops; the extra frames let it get
    // there instead of ending on a step.
    samples.resize(samples.size() + FramesIn(kSettleSeconds));
    Smoother rumble(kLowestHertz);
    for (float& sample : samples) sample = rumble.High(sample);
}

void FoldIntoLoop(Samples& samples, int frameCount) {
    // With a loop of 1000 frames, frame 2300 is added to frame 300. The target lies before the
    // loop's end and the source beyond it, so no sum is read again.
    for (std::size_t i = frameCount; i < samples.size(); ++i) samples[i % frameCount] += samples[i];
    samples.resize(frameCount);
}

void CutWithFade(Samples& samples, int frameCount, float fadeSeconds) {
    samples.resize(frameCount);
    const int fadeFrames = std::min(FramesIn(fadeSeconds), frameCount);
    // Counts back from the last frame, which is multiplied by zero. A fade longer than the sound
    // is limited to its whole length.
    for (int left = 0; left < fadeFrames; ++left) {
        samples[frameCount - 1 - left] *= SmoothStep(0, 1, static_cast<float>(left) / fadeFrames);
    }
}

float Loudness(std::span<const float> samples, float seconds) {
    constexpr float kBassHertz = 110;
    constexpr std::size_t kSlicesInStretch = 8;
    const std::size_t sliceFrames = FramesIn(seconds / kSlicesInStretch);
    Smoother bass(kBassHertz);
    std::array<float, kSlicesInStretch> energies{};
    float loudest = 0;
    for (std::size_t slice = 0; slice * sliceFrames < samples.size(); ++slice) {
        const auto rest = samples.subspan(slice * sliceFrames);
        float energy = 0;
        for (const float sample : rest.first(std::min(sliceFrames, rest.size()))) energy += Square(bass.High(sample));
        // Overwrites the slice from eight slices ago, so the sum covers the latest stretch and
        // moves on by an eighth of it at a time.
        energies[slice % kSlicesInStretch] = energy;
        loudest = std::max(loudest, std::accumulate(energies.begin(), energies.end(), 0.0f));
    }
    // Divides by the whole stretch even if the sound is shorter, so a brief click measures quieter
    // than a steady sound of the same height.
    return std::sqrt(loudest / (sliceFrames * kSlicesInStretch));
}

void Amplify(std::span<float> samples, float gain) {
    // Below the knee samples are only scaled. Above it the curve starts at the same slope and
    // approaches the ceiling: 1.0 becomes about 0.74 and 1.8 about 0.82.
    constexpr float kKnee = 0.55f, kHeadroom = kCeiling - kKnee;
    for (float& sample : samples) {
        sample *= gain;
        const float over = std::abs(sample) - kKnee;
        if (over > 0) sample = std::copysign(kKnee + kHeadroom * over / (over + kHeadroom), sample);
    }
}

}  // namespace Content::Synth
