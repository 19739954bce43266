/*
 * Covers the radio with its stations and songs, and the background music that it mutes. The radio
 * fixture replaces the stations with three named A to C, each with two songs of 60 s, so expected
 * play times can be worked out by hand. The music fixture loads a menu scene, where the player is
 * started or held back by a stored flag. The last test brings both together, as a timed quest has
 * to silence the radio and give the music back afterwards.
 */
#include "content/scenes/audio/scene_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/input/named_input.h"
#include "engine/ui/text.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/radio_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Radio : public SceneTest {
protected:
    Radio() {
        // A copy is needed: assign must not be given a reference to an element of the vector it
        // overwrites.
        const RadioManager::RadioStation station = radio->Stations.front();
        radio->Stations.assign(3, station);
        for (char name = 'A'; auto& each : radio->Stations) {
            each.Name = name++;
            each.AudioClips = {{each.Name + "1", 60, 1, {}}, {each.Name + "2", 60, 1, {}}};
        }
    }

    // Steps forward until the label shows the name, so it never returns if no station has that
    // name.
    void TuneTo(std::string_view name) {
        radio->EnableRadio();
        while (Shown() != name) radio->NextStation();
    }
    std::string Shown() const { return radio->RadioNameText->Value; }

    Ref<RadioManager> radio = Content::RadioTemplate().Instantiate().Get<RadioManager>();
    // Must stay declared after the radio, because members are initialised in the order of their
    // declaration.
    AudioSource& speaker = *radio->audioSource;
};

TEST_F(Radio, AStationPlaysOnWhileYouAreAway) {
    const struct {
        float LeftAt, Away;
        bool Resumes;
    } cases[] = {{10, 30, true}, {50, 8, true}, {50, 9, false}};

    TuneTo("A");
    EXPECT_EQ(speaker.Clip().Name(), "A2") << "the first tuning skips the first song";
    for (const auto& row : cases) {
        const AudioClip song = speaker.Clip();
        speaker.SetPlayTime(row.LeftAt);
        radio->NextStation();
        RunSeconds(row.Away);
        radio->PrevStation();
        EXPECT_EQ(speaker.Clip() == song, row.Resumes);
        // Without a resume the new song may stand anywhere: 29.25 give or take 29.25 accepts 0 to
        // 58.5.
        EXPECT_NEAR(speaker.PlayTime(), row.Resumes ? row.LeftAt + row.Away : 29.25f, row.Resumes ? 0.05f : 29.25f);
    }
}

TEST_F(Radio, LettingGoOfTheControlTurnsTheDialRound) {
    TuneTo("A");
    VirtualAxis control(RadioManager::kStationAxis);
    // The dial moves on release, not while the axis is held. From A, back goes round to C, and
    // forward from C goes round to A.
    for (const auto& [push, station] : {std::pair{-1.0f, "C"}, {1.0f, "A"}, {1.0f, "B"}}) {
        const std::string before = Shown();
        control.Set(push);
        RunFrames(5);
        EXPECT_EQ(Shown(), before);
        control.Set(0);
        RunFrames(5);
        EXPECT_EQ(Shown(), station);
    }
}

TEST_F(Radio, AnotherSongFollowsAndAnEmptyStationIsSilent) {
    radio->Stations[1].AudioClips.clear();
    TuneTo("A");
    speaker.SetPlayTime(59.5f);
    RunSeconds(1);
    // A2 was playing, with half a second left. One second later the other song is half a second
    // in.
    EXPECT_EQ(speaker.Clip().Name(), "A1");
    EXPECT_NEAR(speaker.PlayTime(), 0.5f, 0.05f);

    radio->NextStation();
    RunSeconds(1);
    EXPECT_EQ(Shown(), "B");
    EXPECT_FALSE(speaker.IsPlaying());
}

class Music : public SceneTest {
protected:
    Music() { Scenes::Define("Foyer", Content::AddMenuAudio); }

    AudioSource& Load(bool isMeasured) {
        BaseProfile::StoreValue(isMeasured, "PerformanceDetected");
        Scenes::Load("Foyer");
        RunSeconds(0.2f);
        return *BackgroundMusic::Instance()->GetAudioSource();
    }
};

TEST_F(Music, StartsOnceTheDeviceIsMeasuredAndOnePlayerSurvives) {
    AudioSource& source = Load(false);
    EXPECT_FALSE(source.IsPlaying());

    SoundManager::Instance()->SetMusicValue(0.6f);
    // The same source after a second load means that the first player outlived its scene and the
    // one the new scene brought is gone.
    EXPECT_EQ(&Load(true), &source);
    EXPECT_TRUE(source.IsPlaying());
    // The music setting of 0.6 comes out as half of it.
    EXPECT_FLOAT_EQ(source.Volume, 0.3f);
    EXPECT_EQ(Scenes::FindAll<BackgroundMusic>().size(), 1u);
}

TEST_F(Music, ATimedQuestLoopsItsTrackAndBlocksTheRadioIfThereIsOne) {
    AudioSource& source = Load(true);
    BackgroundMusic& music = *BackgroundMusic::Instance();
    // No radio exists yet, so starting and stopping the quest track must cope without one.
    music.PlayTimeQuestClip();
    music.StopTimeQuestClip();

    const Ref<RadioManager> radio = Content::RadioTemplate().Instantiate().Get<RadioManager>();
    radio->EnableRadio();
    RunSteps(2);
    EXPECT_TRUE(source.Mute);

    music.PlayTimeQuestClip();
    radio->EnableRadio();
    // Running a second past the end of the clip shows that the track loops; a single play would
    // have ended by then.
    RunSeconds(music.TimeQuestClip.Length() + 1);
    EXPECT_EQ(source.Clip(), music.TimeQuestClip);
    EXPECT_FALSE(source.Mute || radio->audioSource->IsPlaying() || radio->RadioPanel->IsActive());

    music.StopTimeQuestClip();
    RunSteps(2);
    EXPECT_TRUE(source.IsPlaying() && source.Clip() == music.gameplayBGSound && !source.Loop);
    EXPECT_FALSE(radio->BlockRadio);
}

}  // namespace
}  // namespace Testing
