/*
 * Renders a patch into samples, one tone after another, into a shared track. Each repeat of a tone
 * runs an oscillator through a filter, an optional overdrive and an envelope. Pitch, filter and
 * level are worked out per block of frames, and the level is ramped between blocks. One `Random`
 * serves the scatter, noise and crackle of all tones, so reordering tones or draws changes what
 * follows. Drones are tuned to the loop first and overhang its end, which the caller has to fold
 * back.
 */
#include "content/art/sound/synthesiser.h"

#include "engine/audio/audio_clip.h"

namespace Content::Synth {
namespace {

using namespace Engine;

constexpr float kFrameSeconds = 1.0f / kSampleRate;
/// Sweeps, wobbles and envelopes are worked out once for this many frames.
constexpr int kBlockFrames = 16;
/// exp(-kFall) is a hundredth.
constexpr float kFall = 4.6f;
/// A decay is followed this many times its nominal length, which takes it below a thousandth.
constexpr float kRingOut = 1.6f;
/// Seconds in which the end of a drone lies over its beginning.
constexpr float kDroneOverlap = 0.25f;
// Stays under half the sample rate, where pitches would fold back and the tangent in
// `SweptFilter::Tune` would run to infinity; here it is about 6.3.
constexpr float kHighestHertz = 0.45f * kSampleRate;

// Rounds down, not towards zero, so that negative phases wrap too: -0.25 gives 0.75.
float Fraction(float waves) { return waves - static_cast<float>(FloorToInt(waves)); }

/// Two parabolas, corrected to within a thousandth of a sine at a fraction of its cost.
float SineOf(float waves) {
    // A quarter wave gives x = 0.5 and a parabola of 1, the crest; an eighth gives 0.75, which the
    // next step corrects to 0.708.
    const float x = 1 - 2 * Fraction(waves);
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float Fallen(float time, float seconds) { return std::exp(-kFall * time / seconds); }

// Glides by ratio, so equal musical intervals take equal shares of the fall. From 400 to 100 over
// one second, it is at about 115 after half a second and 101 at the end.
float ValueAt(const Sweep& sweep, float time) {
    return sweep.To > 0 ? sweep.To * std::pow(sweep.From / sweep.To, Fallen(time, sweep.Seconds)) : sweep.From;
}

bool IsPitched(Wave shape) { return shape != Wave::Noise && shape != Wave::Crackle; }

// Counts phase in waves, from 0 to 1. `Tune` sets the step and `Next` yields one sample. It keeps
// a reference to `random`, which must outlive it.
class Oscillator {
public:
    Oscillator(const Tone& tone, Random& random) : shape(tone.Shape), ratio(tone.Bend.Ratio), random(random) {}

    void Tune(float hertz, float bendDepth) {
        step = std::min(hertz, kHighestHertz) * kFrameSeconds;
        depth = bendDepth;
    }

    float Next() {
        auto at = static_cast<float>(phase);
        if (depth > 0) at = Fraction(at + depth * SineOf(static_cast<float>(bendPhase)));
        Advance(phase, step);
        Advance(bendPhase, step * ratio);
        switch (shape) {
            case Wave::Sine: return SineOf(at);
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(at + 0.25f) - 0.5f);
            case Wave::Saw: return Saw(Fraction(at + 0.5f));
            // Two saws half a wave apart: at 0.1 they give 0.2 + 0.8 = 1, at 0.6 they give -0.8 -
            // 0.2 = -1. The half-wave offset also makes the shape start at zero.
            case Wave::Square: return Saw(Fraction(at + 0.5f)) - Saw(at);
            case Wave::Noise: return random.Range(-1.0f, 1.0f);
            // The step is the pitch over the sample rate, so as a chance per frame it averages
            // that many ticks a second.
            case Wave::Crackle: return random.Chance(step) ? random.Range(-kTickLevel, kTickLevel) : 0;
        }
        return 0;
    }

private:
    /// A tick lasts one frame, so it needs more height than a wave to be heard beside one.
    static constexpr float kTickLevel = 8;

    static void Advance(double& waves, float by) {
        waves += by;
        // Dropping whole waves keeps the number small, so precision does not fade in a long sound.
        waves -= static_cast<int>(waves);
    }

    /// The drop is rounded over two frames; a sheer one would alias.
    float Saw(float at) const {
        const float ramp = 2 * at - 1;
        // Both corrections bring the ramp to 0 at the wrap, so its two sides meet. At a step of 0
        // neither branch is taken, and nothing is divided by it.
        if (at < step) return ramp + Square(1 - at / step);
        if (at > 1 - step) return ramp - Square(1 - (1 - at) / step);
        return ramp;
    }

    Wave shape;
    float ratio;
    Random& random;
    double phase = 0;
    double bendPhase = 0;
    float step = 0;
    float depth = 0;
};

/// A state-variable filter, which stays stable however fast it is swept.
class SweptFilter {
public:
    explicit SweptFilter(const Filter& filter) : kind(filter.Kind), damping(1 / filter.Resonance) {}

