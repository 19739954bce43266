#pragma once

#include <vector>

namespace Content::Synth {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Crackle,  ///< Ticks at random moments; the pitch says how many a second.
};

/// A frequency that glides, quickly at first, and is nearly there after `Seconds`.
struct Sweep {
    float From = 0;
    float To = 0;  ///< 0 stays at `From`.
    float Seconds = 0.1f;
};

/// Seconds, but for the sustain.
struct Envelope {
    float Attack = 0.001f;
    float Decay = 0.2f;  ///< Until all but a hundredth of the fall to `Sustain` is done.
    float Sustain = 0;   ///< Share of the level that stays while the tone is held.
    float Release = 0;   ///< Fade after the hold; 0 lets the decay ring out however short the note is.
};

enum class Pass { All, Low, Band, High };

struct Filter {
    Pass Kind = Pass::All;
    Sweep Hertz;
    float Resonance = 0.7f;
};

/// A second sine that bends the first: whole ratios sound like reeds and strings, others like bells and metal.
struct Modulator {
    float Ratio = 1;
    float Depth = 0;  ///< Waves of phase.
    float Decay = 0;  ///< Seconds; 0 keeps the depth.
};

struct Wobble {
    float Hertz = 0;
    float Depth = 0;  ///< Share of what it moves.
};

struct Repeats {
    int Count = 1;
    float Every = 0;    ///< Seconds.
    float Fade = 1;     ///< Each one's level against the one before.
    float Step = 1;     ///< Each one's pitch against the one before.
    float Scatter = 0;  ///< 0 to 1: how much chance moves time, pitch and level.
};

/// One layer of a sound: an oscillator through a filter and an envelope.
struct Tone {
    Wave Shape = Wave::Sine;
    Sweep Pitch{1};  ///< Hertz in an effect; a multiple of the note in an instrument.
    float Level = 1;
    Envelope Swell;
    Filter Through;
    Modulator Bend;
    Wobble Vibrato;
    Wobble Tremolo;
    float Drive = 0;  ///< Overdrive after the filter; 1 is warm, 5 is torn.
    float At = 0;     ///< Seconds after the sound begins.
    float Hold = 0;   ///< Seconds until the release, where no note says so.
    Repeats Again;
    bool Drone = false;  ///< Sounds evenly all through a loop, tuned so that it meets its own beginning.
};

/// The layers that make one effect or one instrument.
using Patch = std::vector<Tone>;

}  // namespace Content::Synth
