/*
 * Plays the adverts that give something in the city: revival, webs, ammunition, cash, gems,
 * mounts, stamina, health and a trial car, and those that follow a pause or a won level. Each test
 * begins with CityWithAdverts, which closes the advert of the start. It then brings about the
 * need, accepts or declines the offer, and lets WatchAdvert see the card through before the reward
 * is compared with the earlier value. Prices, countdowns and the time between offers are checked
 * on the way.
 */
#include "content/city/layout/places.h"
#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/promo/store_presence.h"
#include "game/services/triggers/ads_triggers.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr auto kAdvertClose = "AdvertCard/Corner/Close";

// True as soon as the card is up, which can be before its close button shows. WatchAdvert waits
// for the button instead.
bool AdvertShows(GameDriver& game) { return game.Shows("AdvertCard"); }

/// In the city, offline but with adverts to give, as a player sees it, once the advert of the start is closed.
GameDriver CityWithAdverts() {
    GameDriver game = GameDriver::InCity({.Adverts = true}, [] { *tallyhubcall::adShow = true; });
    // Waiting for this card keeps the tests from mistaking the advert of the start for the one
    // they ask for.
    game.WaitUntil([] { return Engine::Adverts::Local().OpenCardFormat() == Engine::Adverts::Format::AppOpen; }, 6s);
    game.Click("AdvertCard/Corner/Close");
    game.Wait(500ms);
    CheckInternetConnection::Instance()->IsInternetConnected = true;
    return game;
}

/// Waits for the advert's card, lets it run until it may be closed, and closes it.
void WatchAdvert(GameDriver& game) {
    // A card without its close button fails here after 8 s, so a caller never reads a reward for
    // an advert still running.
    game.WaitUntil([&] { return game.Shows(kAdvertClose); }, 8s);
    game.Click(kAdvertClose);
    game.Wait(200ms);
}

Vec3 ZoneOf(std::string_view name) { return Scenes::FindObject(name)->Position(); }

// The path has to exist in the scene, so a caller unsure of its panel asks Shows first, as the
// cash zone test does.
std::string Text(std::string_view path) { return Scenes::FindObject(path)->Get<Ui::Text>()->Value; }

TEST(Rewards, ARevivalWaitsForItsAdvertWhileTheWorldIsFrozen) {
    GameDriver game = CityWithAdverts();
    Player& hero = game.Hero();
    // Starts from a maximum of 300, so that the 1000 of 1000 found later can come from the revival
    // alone.
    hero.Health.Setup(300, 300);
    hero.Die();
    game.Wait(1s);
    game.Click("Revive/Card/Revive");
    game.WaitUntil([&] { return AdvertShows(game); }, 2s);
    EXPECT_EQ(Time::Scale(), 0);
    game.Screenshot("revive-advert");
    WatchAdvert(game);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(hero.Health.Current, 1000);
    EXPECT_EQ(hero.Health.Max, 1000);
    // The scale being 1 again is not taken as enough: the clock itself must move on within the
    // next second.
    const float now = Time::Now();
    game.Wait(1s);
    EXPECT_GT(Time::Now(), now);
}

TEST(Rewards, AnEmptyWebThrowAsksForAnAdvertThatBringsTwoMore) {
    GameDriver game = CityWithAdverts();
    ASSERT_EQ(GlobalContants->WebThrowCount, 2);
    // The two webs of the start are thrown one by one, leaving 1 and then 0, with 2 s between the
    // presses.
    for (const int left : {1, 0}) {
        game.Press(Key::Digit3);
        game.Wait(2s);
        EXPECT_EQ(GlobalContants->WebThrowCount, left);
    }
    EXPECT_EQ(UIGame::Instance()->netTimerText->Value, "Watch AD");
    // The advert comes while the key is still down, and it is let go behind the card: that press is spent, and
    // must not throw one of the new webs once the game goes on.
    game.Press(Key::Digit3);
    game.WaitUntil([&] { return AdvertShows(game); }, 2s);
    WatchAdvert(game);
    game.Wait(2s);
    // From 0 the advert brings 2. Had the held press thrown one of them, 1 would be left.
    EXPECT_EQ(GlobalContants->WebThrowCount, 2);
    EXPECT_EQ(UIGame::Instance()->netTimerText->Value, "2");
}

