#pragma once

#include <string_view>
#include <vector>

/// Reads the text that songs are written in. Bars are parted by `|` and have sixteen steps; anything else throws.
namespace Content::Synth {

inline constexpr int kStepsInBar = 16;

struct Note {
    int Step = 0;
    int Steps = 1;
    int Key = 0;  ///< Semitones; 69 is the A of 440 hertz.
    float Force = 1;
};

struct Chord {
    int Root = 0;                ///< Semitones above C.
    std::vector<int> Intervals;  ///< Semitones above the root, from 0.
};

float HertzOf(int key);

/// One chord a bar: "Dm7 Bb F#m Csus".
std::vector<Chord> ReadChords(std::string_view text);

/// Notes and rests with their steps: "D5:6 F#5:2 r:8 | A4:16".
std::vector<Note> ReadMelody(std::string_view text);

/// A character a step, played over each chord and repeated as needed: "0--0..2.x-..o...".
/// A digit is that note of the chord, counting on into the next octaves from a root at or above `lowestKey`; `x` is the
/// whole chord, `o` the same softly, `-` holds and `.` rests.
std::vector<Note> ReadFigure(std::string_view text, const std::vector<Chord>& chords, int lowestKey);

}  // namespace Content::Synth
