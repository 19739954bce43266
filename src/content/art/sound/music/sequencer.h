#pragma once

#include "content/art/sound/tone.h"
#include "engine/audio/audio_clip.h"

namespace Content::Synth {

/// An instrument and its place in the mix.
struct Player {
    Patch Sound;
    float Decibels = 0;  ///< Against the other players, each at its loudest.
    int LowestKey = 0;   ///< Where its figures lie; 0 for a drum, which has no pitch.
    float Pan = 0;       ///< -1 is left, 1 is right.
    float Width = 0;     ///< 0 to 1: spreads it over both ears.
    float Reverb = 0;
    float Echo = 0;  ///< Feedback of a dotted-eighth echo.
    float Pump = 0;  ///< 0 to 1: how far it ducks on every beat.
};

/// Figures, as `ReadFigure` takes them. An empty one is silent.
struct Beat {
    const char* Kick = "";
    const char* Snare = "";
    const char* Hat = "";
    const char* OpenHat = "";
};

struct Section {
    char Letter;
    const char* Chords;
    Beat Drums;
    const char* Bass = "";
    const char* Pad = "";
    const char* Keys = "";
    const char* Arpeggio = "";
    const char* Lead = "";  ///< A melody, as `ReadMelody` takes it.
    const char* Fill = "";  ///< The snare's last bar, where it leads into the next section.
    bool Crash = false;     ///< Opens with a cymbal.
};

struct Song {
    const char* Title;
    float Tempo;       ///< Beats a minute.
    float Swing = 0;   ///< Share of a step by which every second step is late.
    const char* Form;  ///< The sections' letters, in the order played.
    bool Loops = false;
    Player Bass, Pad, Keys, Arpeggio, Lead;
    float DrumDecibels = 0;
    std::vector<Section> Sections;
};

/// A stereo clip named after the song. All songs come out equally loud.
Engine::AudioClip ClipOf(Song song);

}  // namespace Content::Synth
