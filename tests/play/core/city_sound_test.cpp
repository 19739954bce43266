#include <gmock/gmock.h>

#include "content/city/layout/places.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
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
        if (source->IsPlaying() && source->Volume > 0.25f && (source->Loop || !loopsOnly))
            names.push_back(source->Clip().Name());
    }
    return names;
}

TEST(CitySound, EachDistrictHasItsOwnAndAPauseSilencesThem) {
    GameDriver game = GameDriver::InCity();
    Ref<Object> player = Scenes::FindWithTag("Player");
    if (!player) {
        player = Object::Create("Visitor");
        player->SetTag("Player");
    }
    const auto visit = [&](std::string_view place) {
        player->SetPosition(Content::PlaceNamed(place).Position + kUp);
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
    for (int type = 0; type <= static_cast<int>(TypeOfSound::Fail); ++type) {
        sounds->PlaySoundAtPoint(kZero, static_cast<TypeOfSound>(type));
    }
    for (const char* name : {"QwestFailed", "Hit"}) sounds->PlaySoundAtPoint(kZero, name);
    EXPECT_THAT(AudibleClips(), testing::IsSupersetOf({"QwestFailed", "GetAchievment"}));
}

TEST(CitySound, TheRadioPanelChangesTheStation) {
    GameDriver game = GameDriver::InCity();
    const Ref<RadioManager> radio = RadioManager::Instance();
    radio->EnableRadio();
    game.Wait(100ms);
    game.Screenshot("radio");
    const std::string first = radio->RadioNameText->Value;

    game.Tap(radio->RadioPanel->Find("NextStation")->Get<Ui::Rectangle>()->ScreenRect().Center());
    game.Wait(100ms);
    game.Screenshot("radio-next-station");
    EXPECT_NE(radio->RadioNameText->Value, first);
    EXPECT_TRUE(radio->audioSource->IsPlaying());
}

}  // namespace
}  // namespace Testing