TEST(Rewards, TheNoBulletsNoteRefillsForAnAdvertAndCloses) {
    GameDriver game = CityWithAdverts();
    AmmoManager& ammo = *AmmoManager::Instance();
    const int before = ammo.GetContainer(AmmoTypes::mm9)->AmmoCount();
    // The note is switched on directly, so this covers its button and the refill, not the way it
    // comes up in a fight.
    const Ref<Object> note = UIGame::Instance()->noBulletsPanel;
    note->SetActive(true);
    game.RunFrames();
    game.Screenshot("no-bullets-offer");
    game.Touch("NoBullets/Watch");
    WatchAdvert(game);
    EXPECT_GT(ammo.GetContainer(AmmoTypes::mm9)->AmmoCount(), before);
    EXPECT_FALSE(note->IsActive());
}

TEST(Rewards, AGunRunDryOffersAClipForAnAdvertAndTheNoteGoesWhenItComes) {
    GameDriver game = CityWithAdverts();
    // A small stock, so that holding the trigger empties the gun within the 10 s allowed below.
    AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->SetAmmoCount(14);
    WeaponController& weapons = *game.Hero().Get<WeaponController>();
    // The cast to a reference throws when item 108 is not a weapon, which ends the test. The
    // weapon must be put in slot 2 before that slot is chosen, or there would be no pistol in hand
    // to read.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(108)), 2, false);
    weapons.ChooseSlot(2);
    game.Wait(500ms);
    const RangedWeapon& pistol = *weapons.CurrentRangedWeapon();
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return game.Shows("Dialog/Card/Answers/Yes"); }, 10s);
    game.KeyUp(Key::MouseLeft);
    EXPECT_EQ(pistol.AmmoCount(), 0);
    EXPECT_EQ(Time::Scale(), 0) << "the offer waits for an answer";
    game.Wait(400ms);
    game.Screenshot("out-of-ammunition-offer");

    game.Click("Dialog/Card/Answers/Yes");
    WatchAdvert(game);
    EXPECT_GT(pistol.AmmoCount(), 0);
    // The label on the screen has to follow the refill at once, without waiting for the next shot.
    EXPECT_EQ(weapons.AmmoText->Value, pistol.AmmoCountText());
    EXPECT_FALSE(game.Shows("NoBullets")) << "no word of running dry with a clip in the bag";
    game.Screenshot("out-of-ammunition-refilled");
    game.KeyDown(Key::MouseLeft);
    // The new rounds arrive outside the cartridge, so the trigger is held again until some have
    // been loaded into it.
    game.WaitUntil([&] { return pistol.AmmoInCartridgeCount() > 0; }, 3s);
    game.KeyUp(Key::MouseLeft);
}

TEST(Rewards, ACashZoneCountsDownToAnAdvertThatPaysAndAGemZonePaysGems) {
    GameDriver game = CityWithAdverts();
    const int money = PlayerInfoManager::Money();
    game.PlaceHero(ZoneOf("CashOffer"));
    std::vector<std::string> counts;
    game.WaitUntil(
        [&] {
            const std::string shown = game.Shows("PickUpOffer") ? Text("PickUpOffer/Card/CountDown") : "";
            // Keeps a label when it differs from the last one. The condition runs many times a
            // second, so "Advert in 3" is seen often and stored once, leaving the four steps in
            // order.
            if (!shown.empty() && (counts.empty() || counts.back() != shown)) counts.push_back(shown);
            return AdvertShows(game);
        },
        6s);
    EXPECT_THAT(counts, ::testing::ElementsAre("Advert in 3", "Advert in 2", "Advert in 1", "Advert in 0"));
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 100);
    EXPECT_TRUE(game.Shows("PickUpReward"));
    game.Screenshot("cash-zone-reward");

    const int gems = PlayerInfoManager::Gems();
    game.PlaceHero(ZoneOf("GemsOffer"));
    game.WaitUntil([&] { return game.Shows("WatchNow"); }, 2s);
    game.Screenshot("gems-zone-offer");
    // Takes the advert at once instead of letting the countdown run out, the other way into the
    // same reward.
    game.Touch("WatchNow");
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 10);
}

