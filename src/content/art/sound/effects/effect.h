#pragma once

#include "content/art/sound/studio.h"

namespace Content::Synth {

/// One row of a table of sounds.
struct Effect {
    const char* Name;
    float Seconds;
    float Decibels;  ///< Of its loudest fifth of a second; this column is the mix of the whole game.
    int Takes = 1;   ///< Each with other noise and a slightly other pitch.
    bool Loops = false;
    Room Space;
    Patch Layers;
};

std::vector<Effect> InterfaceEffects();
std::vector<Effect> HeroEffects();
std::vector<Effect> CombatEffects();
std::vector<Effect> MeleeEffects();
std::vector<Effect> VehicleEffects();
std::vector<Effect> MechEffects();
std::vector<Effect> AmbientEffects();
std::vector<Effect> PickupEffects();
std::vector<Effect> WheelEffects();
/// People's voices, named by speaker, kind and a letter, such as "FemaleRunOutB".
std::vector<Effect> VoiceEffects();

// The layers that many effects share. Times are seconds.

/// The body of a blow: a sine that drops from `hertz`.
Tone Thump(float hertz, float decay, float level = 1, float at = 0);
/// A burst of noise around `hertz`.
Tone Snap(float hertz, float decay, float level = 1, float at = 0);
/// Noise that closes down from bright to dull, pushed into distortion.
Tone Blast(float fromHertz, float toHertz, float decay, float level = 1, float at = 0);
/// Air that swells and passes.
Tone Whoosh(float fromHertz, float toHertz, float seconds, float level = 1, float at = 0);
/// Struck metal.
Tone Clang(float hertz, float decay, float level = 1, float at = 0);
/// Grit, splinters or drops: random ticks that thin out.
Tone Debris(float hertz, float decay, float level = 1, float at = 0);
/// A small bell.
Tone Chime(float hertz, float decay, float level = 1, float at = 0);
/// An electric motor that runs from one pitch to another.
Tone Servo(float fromHertz, float toHertz, float seconds, float level = 1, float at = 0);
/// Steady noise around `hertz` that breathes, for loops.
Tone Rush(float hertz, float level, Wobble breath = {});
/// A steady note with its overtones up to `brightness` hertz, for loops.
Tone Hum(float hertz, float brightness, float level, Wobble throb = {});
Tone Repeated(Tone tone, Repeats again);

}  // namespace Content::Synth
