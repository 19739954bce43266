/*
 * Plays a song into stereo samples. ClipOf works out the duration at once and leaves the rest to a
 * callback, which runs Record: it adds the players one by one to a Recording and then mixes down.
 * For each player, Perform walks through the song's form, asks the Part for the notes of each
 * section and mixes their sounds into one track, which Add levels and places in the two ears and
 * the shared hall. MixDown comes last, since it reads what the players left there.
 */
#include "content/art/sound/music/sequencer.h"

#include <algorithm>
#include <map>

#include "content/art/sound/music/instruments.h"
#include "content/art/sound/music/notation.h"
#include "content/art/sound/studio.h"

namespace Content::Synth {
namespace {

using namespace Engine;

constexpr int kStepsInBeat = 4;
constexpr int kEchoSteps = 3;
constexpr float kLegato = 0.88f;      ///< Share of its length for which a note is held.
constexpr float kRingOutSeconds = 2;  ///< After the last bar of a song that ends.
constexpr float kHallSeconds = 1.9f;
constexpr float kLoudestStretch = 3;  ///< Seconds.
constexpr float kSongDecibels = -17;

/// What one player plays in one section.
using Part = std::function<std::vector<Note>(const Section&, int lowestKey)>;

float StepSeconds(const Song& song) { return 60 / song.Tempo / kStepsInBeat; }
// The chords alone decide how long a section is; a lead or figure has no say in it.
int StepsIn(const Section& section) { return kStepsInBar * static_cast<int>(ReadChords(section.Chords).size()); }

const Section& SectionOf(const Song& song, char letter) {
    // The result points into the song, so the song has to outlive it.
    const auto found = std::ranges::find(song.Sections, letter, &Section::Letter);
    if (found == song.Sections.end()) throw std::invalid_argument(std::string(song.Title) + " lacks a section");
    return *found;
}

float SecondsOf(const Song& song) {
    int steps = 0;
    for (const char letter : std::string_view(song.Form)) steps += StepsIn(SectionOf(song, letter));
    return steps * StepSeconds(song) + (song.Loops ? 0 : kRingOutSeconds);
}

/// A drum is struck once for each sign, whatever the chord.
std::vector<Note> Strikes(std::string_view figure, int steps) {
    // One dummy chord of a single note for each bar makes `x` give one strike instead of three or
    // four.
    return ReadFigure(figure, std::vector(steps / kStepsInBar, Chord{0, {0}}), 0);
}

Part Drum(const char* Beat::*drum) {
    return [drum](const Section& section, int) { return Strikes(section.Drums.*drum, StepsIn(section)); };
}

Part Figure(const char* Section::*figure) {
    return [figure](const Section& section, int lowestKey) {
        return ReadFigure(section.*figure, ReadChords(section.Chords), lowestKey);
    };
}

std::vector<Note> SnareWithFill(const Section& section, int) {
    std::vector<Note> notes = Strikes(section.Drums.Snare, StepsIn(section));
    const int lastBar = StepsIn(section) - kStepsInBar;
    // The fill replaces the last bar of the snare, so the old strikes go first. An empty fill
    // leaves them in place.
    if (*section.Fill) std::erase_if(notes, [&](const Note& note) { return note.Step >= lastBar; });
    for (Note note : Strikes(section.Fill, kStepsInBar)) {
        note.Step += lastBar;
        notes.push_back(note);
    }
    return notes;
}

std::vector<Note> Cymbal(const Section& section, int) { return std::vector<Note>(section.Crash ? 1 : 0); }
std::vector<Note> Melody(const Section& section, int) { return ReadMelody(section.Lead); }

/// Records the players one after another and mixes them down.
class Recording {
public:
    explicit Recording(const Song& song) : song(song) {}

    void Add(const Player& player, const Part& part, float decibels = 0) {
        Samples track = Perform(player, part);
        // A player with nothing to play leaves here, before its loudness is used as a divisor.
        if (track.empty()) return;
        if (player.Echo > 0) AddEcho(track, kEchoSteps * StepSeconds(song), player.Echo);
        if (player.Pump > 0) DuckOnBeats(track, player.Pump);
        // Dividing by the measured loudness brings the track to the player's own level, however
        // loud its sound came out. It is measured after the echo and ducking, which change it.
        Place(track, player, FromDecibels(player.Decibels + decibels) / Loudness(track, kLoudestStretch));
    }

