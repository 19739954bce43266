/*
 * Tests audio sources at two depths. The first fixture has no device and checks only the
 * bookkeeping of play time and playing state. The second opens a loopback, through which the mix
 * is drained and measured as a level per ear. Both take their sounds from clips made by recipes,
 * often a tone with a silent start that reveals which part of the clip is playing.
 */
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

/// A 441 Hz tone that is silent for its first `silentSeconds`.
AudioClip Tone(float seconds, float silentSeconds = 0) {
    return {"Tone", seconds, 1, [=](std::span<float> samples) {
                // Samples before the start are left alone, which counts on the buffer arriving
                // zeroed. The period of 100 samples gives 441 Hz at 44100 samples a second.
                for (std::size_t i = silentSeconds * kSampleRate; i < samples.size(); ++i) {
                    samples[i] = 0.3f * std::sin(kTau * (i % 100) / 100);
                }
            }};
}

class Audio : public SceneTest {
protected:
    AudioSource& Playing(const AudioClip& clip, float volume = 1) {
        return Spawn<AudioSource>([=](AudioSource& source) {
            source.SetClip(clip);
            source.Volume = volume;
            source.PlayOnEnable = true;
        });
    }
};

TEST_F(Audio, KeepsTimeWithoutADeviceOrSamplesAlsoWhileTheGameIsPaused) {
    Time::SetScale(0);
    // The recipe fails the test if it is ever called: keeping time must not need samples.
    AudioSource& source = Playing({"Unheard", 2, 1, [](auto) { ADD_FAILURE() << "Nothing should make the samples"; }});
    source.Pitch = 2;
    RunSeconds(0.9f);
    // At pitch 2, 0.9 s of running plays 1.8 s of the clip; another 0.15 s passes its end at 2.
    EXPECT_NEAR(source.PlayTime(), 1.8f, 0.01f);
    RunSeconds(0.15f);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    // A position set before Play must survive it: 1.5 + 0.5 * 2 = 2.5, which wraps to 0.5 in a
    // clip of 2 s.
    source.SetPlayTime(1.5f);
    source.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(source.PlayTime(), 0.5f, 0.01f);

    // A source waiting for its delay counts as playing, at time 0. After 1.5 s in total, 0.5 s
    // have sounded, which is 1 s of clip at pitch 2.
    source.PlayDelayed(1);
    RunSeconds(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayTime(), 0);
    RunSeconds(0.6f);
    EXPECT_NEAR(source.PlayTime(), 1, 0.05f);
}

