/*
 * Plays whole advert sessions against the local network: rewarded formats taking turns,
 * interstitials with their delays, the fall from one network to the next, banners and app-open
 * adverts. Most tests set the switch and script the network's refusals in the Start callback, add
 * the advert prefab there, run a few frames for the loads and then ask for adverts through the
 * manager or the front-end calls. A shared helper watches the card from opening to dismissal and
 * returns its format, so a test can compare the order of formats with the number of rewards
 * counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/scenes/front/ads_prefab.h"
#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "game/services/ads_shower.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;
using Engine::Adverts::LocalAdverts;

/// The advert root alone, its networks ready, the switch on and the internet there. The app-open advert has nothing
/// to give unless a test says otherwise, so that it covers nothing.
GameDriver WithAdverts(bool appOpen = false) {
    // The switch and the refusals are set before the prefab is added, so they are in force when
    // its components ask for their first adverts.
    GameDriver game({.Adverts = true, .Start = [appOpen] {
                         *tallyhubcall::adShow = true;
                         if (!appOpen) {
                             // These refusals carry no count, unlike those in the tests below that
                             // end after one or two loads.
                             for (const auto& unit : {LiveAppOpenUnits().HighAndMedium, LiveAppOpenUnits().AllPrice}) {
                                 Local().FailLoads(unit, "No fill");
                             }
                         }
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    // Set by hand, so that a test does not depend on when the connection check last gave its
    // answer.
    CheckInternetConnection::Instance()->IsInternetConnected = true;
    game.RunFrames(3);
    return game;
}

AdvelaAdsManager& Manager() { return *AdvelaAdsManager::Instance(); }

/// Waits for the card, closes it as soon as it may close, and lets its events arrive.
std::optional<Format> WatchCard(GameDriver& game) {
    // A request opens its card on a later frame. If none is open after this one, nullopt is
    // returned at once and no time is spent waiting.
    game.RunFrames();
    // Read while the card is up, because after the close there is no open card to ask.
    const std::optional<Format> format = Local().OpenCardFormat();
    if (!format) return format;
    game.WaitUntil([] { return Local().CardClosableIn() == 0; }, 4s);
    game.Click("AdvertCard/Corner/Close");
    // The reward and the dismissal arrive through frames, so a test may read the reward count only
    // after these have run.
    game.RunFrames(3);
    return format;
}

// Shared by the tests of this program and not cleared between them, so a test that counts sets it
// to zero first.
int rewards = 0;

void CountReward() { ++rewards; }

TEST(AdvertFacade, RewardedRequestsAlternateFormatsAndEachPaysOnce) {
    GameDriver game = WithAdverts();
    std::vector<std::optional<Format>> shown;
    rewards = 0;
    // Requests 1 and 3 get the video, 2 and 4 the rewarded interstitial. Four cards closed after
    // their countdown make four rewards.
    for (int request = 0; request < 4; ++request) {
        Manager().ShowRewardedAdsBoth(&CountReward);
        shown.push_back(WatchCard(game));
        // Leaves time for the format just dismissed to load again before its next turn.
        game.Wait(500ms);
    }
    // The fourth needs a rewarded interstitial loaded after the second was dismissed.
    EXPECT_THAT(shown, testing::ElementsAre(Format::RewardedVideo, Format::RewardedInterstitial, Format::RewardedVideo,
                                            Format::RewardedInterstitial));
    EXPECT_EQ(rewards, 4);
}

TEST(AdvertFacade, ARewardedShowWithNothingLoadedAsksForOne) {
    GameDriver game({.Adverts = true, .Start = [] {
                         *tallyhubcall::adShow = true;
                         // Both networks refuse one video load each, so the video slot is empty
                         // after the start while the rewarded interstitial loads as usual.
                         Local().FailLoads(LiveAdvertUnits().RewardedVideo, "No fill", 1);
                         Local().FailLoads(LiveAdvertUnits().Sorel_RewardedVideo, "No fill", 1);
                         for (const auto& unit : {LiveAppOpenUnits().HighAndMedium, LiveAppOpenUnits().AllPrice}) {
                             Local().FailLoads(unit, "No fill");
                         }
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    game.RunFrames(5);
    rewards = 0;
    std::vector<std::optional<Format>> shown;
    // The turn passes to the other format even when nothing was shown. Requests 1, 3 and 5 are the
    // video's and find one only at 5; requests 2 and 4 show the rewarded interstitial. Three cards
    // were watched, hence three rewards.
    for (int request = 0; request < 5; ++request) {
        Manager().ShowRewardedAdsBoth(&CountReward);
        shown.push_back(WatchCard(game));
        game.Wait(200ms);
    }
    EXPECT_THAT(shown, testing::ElementsAre(std::nullopt, Format::RewardedInterstitial, std::nullopt,
                                            Format::RewardedInterstitial, Format::RewardedVideo));
    EXPECT_EQ(rewards, 3);
}

TEST(AdvertFacade, RewardsComeBackAfterAStartWithoutANetwork) {
    GameDriver game({.Adverts = true, .Start = [] { Content::AddAdsPrefab(Scenes::Current()); }});
    // Cut before the frames in which the first loads would be answered, so both rewarded slots
    // stay empty.
    game.Hardware().InternetReachability = Reachability::NotReachable;
    game.RunFrames(5);
    EXPECT_FALSE(Manager().IsRewardedAdReady());
    EXPECT_FALSE(Manager().IsRewardedInterstitialAdReady());

    game.Hardware().InternetReachability = Reachability::ViaLocalAreaNetwork;
    rewards = 0;
    std::vector<std::optional<Format>> shown;
    // The first two requests find nothing, one in each format, but each sets off a load now that
    // the network is back. Requests 3 and 4 show what those loads brought, so two rewards are
    // paid.
    for (int request = 0; request < 4; ++request) {
        Manager().ShowRewardedAdsBoth(&CountReward);
        shown.push_back(WatchCard(game));
    }
    EXPECT_THAT(shown,
                testing::ElementsAre(std::nullopt, std::nullopt, Format::RewardedVideo, Format::RewardedInterstitial));
    EXPECT_EQ(rewards, 2);
}

TEST(AdvertFacade, TheRewardedControllerNeedsTheInternetAndTheSwitch) {
    GameDriver game = WithAdverts();
    // The connection is refused first and the switch second, each with the other one on, so each
    // is shown to hold back the advert by itself.
    CheckInternetConnection::Instance()->IsInternetConnected = false;
    RewardedAdsController::Instance()->ShowRewarded();
    game.RunFrames();
    EXPECT_FALSE(Local().IsCardOpen());
    EXPECT_TRUE(game.Shows("internetMsg"));
    // The message takes itself away; by 2.1 seconds it must be gone.
    game.Wait(2100ms);
    EXPECT_FALSE(game.Shows("internetMsg"));

    CheckInternetConnection::Instance()->IsInternetConnected = true;
    *tallyhubcall::adShow = false;
    RewardedAdsController::Instance()->ShowRewarded();
    ADsShower::ShowInterstital(false);
    ADsShower::ShowRectBanner();
    game.RunFrames(2);
    EXPECT_FALSE(Local().IsCardOpen());
    EXPECT_FALSE(game.Shows("Banner2"));

    *tallyhubcall::adShow = true;
    ADsShower::ShowRectBanner();
    RewardedAdsController::Instance()->ShowRewarded();
    // After one second the card is open but still counting down, so the click on its close button
    // throws. WatchCard then waits for the countdown to end and closes it.
    game.Wait(1s);
    game.Screenshot("rewarded-card");
    EXPECT_THROW(game.Click("AdvertCard/Corner/Close"), std::runtime_error) << "not in its first seconds";
    EXPECT_EQ(WatchCard(game), Format::RewardedVideo);
    game.Screenshot("medium-banner");
    // The reward sets AdWatched for a single frame. This frame comes after it, so the flag must be
    // down again.
    game.RunFrames();
    EXPECT_FALSE(ADsShower::instance->AdWatched) << "only for the frame of the reward";
}

TEST(AdvertFacade, ADirectInterstitialAsksForTheNextAfterItsDelay) {
    GameDriver game = WithAdverts();
    ADsShower::ShowInterstital(false);
    EXPECT_EQ(WatchCard(game), Format::Interstitial);
    // The delay ends between the two waits below: nothing is ready one second after the dismissal,
    // and the next interstitial is there 400 ms later.
    EXPECT_FALSE(Manager().IsInterstitialAdReady());
    game.Wait(1s);
    EXPECT_FALSE(Manager().IsInterstitialAdReady());
    game.Wait(400ms);
    EXPECT_TRUE(Manager().IsInterstitialAdReady());
}

TEST(AdvertFacade, TheLoadingOverlayFramesItsInterstitial) {
    GameDriver game = WithAdverts();
    ADsShower::ShowInterstital(true);
    game.RunFrames();
    EXPECT_TRUE(game.Shows("AdsCanvas/Loading"));
    // The overlay stands alone for about a second and a half: no card yet at 1.4 s, then one
    // within the next 200 ms.
    game.Wait(1400ms);
    EXPECT_FALSE(Local().IsCardOpen());
    EXPECT_TRUE(game.Eventually([] { return Local().IsCardOpen(); }, 200ms));
    EXPECT_TRUE(game.Shows("AdvertCard"));
    EXPECT_EQ(WatchCard(game), Format::Interstitial);
    // The overlay outlasts the card by a moment, so its going is waited for instead of being
    // checked on one fixed frame.
    EXPECT_TRUE(game.Eventually([&] { return !game.Shows("AdsCanvas/Loading"); }, 300ms));
    EXPECT_TRUE(Manager().IsInterstitialAdReady()) << "the overlay asked for the next one";
}

TEST(AdvertFacade, OnDemandInterstitialsKeepTheirCoolDown) {
    GameDriver game = WithAdverts();
    ADsShower::ShowAdOnDemand();
    game.RunFrames();
    EXPECT_FALSE(Local().IsCardOpen()) << "none in the first 20 s";
    // Moves the game past the opening 20 seconds, in which a request is ignored and not kept for
    // later. The request has to be made again.
    game.Wait(20s);
    ADsShower::ShowAdOnDemand();
    EXPECT_EQ(WatchCard(game), Format::Interstitial);
    // Five seconds after a card is still inside the cool-down, so this request opens nothing.
    game.Wait(5s);
    ADsShower::ShowAdOnDemand();
    game.RunFrames();
    EXPECT_FALSE(Local().IsCardOpen());
}

TEST(AdvertNetworks, AFailedPrimaryInterstitialFallsToTheSecondNetworkAndBack) {
    GameDriver game({.Adverts = true, .Start = [] {
                         *tallyhubcall::adShow = true;
                         // One refusal is enough to send the interstitial to the second network,
                         // and leaves the primary able to answer its next load.
                         Local().FailLoads(LiveAdvertUnits().Intersitial, "No fill", 1);
                         for (const auto& unit : {LiveAppOpenUnits().HighAndMedium, LiveAppOpenUnits().AllPrice}) {
                             Local().FailLoads(unit, "No fill");
                         }
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    game.RunFrames(4);
    // After the primary's refusal SorelAds is set and the status is already Loaded, so the
    // fallback load was made without any show asking for it.
    EXPECT_TRUE(AdvelaAdsManager::Statics->SorelAds);
    EXPECT_EQ(Handler::Statuses->iAdStatus, AdsLoadingStatus::Loaded);
    ADsShower::ShowInterstital(false);
    EXPECT_EQ(WatchCard(game), Format::Interstitial);
    EXPECT_TRUE(AdvelaAdsManager::Statics->Interstitial_HighEcpm);
    // The load after a direct show comes with a delay of more than a second, so the check waits
    // 1.5 s.
    game.Wait(1500ms);
    EXPECT_TRUE(Manager().IsInterstitialAdReady()) << "the next load went to the primary";
}

TEST(AdvertNetworks, ASkippedSecondNetworkVideoPaysNothing) {
    GameDriver game({.Adverts = true, .Start = [] {
                         *tallyhubcall::adShow = true;
                         Local().FailLoads(LiveAdvertUnits().RewardedVideo, "No fill", 1);
                         // The primary's refusal brings the second network's video forward, and
                         // that video's first show ends as a skipped one, which opens a card but
                         // earns nothing.
                         Local().SkipShows(LiveAdvertUnits().Sorel_RewardedVideo, 1);
                         for (const auto& unit : {LiveAppOpenUnits().HighAndMedium, LiveAppOpenUnits().AllPrice}) {
                             Local().FailLoads(unit, "No fill");
                         }
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    game.RunFrames(4);
    // Four shows share this count: the skipped card leaves it at 0, the next two find nothing to
    // show, and the fourth plays a full video and makes it 1.
    rewards = 0;
    Manager().ShowRewardedVideo(&CountReward);
    EXPECT_EQ(WatchCard(game), Format::RewardedVideo);
    EXPECT_EQ(rewards, 0);
    // The second network has nothing left to show, and its failure hands the format back to the primary.
    Manager().ShowRewardedVideo(&CountReward);
    EXPECT_EQ(WatchCard(game), std::nullopt);
    Manager().ShowRewardedVideo(&CountReward);
    EXPECT_EQ(WatchCard(game), std::nullopt) << "nothing loaded, so the show asked for one";
    Manager().ShowRewardedVideo(&CountReward);
    EXPECT_EQ(WatchCard(game), Format::RewardedVideo);
    EXPECT_EQ(rewards, 1);
}

TEST(AdvertNetworks, AFailedHigherFloorBannerUsesTheLowerForTheRun) {
    GameDriver game({.Adverts = true, .Start = [] {
                         *tallyhubcall::adShow = true;
                         // The app-open units are not refused here, because the test ends long
                         // before the five seconds after which their advert would appear.
                         Local().FailLoads(LiveAdvertUnits().SmallBanner_L_Medium_Ecpm, "No fill", 1);
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    game.RunFrames(4);
    EXPECT_TRUE(AdvelaAdsManager::Statics->FirstBanner_Low_Ecpm);
    EXPECT_TRUE(AdvelaAdsManager::Statics->isSmallBannerLoadedFirst);
    // An ASSERT, since the next line dereferences the banner.
    ASSERT_TRUE(Manager().SmallBanner_L_Low_ECPM);
    // The unit name proves which of the two floors filled the slot; a loaded banner alone would
    // not tell.
    EXPECT_EQ(Manager().SmallBanner_L_Low_ECPM->Unit(), LiveAdvertUnits().Small_banners_L_Low_Ecpm);
    EXPECT_FALSE(game.Shows("Banner3")) << "banners load hidden";
    Manager().ShowBanner();
    game.RunFrames();
    EXPECT_TRUE(game.Shows("Banner3"));
    EXPECT_TRUE(game.Shows("Banner1")) << "the right one";
    // Hiding must work on the lower-floor banner as well, although it took the place of another
    // unit.
    Manager().HideBanner();
    game.RunFrames();
    EXPECT_FALSE(game.Shows("Banner3"));
}

TEST(AppOpenAdverts, ShowFiveSecondsAfterStartAndOnReturnsThatFollowNoAdvertOfOurs) {
    GameDriver game = WithAdverts(true);
    // The two waits stand on either side of the five-second mark: 4.8 s shows nothing, 5.1 s has
    // the card open.
    game.Wait(4800ms);
    EXPECT_FALSE(Local().IsCardOpen());
    game.Wait(300ms);
    EXPECT_EQ(Local().OpenCardFormat(), Format::AppOpen);
    EXPECT_EQ(WatchCard(game), Format::AppOpen);
    EXPECT_TRUE(game.Shows("Banner0")) << "the small banners come back";
    EXPECT_TRUE(game.Shows("Banner1"));
    game.Wait(2s);
    EXPECT_FALSE(Local().IsCardOpen()) << "closing it brought no other";

    // Closing our own advert is itself a return to the game, and shows none; nor does the request of the rewarded
    // interstitial that replaces the one just watched hold back the next real return.
    for (const Format format : {Format::RewardedVideo, Format::RewardedInterstitial}) {
        RewardedAdsController::Instance()->ShowRewarded();
        EXPECT_EQ(WatchCard(game), format);
        EXPECT_FALSE(Local().IsCardOpen());
    }
    // Going to the background and coming back is what counts as a return; the card opens as soon
    // as the game is in front again.
    game.Minimise(5s);
    game.RunFrames();
    EXPECT_EQ(Local().OpenCardFormat(), Format::AppOpen);
    // Done while the card is open, so that an advert brought on by the change of focus would turn
    // up after this card is closed.
    game.SetFocused(false);
    game.SetFocused(true);
    EXPECT_EQ(WatchCard(game), Format::AppOpen);
    EXPECT_FALSE(Local().IsCardOpen()) << "a mere loss of focus is no return";

    // Keeps the returns below apart from the one just tested, and gives the next app-open advert
    // time to load.
    game.Wait(1500ms);
    // The total of cards shown is compared, because an open card alone cannot tell one show from
    // two. It has to rise by exactly one over both returns.
    const int cards = Local().CardsShown();
    game.Minimise(1s);
    game.Minimise(1s);
    EXPECT_EQ(WatchCard(game), Format::AppOpen);
    game.RunFrames(3);
    EXPECT_EQ(Local().CardsShown(), cards + 1) << "two returns within a second";
}

TEST(AppOpenAdverts, AFloorTooHighMovesDownATierAndOtherFailuresStop) {
    GameDriver game({.Adverts = true, .Start = [] {
                         // The wording of the refusal matters: it speaks of the floor, so the
                         // manager tries again further down. After two refusals of this unit it
                         // stands at Low and holds the AllPrice unit's advert.
                         Local().FailLoads(LiveAppOpenUnits().HighAndMedium, "No ads meet eCPM floor", 2);
                         Content::AddAdsPrefab(Scenes::Current());
                     }});
    game.RunFrames(5);
    AppOpenAdManager& appOpen = *Scenes::Find<AppOpenAdManager>();
    ASSERT_TRUE(appOpen.ad);
    EXPECT_EQ(appOpen.ad->Unit(), LiveAppOpenUnits().AllPrice);
    EXPECT_EQ(appOpen.currentPerority, AppOpenAdManager::CurrentPerority::Low);

    // The advert in hand is dropped first, so that an advert found after LoadAd could have come
    // only from the new load.
    appOpen.ad.reset();
    Local().FailLoads("", "Network error", 1);
    appOpen.LoadAd();
    game.RunFrames(3);
    EXPECT_FALSE(appOpen.ad);
    // Zero pending answers shows that no retry is under way. An empty slot by itself could also
    // mean that another request was still on its way.
    EXPECT_EQ(Local().PendingAnswers(), 0u);
}

TEST(AppOpenAdverts, ABareManagerLoadsTheGamesOwnUnit) {
    // No prefab is added, so the first call to Instance has to create the component itself, and
    // the second must return the same one.
    GameDriver game({.Adverts = true});
    const Ref<AppOpenAdManager> bare = AppOpenAdManager::Instance();
    ASSERT_TRUE(bare);
    EXPECT_EQ(AppOpenAdManager::Instance(), bare);
    game.RunFrames(3);
    ASSERT_TRUE(bare->ad);
    EXPECT_EQ(bare->ad->Unit(), LiveAppOpenUnits().HighAndMedium);
}

}  // namespace
}  // namespace Testing
