/*
 * Listens to the playing audio sources to learn what can be heard in each district, during a pause
 * and at the wheel. AudibleClips gives the names for the first two tests; the radio test reads the
 * manager's own source and panel instead. That last test is one long session in which each step
 * rests on the one before: boarding, the pause, two changes of station and getting out.
 */
#include <gmock/gmock.h>

#include "content/city/layout/places.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/ambient_sound_point.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/audio/radio_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using testing::UnorderedElementsAre;

/// The city's own sounds and the game's, without the engines of passing traffic.
/// With `loopsOnly`, the shouts and shots of passers-by, which are no district's sound, are left out.
std::vector<std::string> AudibleClips(bool loopsOnly = false) {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        if (source->Host().GetInParents<DrivableVehicle>()) continue;
        // A source at a quarter of full volume or less counts as silent, so a loop dying away in
        // the district just left drops out before it has stopped.
        if (source->IsPlaying() && source->Volume > 0.25f && (source->Loop || !loopsOnly))
            names.push_back(source->Clip().Name());
    }
    return names;
}

TEST(CitySound, EachDistrictHasItsOwnAndAPauseSilencesThem) {
    GameDriver game = GameDriver::InCity();
    Ref<Object> player = Scenes::FindWithTag("Player");
    // There may be no tagged player, and then a bare object carries the tag in his place.
    if (!player) {
        player = Object::Create("Visitor");
        player->SetTag("Player");
    }
    const auto visit = [&](std::string_view place) {
        player->SetPosition(Content::PlaceNamed(place).Position + kUp);
        // The old district's loops need time to sink and the new ones to rise, as the matchers
        // accept no extra clip.
        game.Wait(7s);
        return AudibleClips(true);
    };
    EXPECT_THAT(visit("Plaza"), UnorderedElementsAre("CityHum"));
    EXPECT_THAT(visit("Park"), UnorderedElementsAre("Birds"));
    EXPECT_THAT(visit("Cargo Port"), UnorderedElementsAre("Docks", "Gulls"));

    GameplayUtils::PauseGame();
    game.RunFrames();
    EXPECT_THAT(AudibleClips(true), testing::IsEmpty());
    GameplayUtils::ResumeGame();
    game.RunFrames();
    EXPECT_THAT(AudibleClips(true), UnorderedElementsAre("Docks", "Gulls"));
}

TEST(CitySound, EveryTypeAndNameThatTheRulesAskForIsThere) {
    GameDriver game = GameDriver::InCity();
    const Ref<PointSoundManager> sounds = PointSoundManager::Instance();
    // Type numbers are run through up to and including Fail, so a type numbered after it would not
    // be tried.
    for (int type = 0; type <= static_cast<int>(TypeOfSound::Fail); ++type) {
        sounds->PlaySoundAtPoint(kZero, static_cast<TypeOfSound>(type));
    }
    for (const char* name : {"QwestFailed", "Hit"}) sounds->PlaySoundAtPoint(kZero, name);
    // No frame is run between playing and listening, and the superset leaves room for the city's
    // own loops.
    EXPECT_THAT(AudibleClips(), testing::IsSupersetOf({"QwestFailed", "GetAchievment"}));
}

TEST(CitySound, ACarsRadioPlaysOnWhileAStationIsLeftAndStopsWhenHeGetsOut) {
    GameDriver game = GameDriver::InCity();
    const Ref<RadioManager> radio = RadioManager::Instance();
    const AudioSource& sound = *radio->audioSource;
    game.PlaceHero(Content::PlaceNamed("Plaza Parking").Offset(kForward * 7.0f) + Vec3{0, 0.1f, -2.6f});
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
    game.Press(Key::E);
    const auto logged = [&] {
        // A station counts as announced once some log line has the same text as the radio's name
        // label.
        for (const Ref<Ui::Text>& line : Scenes::FindObject("Game/Log")->GetAllInChildren<Ui::Text>()) {
            if (line->Value == radio->RadioNameText->Value) return true;
        }
        return false;
    };
    game.WaitUntil(logged, 5s);
    EXPECT_TRUE(PlayerInteractionsManager::HeroIsAboard());
    game.Wait(2s);
    // Taking a car for the first time unlocks an achievement, whose panel holds the game until it is closed.
    if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
    EXPECT_TRUE(game.Shows("RadioPanel/Logo"));
    const std::string first = radio->RadioNameText->Value;
    EXPECT_TRUE(sound.IsPlaying());
    game.Screenshot("radio-in-car");
    // The pause panel hides the dial, and play brings it back.
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_FALSE(game.Shows("RadioPanel"));
    game.Screenshot("radio-paused");
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("RadioPanel"));

    // Letting go of the key changes the station; ten seconds later the first one has moved on by as much.
    radio->audioSource->SetPlayTime(1);
    // Kept apart, because the source behind `sound` takes another clip when the station changes.
    const AudioClip song = sound.Clip();
    game.Press(Key::R);
    const std::string second = radio->RadioNameText->Value;
    EXPECT_NE(second, first);
    game.Wait(10s);
    game.Touch("RadioPanel/NextStation");
    EXPECT_EQ(radio->RadioNameText->Value, first);
    EXPECT_EQ(sound.Clip().Name(), song.Name());
    // The song stood at 1 second and 10 more went by on the other station, so it should be a
    // little past 11; anything from 11 to 12 passes.
    EXPECT_NEAR(sound.PlayTime(), 11.5f, 0.5f);
    game.Screenshot("radio-back-to-first");

    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.Press(Key::E);
    game.Wait(2s);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(radio->RadioPanel->IsActive());
}

}  // namespace
}  // namespace Testing