    void Tune(float hertz) {
        if (kind == Pass::All) return;
        slope = std::tan(kPi * std::min(hertz, kHighestHertz) * kFrameSeconds);
        // Band and low depend on each other within the same frame; this factor solves for both at
        // once, without a frame of delay in the loop.
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Next(float input) {
        if (kind == Pass::All) return input;
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (kind == Pass::Low) return low;
        // Scaling the band by the damping holds its peak at the input's level whatever the
        // resonance.
        return kind == Pass::Band ? damping * band : input - damping * band - low;
    }

private:
    Pass kind;
    float damping;
    float slope = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

// Stays within -1 and 1 however hard it is pushed: 0.5 at a drive of 5 becomes 3 / √10, about
// 0.95.
float Overdriven(float sample, float drive) {
    const float pushed = sample * (1 + drive);
    return pushed / std::sqrt(1 + pushed * pushed);
}

// The samples end here, so each case must outlast its envelope. A hold of 0.5 with a release of
// 0.3 lasts 0.98 seconds; without a release the hold plays no part.
float LengthOf(const Tone& tone) {
    if (tone.Drone) return tone.Hold + kDroneOverlap;
    if (tone.Swell.Release > 0) return tone.Hold + tone.Swell.Release * kRingOut;
    return tone.Swell.Attack + tone.Swell.Decay * kRingOut;
}

float SwellAt(const Tone& tone, float time) {
    // In a loop of 2 seconds the tone lasts 2.25. The ramp is 0.4 at 0.1 seconds and 0.6 at 2.1,
    // which folds onto the same moment, so the two add up to 1.
    if (tone.Drone) {
        // Where the ends overlap, a pitched drone adds to its like by level and noise adds by power.
        const float ramp = Clamp01(std::min(time, LengthOf(tone) - time) / kDroneOverlap);
        return IsPitched(tone.Shape) ? ramp : std::sqrt(ramp);
    }
    const Envelope& swell = tone.Swell;
    const float held =
        time < swell.Attack ? time / swell.Attack : Lerp(swell.Sustain, 1, Fallen(time - swell.Attack, swell.Decay));
    // The release scales whatever level the attack or decay has reached, so a note let go early
    // fades from there without a jump.
    return swell.Release > 0 && time > tone.Hold ? held * Fallen(time - tone.Hold, swell.Release) : held;
}

float LevelAt(const Tone& tone, float time) {
    const float trough = 0.5f + 0.5f * SineOf(tone.Tremolo.Hertz * time);
    // The tremolo takes level away and adds none: a depth of 0.4 swings between the full swell and
    // 0.6 of it.
    return SwellAt(tone, time) * (1 - tone.Tremolo.Depth * trough);
}

Samples Sound(const Tone& tone, float pitch, float colour, Random& random) {
    Oscillator oscillator(tone, random);
    SweptFilter filter(tone.Through);
    // Always rounds up to whole blocks, 100 frames to 112, so that the last block fits.
    Samples samples(static_cast<std::size_t>(FramesIn(LengthOf(tone)) / kBlockFrames + 1) * kBlockFrames);
    float level = 0;
    for (std::size_t block = 0; block < samples.size(); block += kBlockFrames) {
        const float time = block * kFrameSeconds;
        const float vibrato = 1 + tone.Vibrato.Depth * SineOf(tone.Vibrato.Hertz * time);
        const float bend = tone.Bend.Depth * (tone.Bend.Decay > 0 ? Fallen(time, tone.Bend.Decay) : 1);
        oscillator.Tune(ValueAt(tone.Pitch, time) * pitch * vibrato, bend);
        // Noise has no pitch to waver, so its vibrato moves the filter.
        filter.Tune(ValueAt(tone.Through.Hertz, time) * colour * (IsPitched(tone.Shape) ? 1 : vibrato));

        // Aims for the level at the block's end, starting from where the last block stopped. As
        // the first starts from 0, even an instant attack rises over 16 frames instead of
        // clicking.
        const float rise = (LevelAt(tone, time + kBlockFrames * kFrameSeconds) - level) / kBlockFrames;
        for (float& sample : std::span(samples).subspan(block, kBlockFrames)) {
            const float filtered = filter.Next(oscillator.Next());
            sample = level * (tone.Drive > 0 ? Overdriven(filtered, tone.Drive) : filtered);
            level += rise;
        }
    }
    return samples;
}

/// Gives the tone a whole number of waves and wobbles in the loop.
Tone FittedToLoop(Tone tone, const Stroke& stroke) {
    // In a loop of 2 seconds, 440.3 hertz makes 880.6 waves; rounded to 881, that is 440.5 hertz.
    const auto fit = [&](float hertz) { return Round(hertz * stroke.LoopSeconds) / stroke.LoopSeconds; };
    tone.Hold = stroke.LoopSeconds;
    // Fits the pitch as it will sound, then divides by the stroke's pitch because `Sound`
    // multiplies by it again. The new sweep has no `To`, so a drone does not glide.
    tone.Pitch = {fit(tone.Pitch.From * stroke.Pitch) / stroke.Pitch};
    tone.Vibrato.Hertz = fit(tone.Vibrato.Hertz);
    tone.Tremolo.Hertz = fit(tone.Tremolo.Hertz);
    return tone;
}

void AddWithRepeats(Samples& track, const Tone& tone, const Stroke& stroke, Random& random) {
    constexpr float kTimeScatter = 0.5f, kPitchScatter = 0.15f, kLevelScatter = 0.6f;
    const Repeats& again = tone.Again;
    float level = tone.Level;
    float step = 1;
    for (int i = 0; i < again.Count; ++i, level *= again.Fade, step *= again.Step) {
        // A share of the spacing between repeats: at full scatter and 0.1 seconds apart, a draw of
        // 0.8 makes this one 0.04 seconds late.
        const float late = again.Scatter * kTimeScatter * random.Value();
        const float shift = step * (1 + again.Scatter * kPitchScatter * random.Range(-1.0f, 1.0f));
        const float softer = 1 - again.Scatter * kLevelScatter * random.Value();
        MixInto(track, Sound(tone, stroke.Pitch * shift, stroke.Colour * shift, random),
                FramesIn(tone.At + again.Every * (i + late)), level * softer);
    }
}

}  // namespace

Samples Synthesise(const Patch& patch, const Stroke& stroke, Random& random) {
    Samples track;
    // Works on a copy of each tone, so that the hold and loop tuning of this stroke do not stay in
    // the patch.
    for (Tone tone : patch) {
        if (tone.Hold == 0) tone.Hold = stroke.Hold;
        AddWithRepeats(track, tone.Drone ? FittedToLoop(tone, stroke) : tone, stroke, random);
    }
    return track;
}

int FramesIn(float seconds) { return RoundToInt(seconds * kSampleRate); }

void MixInto(Samples& track, const Samples& sound, int frame, float level) {
    track.resize(std::max(track.size(), frame + sound.size()));
    // Taken after the resize, which may move the samples. The frame must not be negative.
    float* target = track.data() + frame;
    for (const float sample : sound) *target++ += sample * level;
}

}  // namespace Content::Synth
