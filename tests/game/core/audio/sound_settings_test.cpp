/*
 * Checks how volume settings travel from the sound manager to listeners, to controllers on single
 * speakers and to pooled sounds played at a point. A setting is announced to its listeners while
 * the old value can still be read, and it is kept across a restart. Final volumes are products of
 * the channel settings and the factors of the speaker, manager or clip, so the expected numbers
 * can be multiplied out. Pooled speakers are counted to show that they are given back.
 */
#include "engine/audio/audio_source.h"
#include "game/core/audio/base_sound_controller.h"
#include "game/core/audio/local_sound_manager.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using SoundType = SoundManager::SoundType;
using SoundSettings = SceneTest;

TEST_F(SoundSettings, ChangesAreAnnouncedBeforeTheyAreStoredAndSurviveARestart) {
    SoundManager& settings = *SoundManager::Instance();
    settings.SetGameSoundMuted(true);
    std::vector<std::string> heard;
    for (const SoundType type : {SoundType::Sound, SoundType::Music, SoundType::GameSound}) {
        settings.AddValueChangeByType(type, nullptr, [&, type](float value) {
            // Reads the stored value inside the callback, which gives the old one only as long as
            // the manager announces first and stores afterwards.
            heard.push_back(fmt::format("{}: {} to {}", static_cast<int>(type), settings.GetValueByType(type), value));
        });
    }
    settings.SetValueByType(0.4f, SoundType::GameSound);
    settings.SetValueByType(0.7f, SoundType::Music);
    // Setting GameSound changes the Sound channel (0) and is passed on to the GameSound channel
    // (2). That one hears 0 instead of 0.4 because game sound is muted.
    EXPECT_THAT(heard, testing::ElementsAre("0: 1 to 0.4", "2: 1 to 0", "1: 1 to 0.7"));

    Restart();
    EXPECT_FLOAT_EQ(SoundManager::Instance()->GetSoundValue(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->GetMusicValue(), 0.7f);
}

TEST_F(SoundSettings, ControllersFollowTheirChannelUntilTheyAreDestroyed) {
    const struct {
        bool IsInGameSound, IsMusicPlayer;
        // With a VolumeEffect of 0.5, the sound setting gives 0.8 × 0.5 = 0.4, and a music player
        // also takes the music setting: 0.8 × 0.25 × 0.5 = 0.1. Muting game sound reaches those
        // with IsInGameSound set and leaves the first row alone.
        float Playing, Paused;
    } cases[] = {{false, false, 0.4f, 0.4f}, {true, false, 0.4f, 0}, {true, true, 0.1f, 0}};

    SoundManager& settings = *SoundManager::Instance();
    settings.SetSoundValue(0.8f);
    settings.SetMusicValue(0.25f);
    for (const auto& row : cases) {
        settings.SetGameSoundMuted(false);
        Object& speaker = Build([&](Object& root) {
            root.Add<AudioSource>();
            auto& controller = root.Add<BaseSoundController>();
            controller.VolumeEffect = 0.5f;
            controller.IsInGameSound = row.IsInGameSound;
            controller.IsMusicPlayer = row.IsMusicPlayer;
        });
        EXPECT_FLOAT_EQ(speaker.Get<AudioSource>()->Volume, row.Playing);
        settings.SetGameSoundMuted(true);
        EXPECT_FLOAT_EQ(speaker.Get<AudioSource>()->Volume, row.Paused);
        speaker.Destroy();
    }
    // Frames run before the check, so that a destruction put off to the end of a frame has
    // happened too. A listener left behind would be called for a speaker that no longer exists.
    RunFrames();
    EXPECT_FALSE(settings.SoundChanged.HasListeners() || settings.GameSoundChanged.HasListeners());
}

class PointSounds : public SceneTest {
protected:
    static Template Speaker(std::string name) {
        return Template::Define(std::move(name), [](Object& root) { root.Add<AudioSource>(); });
    }
    // Each clip lasts 2.5 s, the length the timing checks below count on.
    static AudioClip Clip(std::string name) { return {std::move(name), 2.5f, 1, {}}; }

    PointSoundManager& Manager(std::vector<PointSoundManager::AudioClipConfig> clips) {
        return Spawn<PointSoundManager>([=](PointSoundManager& manager) {
            manager.pointSound = Speaker("Plain");
            manager.Volume = 0.8f;
            manager.AudioClips = clips;
        });
    }

    PoolManager& pools = Spawn<PoolManager>();
};

TEST_F(PointSounds, TheLastClipOfANamePlaysOnItsOwnObjectForItsLength) {
    PointSoundManager& sounds =
        Manager({{.name = "Bell", .clip = Clip("Old")},
                 {.name = "Bell", .specificPointSound = Speaker("Tower"), .clip = Clip("New"), .volume = 0.5f}});
    // Going through 0 first shows that the volume is worked out afresh; one rescaled from its
    // previous value would be stuck at 0.
    SoundManager::Instance()->SetSoundValue(0);
    SoundManager::Instance()->SetSoundValue(0.5f);
    sounds.PlaySoundAtPoint({1, 2, 3}, "Bell");

    const Ref<AudioSource> source = Scenes::Find<AudioSource>();
    EXPECT_EQ(source->Clip().Name(), "New");
    EXPECT_EQ(pools.PrefabOf(source).Name(), "Tower");
    EXPECT_EQ(source->Position(), Vec3(1, 2, 3));
    // Manager 0.8 × clip 0.5 × sound setting 0.5 = 0.2.
    EXPECT_FLOAT_EQ(source->Volume, 0.2f);
    RunSeconds(2.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    // At 2.6 s the clip of 2.5 s is over and its speaker is back in the pool.
    EXPECT_EQ(pools.ItemInUseCount(), 0);
}

TEST_F(PointSounds, ATypeDrawsEvenlyAmongItsClips) {
    PointSoundManager& sounds = Manager({{.clip = Clip("A"), .type = TypeOfSound::Klaxon},
                                         {.clip = Clip("Other"), .type = TypeOfSound::Fail},
                                         {.clip = Clip("B"), .type = TypeOfSound::Klaxon}});
    for (int i = 0; i < 80; ++i) sounds.PlaySoundAtPoint(kZero, TypeOfSound::Klaxon);
    std::map<std::string, int> played;
    // No time has passed since the calls, so all 80 speakers are still out and can be counted.
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) ++played[source->Clip().Name()];
    EXPECT_EQ(played["A"] + played["B"], 80);
    // For 80 even, independent draws the standard deviation is √(80 × ¼) ≈ 4.5, so 14 allows about
    // three of them and a chance failure stays rare.
    EXPECT_NEAR(played["A"], 40, 14);
}

TEST_F(PointSounds, WhatIsMissingIsLoggedAndPlaysNothing) {
    EXPECT_FALSE(PointSoundManager::Instance());
    EXPECT_EQ(log.TakeErrors("PointSoundManager is no initialized"), 1);

    PointSoundManager& sounds = Manager({{.name = "Empty"}});
    sounds.PlaySoundAtPoint(kZero, TypeOfSound::Mech);
    sounds.PlaySoundAtPoint(kZero, "Empty");
    sounds.PlaySoundAtPoint(kZero, "Unknown");
    sounds.PlayCustomClipAtPoint(kZero, {});
    EXPECT_EQ(log.TakeErrors("Wrong type"), 1);
    // One for the name that has no clip and one for the name that is not in the list. The empty
    // custom clip adds neither of these errors.
    EXPECT_EQ(log.TakeErrors("Wrong sound name"), 2);
    EXPECT_EQ(pools.ItemInUseCount(), 0);
}

}  // namespace
}  // namespace Testing