TEST_F(Audio, AnotherClipOrSwitchingOffStopsASourceAndOneShotsKeepItBusy) {
    AudioSource& source = Playing(Tone(5));
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    // Equal in content but a different clip, so unlike the same clip above it stops the source.
    source.SetClip(Tone(5));
    EXPECT_FALSE(source.IsPlaying());

    // The source stays busy until the longest one-shot ends, at 1 s.
    source.PlayOneShot(Tone(1));
    source.PlayOneShot(Tone(0.2f));
    RunSeconds(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Host().SetActive(false);
    // An inactive source must ignore this rather than start once it is active again.
    source.PlayOneShot(Tone(1));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AClipFromCurvesFollowsThem) {
    // The first curve is the volume and sets the length; the second is the period in seconds. At
    // 0.2575 s the wave is 25.75 periods in, so it stands at -1 times the volume 1 - 0.515 =
    // 0.485.
    const AudioClip clip =
        AudioClip::FromCurves("Boom", Curve::Linear({{0, 1}, {0.5f, 0}}), Curve::Linear({{0, 0.01f}}));
    const std::vector<float> samples = clip.Render();
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_NEAR(samples[0.0025 * kSampleRate], 1, 0.02f);
    EXPECT_NEAR(samples[0.2575 * kSampleRate], -0.485f, 0.02f);
}

class AudioMix : public Audio {
protected:
    AudioMix() { Use<AudioSystem>().OpenLoopback(); }

    /// The level in the left (x) and right (y) ear, once the latest change has taken hold.
    Vec2 Hear() {
        RunFrames(3);
        // Thrown away, as it still holds sound from before the change.
        Use<AudioSystem>().TakeMix();
        RunFrames(6);
        const std::vector<float> mix = Use<AudioSystem>().TakeMix();
        Vec2 energy;
        for (std::size_t i = 0; i < mix.size(); ++i) energy[i % 2] += Square(mix[i]);
        // Root mean square; the samples alternate left and right, so each ear has half of them.
        return glm::sqrt(energy / (mix.size() / 2.0f));
    }

    static constexpr float kSilence = 1e-4f;
};

TEST_F(AudioMix, ASoundToTheRightIsLouderOnTheRightAndFadesWithRange) {
    Object& ears = Spawn<AudioListener>({}, {100, 0, 0}).Host();
    AudioSource& source = Playing(Tone(1));
    source.Loop = true;
    source.SpatialBlend = 1;
    source.MaxDistance = 50;
    const auto hearAt = [&](float metresRight) {
        // Offset along the world's right, not the listener's, so turning the ears by 180 degrees
        // below must swap the two levels.
        source.Host().SetPosition(ears.Position() + kRight * metresRight);
        return Hear();
    };

    const Vec2 close = hearAt(5);
    EXPECT_GT(close.y, 2 * close.x);
    EXPECT_THAT(hearAt(20).y / close.y, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.3f)));
    EXPECT_LT(Length(hearAt(51)), kSilence);

    ears.SetRotation(Yaw(180));
    EXPECT_THAT(hearAt(5), IsNear(Vec2{close.y, close.x}, 0.01f));

    source.SpatialBlend = 0;
    const Vec2 flat = hearAt(500);
    EXPECT_GT(flat.x, 0.05f);
    EXPECT_NEAR(flat.x, flat.y, 0.005f);

    source.Host().Destroy();
    EXPECT_LT(Length(Hear()), kSilence);
}

TEST_F(AudioMix, TheQuietestSoundYieldsItsVoiceAndComesBackInStep) {
    // At half volume this tone ranks below the silent clips, which play at full volume: together
    // they fill the voices, and one more source takes the tone's.
    Playing(Tone(1, 0.3f), 0.5f);
    const AudioClip silence("Silence", 1, 1, {});
    for (int i = 1; i < AudioSystem::kVoiceCount; ++i) Playing(silence);
    RunFrames(2);
    AudioSource& oneTooMany = Playing(silence);
    RunSeconds(0.4f);
    EXPECT_LT(Length(Hear()), kSilence);

    oneTooMany.Stop();
    // The tone must resume beyond its silent first 0.3 s, where it would be had it never lost its
    // voice.
    EXPECT_GT(Length(Hear()), 0.03f);
}

TEST_F(AudioMix, FramesGoOnWhileALongClipIsMade) {
    std::promise<void> allowed;
    // Shared because a recipe must be copyable, which a plain future is not. The recipe blocks
    // until released, so the frames below pass only if it runs on another thread.
    Playing({"Song", 5, 1, [wait = allowed.get_future().share()](std::span<float> samples) {
                 wait.wait();
                 std::ranges::copy(Tone(5, 1).Render(), samples.begin());
             }});
    RunSeconds(1);
    EXPECT_LT(Length(Hear()), kSilence);

    // Must come before FinishLoading, which would otherwise wait for a recipe that cannot end.
    allowed.set_value();
    Use<AudioSystem>().FinishLoading();
    // The song is silent for its first second, so sound now means that its time ran on while it
    // was being made.
    EXPECT_GT(Length(Hear()), 0.05f);
}

TEST_F(AudioMix, AFailingRecipeIsReportedOnce) {
    Playing({"Broken", 0.5f, 1, [](auto) { throw std::runtime_error("out of tune"); }});
    RunFrames(5);
    EXPECT_EQ(log.TakeErrors("Broken: out of tune"), 1);
}

}  // namespace
}  // namespace Testing