TEST(Rewards, AHorseIsBoughtForTwoHundredWithoutAnAdvert) {
    GameDriver game = CityWithAdverts();
    // 50 short of the price of 200, so the purchase has to be refused with the money untouched.
    PlayerInfoManager::SetMoney(150);
    game.PlaceHero(ZoneOf("HorseOffer"));
    game.WaitUntil([&] { return game.Shows("PayCash"); }, 2s);
    game.Wait(400ms);
    game.Screenshot("horse-offer");
    game.Touch("PayCash");
    // The first 15 characters are exactly "Not enough cash"; whatever the description says after
    // them is not checked.
    EXPECT_EQ(Text("PickUpOffer/Card/Description").substr(0, 15), "Not enough cash");
    EXPECT_FALSE(game.Shows("PayCash"));
    EXPECT_TRUE(game.Shows("WatchNow"));
    // Longer than a countdown from 3, so a counter still running after the refusal would have
    // opened its advert by now.
    game.Wait(5s);
    EXPECT_FALSE(AdvertShows(game)) << "the countdown stops";
    EXPECT_EQ(PlayerInfoManager::Money(), 150);

    // He has to leave the zone and enter it again, since the offer is made on arrival and the old
    // one has already been refused.
    game.PlaceHero(Content::PlaceNamed("Plaza").Position);
    game.Wait(500ms);
    PlayerInfoManager::SetMoney(250);
    game.PlaceHero(ZoneOf("HorseOffer"));
    game.WaitUntil([&] { return game.Shows("PayCash"); }, 2s);
    game.Touch("PayCash");
    EXPECT_TRUE(game.Hero().isHorseActive);
    // 250 less the price of 200. The wait below shows that paying also ends the countdown.
    EXPECT_EQ(PlayerInfoManager::Money(), 50);
    EXPECT_FALSE(game.Shows("PickUpOffer"));
    game.Wait(5s);
    EXPECT_FALSE(AdvertShows(game));
}

TEST(Rewards, TheParksDinosaurIsBoughtWithGemsAndItsDragonComesWithAnAdvert) {
    GameDriver game = CityWithAdverts();
    PlayerInfoManager::SetGems(250);
    game.PlaceHero(ZoneOf("DinosaurOffer"));
    game.WaitUntil([&] { return game.Shows("PayGems"); }, 2s);
    game.Wait(400ms);
    game.Screenshot("dinosaur-offer");
    game.Touch("PayGems");
    EXPECT_TRUE(game.Hero().isDinoActive);
    // 250 gems less a price of 200.
    EXPECT_EQ(PlayerInfoManager::Gems(), 50);
    // The dinosaur is sent away first, so that the dragon's zone meets a hero without a mount.
    UIGame::Instance()->DeactivateDino();

    game.PlaceHero(ZoneOf("DragonOffer"));
    // No button is touched here: the countdown itself has to lead to the advert.
    game.WaitUntil([&] { return AdvertShows(game); }, 6s);
    WatchAdvert(game);
    EXPECT_TRUE(game.Hero().isDragonActive);
    EXPECT_FALSE(game.Shows("PickUpOffer"));
    game.Wait(1s);
    game.Screenshot("dragon-from-zone");
}

