#pragma once

#include "content/art/sound/music/sequencer.h"

/// The band, each member at the level and place that it usually has in a song.
namespace Content::Synth::Instruments {

Player Kick();
Player Snare();
Player Hat();
Player OpenHat();
Player Crash();

Player SynthBass();
Player FingerBass();

Player Strings();
Player Organ();

Player ElectricPiano();
Player Stabs();
Player Guitar();

Player Pluck();
Player Marimba();

Player Brass();
Player SynthLead();
Player Flute();
Player SteelPan();

/// The same player, ducking under every beat.
Player Pumping(Player player);

}  // namespace Content::Synth::Instruments
