/*
 * Turns the text of songs into chords and timed notes. ReadChords splits a name into a root and a
 * known kind; ReadFigure then lays one bar of signs over each chord, while ReadMelody reads
 * absolute notes and needs no chords. Steps count from the start of the text, and the caller
 * shifts them to their place in the song. Malformed text ends in Reject, which throws
 * std::invalid_argument.
 */
#include "content/art/sound/music/notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace Content::Synth {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftForce = 0.45f;

[[noreturn]] void Reject(std::string_view text) { throw std::invalid_argument(fmt::format("Bad notation: {}", text)); }

// Empty pieces are dropped, so doubled or trailing separators do no harm, and empty text gives no
// pieces. Callers rely on this: TakeNoteName needs at least one character.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) Reject(text);
    return number;
}

/// Takes the letter and its sharp or flat off the front, and gives the semitones above C.
int TakeNoteName(std::string_view& text) {
    // The position in this string is the number of semitones: C is 0, E 4, F 5 and B 11, with
    // blanks where the sharps lie.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.front());
    if (letter == std::string_view::npos) Reject(text);
    text.remove_prefix(1);
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(std::abs(shift));
    return static_cast<int>(letter) + shift;
}

int KeyOf(std::string_view name) {
    const int semitones = TakeNoteName(name);
    // Octave 4 starts at key 60, so A4 is 9 + 12 * 5 = 69.
    return semitones + kOctave * (NumberIn(name) + 1);
}

/// The one such key in the octave that starts at `lowestKey`.
int KeyFrom(int lowestKey, int semitones) {
    // In C++ the remainder of a negative number is negative, hence the second `% kOctave`: from
    // key 40, semitone 2 gives -38 % 12 = -2, then 10, and so key 50.
    return lowestKey + ((semitones - lowestKey) % kOctave + kOctave) % kOctave;
}

std::vector<int> KeysOf(char sign, const Chord& chord, int lowestKey) {
    std::vector<int> keys;
    const int size = static_cast<int>(chord.Intervals.size());
    if (std::isdigit(sign)) {
        const int index = sign - '0';
        // Digits past the chord's size wrap into higher octaves: 4 on a triad is its second note
        // plus 12 semitones.
        keys.push_back(KeyFrom(lowestKey, chord.Root) + chord.Intervals[index % size] + kOctave * (index / size));
    } else if (sign == 'x' || sign == 'o') {
        // Keeping every chord within one octave makes its voices move by small steps.
        for (const int interval : chord.Intervals) keys.push_back(KeyFrom(lowestKey, chord.Root + interval));
    } else if (sign != '.' && sign != '-') {
        Reject({&sign, 1});
    }
    return keys;
}

}  // namespace

float HertzOf(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / kOctave); }

std::vector<Chord> ReadChords(std::string_view text) {
    const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    std::vector<Chord> chords;
    for (std::string_view name : Split(text, ' ')) {
        const int root = TakeNoteName(name);
        if (!kinds.contains(name)) Reject(text);
        chords.push_back({root, kinds.at(name)});
    }
    return chords;
}

std::vector<Note> ReadMelody(std::string_view text) {
    constexpr float kOffBeatForce = 0.85f;
    std::vector<Note> notes;
    int step = 0;
    for (const std::string_view bar : Split(text, '|')) {
        const int barEnd = step + kStepsInBar;
        for (const std::string_view word : Split(bar, ' ')) {
            const std::vector<std::string_view> halves = Split(word, ':');
            if (halves.size() != 2) Reject(word);
            const int steps = NumberIn(halves[1]);
            if (halves[0] != "r") notes.push_back({step, steps, KeyOf(halves[0]), step % 4 == 0 ? 1 : kOffBeatForce});
            step += steps;
        }
        // Checked bar by bar, so a note can't cross a bar line and a slip can't shift the bars
        // after it.
        if (step != barEnd) Reject(bar);
    }
    return notes;
}

std::vector<Note> ReadFigure(std::string_view text, const std::vector<Chord>& chords, int lowestKey) {
    const std::vector<std::string_view> bars = Split(text, '|');
    std::vector<Note> notes;
    // An empty figure has no bars and gives no notes; without the check the remainder below would
    // divide by zero.
    for (int index = 0; index < std::ssize(chords) && !bars.empty(); ++index) {
        const std::string_view bar = bars[index % bars.size()];
        if (bar.size() != kStepsInBar) Reject(bar);
        for (int step = 0; step < kStepsInBar; ++step) {
            // The note lasts through the dashes that follow it. With none it takes one step, and
            // when they reach the bar's end the search finds nothing and the bar's size is used.
            const int end = static_cast<int>(std::min(bar.find_first_not_of('-', step + 1), bar.size()));
            for (const int key : KeysOf(bar[step], chords[index], lowestKey)) {
                notes.push_back({index * kStepsInBar + step, end - step, key, bar[step] == 'o' ? kSoftForce : 1});
            }
        }
    }
    return notes;
}

}  // namespace Content::Synth