TEST(Rewards, OutOfStaminaHelpIsOfferedOnceAMinute) {
    GameDriver game = CityWithAdverts();
    CharacterStat& stamina = game.Hero().stats.stamina;
    stamina.Setup(0, 0);
    game.WaitUntil([&] { return game.Shows("Yes"); }, 2s);
    game.Screenshot("stamina-offer");
    game.Click("Yes");
    WatchAdvert(game);
    game.RunFrames(2);
    EXPECT_NEAR(stamina.Current, stamina.Max / 2, 1);

    // A length of 0 lets the second offer come at once instead of a minute later. It is set back
    // to 60 before the answer, so that the 5 s waited after the refusal fall inside the minute and
    // bring no third offer.
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    stamina.Setup(0, 0);
    game.WaitUntil([&] { return game.Shows("Yes"); }, 2s);
    HelpfullAdsManager::Instance()->HelpTimerLength = 60;
    game.Click("No");
    EXPECT_EQ(Time::Scale(), 1);
    stamina.Setup(0, 0);
    game.Wait(5s);
    EXPECT_FALSE(game.Shows("Yes"));
}

TEST(Rewards, ATrialCarAsksForOneAdvertAndThenDrivesFree) {
    GameDriver game = CityWithAdverts();
    // It stands at the port, and comes out once he is near.
    game.PlaceHero(Content::PlaceNamed("Port Parking").Position + kLeft * 12.0f);
    Ref<DrivableVehicle> trial;
    // Searches again at each turn, because the car does not exist until the hero is near. The
    // handle kept in trial serves the rest of the test.
    game.WaitUntil(
        [&] {
            for (const Ref<DrivableVehicle>& car : Scenes::FindAll<DrivableVehicle>())
                if (car->Host().HasTag(PlayerInteractionsManager::kTrialTag)) trial = car;
            return static_cast<bool>(trial);
        },
        3s);
    // Three units to the car's left, close enough for the button to get in to be offered.
    game.PlaceHero(trial->Position() + trial->Host().Right() * -3.0f);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
    game.Touch("GetInButton");
    game.WaitUntil([&] { return AdvertShows(game); }, 2s);
    // The press alone must not put him in the car: boarding waits until the advert has been
    // closed.
    EXPECT_FALSE(boarding.inVehicle);
    WatchAdvert(game);
    game.WaitUntil([&] { return boarding.inVehicle; }, 8s);
    // The tag marks the car as a trial. With it gone, the next boarding is an ordinary one, as the
    // second half of the test checks.
    EXPECT_FALSE(trial->Host().HasTag(PlayerInteractionsManager::kTrialTag));

    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.Touch("GetOutButton");
    game.WaitUntil([&] { return !boarding.inVehicle && game.Shows("GetInButton"); }, 8s);
    game.Touch("GetInButton");
    // Eventually hands back whether the condition came true, so the absence of an advert can be
    // expected. A plain wait would treat it as a failure.
    EXPECT_FALSE(game.Eventually([&] { return AdvertShows(game); }, 1s));
    game.WaitUntil([&] { return boarding.inVehicle; }, 8s);
}

TEST(Rewards, AWonLevelBringsAnAdvertAndThenAsksForARating) {
    GameDriver game = CityWithAdverts();
    Storage::SetInt(RateUs::kRatedKey, 0);  // As a player who has not rated yet.
    // Win is called directly. The order afterwards matters: the advert lies over the win card, so
    // it must be closed before Resume can be pressed, and Resume is what brings the rating.
    UIGame::Instance()->Win();
    game.WaitUntil([&] { return AdvertShows(game); }, 2s);
    game.Click(kAdvertClose);
    game.Wait(500ms);
    game.Click("Win/Card/Resume");
    game.WaitUntil([&] { return game.Shows("RateUs"); }, 2s);
    game.Screenshot("win-rate-us");
}

