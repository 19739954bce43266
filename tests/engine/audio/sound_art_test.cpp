/*
 * Renders the game's effects and songs and checks the samples themselves: peak, seam and mean
 * level. Further tests cover two stages behind the music, folding a synthesised sound into a loop
 * and reading notation into notes.
 */
#include <gtest/gtest.h>

#include "content/art/sound/effects/effect.h"
#include "content/art/sound/music/music.h"
#include "content/art/sound/music/notation.h"
#include "content/art/sound/sounds.h"

namespace Testing {
namespace {

using namespace Content;
using namespace Content::Synth;
using Engine::AudioClip;

/// Checks what every clip must be, played once or in a loop, and returns its mean level in decibels.
float ExpectClean(const AudioClip& clip) {
    SCOPED_TRACE(clip.Name());
    const std::vector<float> samples = clip.Render();
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= kCeiling; }));
    EXPECT_GT(std::ranges::max(samples), 0.03f);

    // The step from the end to the start is no bigger than the steps just before it.
    constexpr std::size_t kNearTheEnd = 2000;
    const int channels = clip.Channels();
    float biggestStep = 0.05f;
    // Compares samples one frame apart, since channels are interleaved. The floor of 0.05 keeps a
    // clip that ends quietly from failing over a tiny step.
    for (std::size_t i = samples.size() - kNearTheEnd; i < samples.size(); ++i) {
        biggestStep = std::max(biggestStep, std::abs(samples[i] - samples[i - channels]));
    }
    EXPECT_LE(std::abs(samples.front() - samples[samples.size() - channels]), biggestStep);

    // The 0.0 makes the sum a double, which keeps precision over the many samples of a song.
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

TEST(SoundArt, NoEffectClipsOrClicks) {
    for (const AudioClip& clip : AllSounds()) ExpectClean(clip);
    EXPECT_THROW(SoundNamed("Kazoo"), std::out_of_range);
}

TEST(SoundArt, SongsAreCleanAndEquallyLoud) {
    for (const AudioClip& song : Music::All()) EXPECT_NEAR(ExpectClean(song), -17, 1.5f) << song.Name();
}

TEST(SoundArt, ADroneKeepsItsLevelAcrossTheSeamWhateverItsPitch) {
    Engine::Random random;
    // At 100.5 cycles a second a loop of one second ends half a cycle out of step, the worst case
    // for joining its ends.
    Samples loop = Synthesise({Hum(100.5f, 400, 1)}, {.LoopSeconds = 1}, random);
    FoldIntoLoop(loop, FramesIn(1));
    const auto levelAt = [&](float seconds) {
        return Loudness(std::span(loop).subspan(FramesIn(seconds), FramesIn(0.1f)), 0.1f);
    };
    // Compares a stretch close after the seam with one in the middle.
    EXPECT_NEAR(levelAt(0.08f) / levelAt(0.5f), 1, 0.03f);
}

TEST(SoundArt, NotationGivesKeysAndStepsAndRefusesAShortBar) {
    const auto spelled = [](const std::vector<Note>& notes) {
        std::string text;
        for (const Note& note : notes) text += fmt::format("{}@{}+{} ", note.Key, note.Step, note.Steps);
        return text;
    };
    // The rest yields no note but moves the next one on to step 8.
    EXPECT_EQ(spelled(ReadMelody("A4:6 r:2 Bb3:8 | F#5:16")), "69@0+6 58@8+8 78@16+16 ");
    // Digits climb the chord from its root, so 4 in A minor passes 69, 72, 76 and 81 to reach 84.
    // An x strikes the whole chord, its tones placed in the octave from 60 up; dashes prolong a
    // note.
    EXPECT_EQ(spelled(ReadFigure("0--.4.......x---", ReadChords("Am"), 60)), "69@0+3 84@4+1 69@12+4 60@12+4 64@12+4 ");
    // The total of 32 steps is right, but each bar must hold 16 by itself.
    EXPECT_THROW(ReadMelody("A4:15 | A4:17"), std::invalid_argument);
    EXPECT_THROW(ReadFigure("x...", ReadChords("C"), 60), std::invalid_argument);
}

}  // namespace
}  // namespace Testing