    void MixDown(std::span<float> interleaved) {
        const int frameCount = static_cast<int>(interleaved.size() / ears.size());
        float loudness = 0;
        for (int side = 0; Samples & ear : ears) {
            MixInto(ear, Reverberation(hall, kHallSeconds, side++), 0);
            RemoveRumble(ear);
            if (song.Loops) {
                FoldIntoLoop(ear, frameCount);
            } else {
                CutWithFade(ear, frameCount, kRingOutSeconds / 2);
            }
            loudness += Loudness(ear, kLoudestStretch) / ears.size();
        }
        // The ears take turns: sample 5 is frame 2 of the second ear.
        for (std::size_t i = 0; i < interleaved.size(); ++i) interleaved[i] = ears[i % ears.size()][i / ears.size()];
        Amplify(interleaved, FromDecibels(kSongDecibels) / loudness);
    }

private:
    Samples Perform(const Player& player, const Part& part) {
        constexpr float kLeastHumanForce = 0.88f;
        Samples track;
        // A song has hundreds of notes, but few that differ in key or length.
        std::map<std::pair<int, int>, Samples> played;
        int sectionStart = 0;
        for (const char letter : std::string_view(song.Form)) {
            const Section& section = SectionOf(song, letter);
            for (const Note& note : part(section, player.LowestKey)) {
                // Force isn't part of the key, because it is applied only when mixing. The map is
                // kept for one player, whose sound the samples hold.
                Samples& sound = played[{note.Key, note.Steps}];
                if (sound.empty()) sound = Synthesise(player.Sound, StrokeOf(note), random);
                MixInto(track, sound, FrameOf(sectionStart + note.Step),
                        note.Force * random.Range(kLeastHumanForce, 1.0f));
            }
            sectionStart += StepsIn(section);
        }
        return track;
    }

    Stroke StrokeOf(const Note& note) const {
        // Drum strikes have key 0, which stands for no pitch and gives 1 instead of a note's
        // frequency.
        return {.Pitch = note.Key > 0 ? HertzOf(note.Key) : 1, .Hold = note.Steps * StepSeconds(song) * kLegato};
    }

    // Swing delays odd steps by a share of a step: at 0.3, step 5 sounds at 5.3. Sections are
    // whole bars of sixteen, so a step stays odd or even wherever its section starts.
    int FrameOf(int step) const { return FramesIn((step + step % 2 * song.Swing) * StepSeconds(song)); }

    void DuckOnBeats(Samples& track, float depth) const {
        constexpr float kRecovery = 0.6f, kOnset = 0.03f;  // Shares of a beat.
        // Kept in double, since the sum runs over millions of frames and rounding would pull the
        // ducking off the beat.
        const double beatsInFrame = 1.0 / (kStepsInBeat * StepSeconds(song) * kSampleRate);
        double beats = 0;
        for (float& sample : track) {
            const auto phase = static_cast<float>(beats - static_cast<int>(beats));
            // The smaller of two ramps counts. One rises from 0 on the beat to 1 at 0.6 of it; the
            // other falls to 0 over the last 0.03, so that the level doesn't jump at the next
            // beat.
            sample *= SmoothStep(1 - depth, 1, std::min(phase / kRecovery, (1 - phase) / kOnset));
            beats += beatsInFrame;
        }
    }

    /// The width is a late copy, added to one ear and taken from the other, so that it vanishes on a single speaker.
    void Place(const Samples& track, const Player& player, float level) {
        constexpr float kWidthDelay = 0.014f;
        for (float side = -1; Samples & ear : ears) {
            // The squares of the two gains add up to 2 at any pan, which keeps the power steady:
            // 0.5 gives about 0.71 and 1.22. The pan has to stay within -1 and 1 for the root to
            // exist.
            MixInto(ear, track, 0, level * std::sqrt(1 + side * player.Pan));
            if (player.Width > 0) MixInto(ear, track, FramesIn(kWidthDelay), level * side * player.Width);
            side = -side;
        }
        if (player.Reverb > 0) MixInto(hall, track, 0, level * player.Reverb);
    }

    const Song& song;
    Random random;
    std::array<Samples, 2> ears;
    Samples hall;
};

void Record(const Song& song, std::span<float> interleaved) {
    Recording recording(song);
    recording.Add(Instruments::Kick(), Drum(&Beat::Kick), song.DrumDecibels);
    recording.Add(Instruments::Snare(), SnareWithFill, song.DrumDecibels);
    recording.Add(Instruments::Hat(), Drum(&Beat::Hat), song.DrumDecibels);
    recording.Add(Instruments::OpenHat(), Drum(&Beat::OpenHat), song.DrumDecibels);
    recording.Add(Instruments::Crash(), Cymbal, song.DrumDecibels);
    recording.Add(song.Bass, Figure(&Section::Bass));
    recording.Add(song.Pad, Figure(&Section::Pad));
    recording.Add(song.Keys, Figure(&Section::Keys));
    recording.Add(song.Arpeggio, Figure(&Section::Arpeggio));
    recording.Add(song.Lead, Melody);
    recording.MixDown(interleaved);
}

}  // namespace

AudioClip ClipOf(Song song) {
    // The callback holds its own copy of the song, because it may run long after this call. A
    // mistake in a lead or figure throws only then, one in the chords already here.
    return {song.Title, SecondsOf(song), 2, [song](std::span<float> interleaved) { Record(song, interleaved); }};
}

}  // namespace Content::Synth