TEST(Rewards, ADeclinedOfferAnswersOnceAndWaitsItsTimeAndAMissingKindIsAnError) {
    GameDriver game = CityWithAdverts();
    HelpfullAdsManager& helps = *HelpfullAdsManager::Instance();
    // Collects the answers in order, so that a callback that is called twice or not at all shows
    // up as a wrong length.
    std::vector<bool> answers;
    helps.OfferAssistance(HelpfullAdsType::Heal, [&](bool given) { answers.push_back(given); });
    game.RunFrames();
    game.Click("No");
    // Asked again inside the waiting time, the manager must still answer, with false and without a
    // dialog. A caller waiting for its callback would otherwise be left hanging.
    helps.OfferAssistance(HelpfullAdsType::Heal, [&](bool given) { answers.push_back(given); });
    game.Wait(1s);
    EXPECT_THAT(answers, ::testing::ElementsAre(false, false)) << "the second comes too soon";
    EXPECT_FALSE(game.Shows("No"));
    EXPECT_FALSE(AdvertShows(game));

    // Lifts the waiting time, so that the third request is offered for real and can be accepted.
    helps.HelpTimerLength = 0;
    Player& hero = game.Hero();
    hero.Health.Setup(10, 200);
    helps.OfferAssistance(HelpfullAdsType::Heal, [&](bool given) { answers.push_back(given); });
    game.RunFrames();
    game.Click("Yes");
    WatchAdvert(game);
    game.RunFrames(2);
    EXPECT_THAT(answers, ::testing::ElementsAre(false, false, true));
    // From 10 of 200 the help gives 50, so about 60 is expected, with 1 to spare either way.
    EXPECT_NEAR(hero.Health.Current, 10 + 50, 1);

    // A kind that has no help behind it throws instead of answering false, so a wrong call is not
    // mistaken for a refusal.
    EXPECT_THROW(helps.OfferAssistance(HelpfullAdsType::None), std::runtime_error);
}

TEST(Rewards, PausingBringsOneAdvertInTenSecondsAndTheCallersCoinsPay) {
    GameDriver game = CityWithAdverts();
    game.Touch("PauseButton");
    EXPECT_TRUE(game.Shows("PauseAdvertLoading"));
    game.Screenshot("pause-advert-loading");
    // Together with the next wait this puts the card between 2.5 and 3.5 s after the pause.
    game.Wait(2500ms);
    EXPECT_FALSE(AdvertShows(game));
    game.WaitUntil([&] { return AdvertShows(game); }, 1s);
    game.Click(kAdvertClose);
    game.Click("Pause/Card/Resume");
    // The second pause comes within ten seconds of the first advert, so neither the overlay nor a
    // card may appear. The 4 s waited after it are more than the 3.5 s the first card was allowed.
    game.Wait(3s);
    game.Touch("PauseButton");
    EXPECT_FALSE(game.Shows("PauseAdvertLoading"));
    game.Wait(4s);
    EXPECT_FALSE(AdvertShows(game));
    game.Click("Pause/Card/Resume");

    const int money = PlayerInfoManager::Money();
    // Calls the offer directly instead of waiting for its period.
    Scenes::Find<AdsTimer>()->CallAd();
    game.RunFrames();
    game.Screenshot("advert-caller");
    game.Touch("AdsCaller/Offer/Card/Choices/FreeCoins");
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 100);
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));

    // Over the shop it comes and goes within the same call.
    AdsTimer& timer = *Scenes::Find<AdsTimer>();
    const Ref<Object> shop = timer.panels.back();
    // The steps below rely on the shop being the last panel in the timer's list, so a changed
    // order has to stop the test here.
    ASSERT_EQ(shop->Name(), "ShopScreen");
    shop->SetActive(true);
    timer.CallAd();
    EXPECT_FALSE(timer.adsCaller->IsActive());
    // One that came first makes way for a panel that opens after it, as when the hero goes down under it.
    shop->SetActive(false);
    timer.CallAd();
    ASSERT_TRUE(timer.adsCaller->IsActive());
    shop->SetActive(true);
    // The caller notices the opened panel while frames run, not in SetActive, so one must pass
    // before the check.
    game.RunFrames();
    EXPECT_FALSE(timer.adsCaller->IsActive());
}

}  // namespace
}  // namespace Testing
