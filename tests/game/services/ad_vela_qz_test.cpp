/*
 * Drives the old static-style advert wrapper inside a whole simulated game, with the local advert
 * network standing behind it. A game is started with the wrapper already in the scene, a few
 * frames let its loads finish, and a test then shows an advert through the static calls, closes
 * the card and checks that the slot fills again. The wrapper's state is read through its Statics,
 * so a game must be running before it is asked.
 */
#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "game/services/network/ad_vela_qz.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

// The object is switched off before the component is added and on again once the unit names are
// set, so the component starts with them in place.
GameDriver WithLegacyWrapper() {
    GameDriver game({.Adverts = true, .Start = [] {
                         Object& placed = Scenes::Current().Add("AdVela_QZ");
                         placed.SetActive(false);
                         AdVela_QZ& wrapper = placed.Add<AdVela_QZ>();
                         wrapper.bannerID = "legacy-banner";
                         wrapper.rectbannerID = "legacy-rectangle";
                         wrapper.interstitialID = "legacy-interstitial";
                         wrapper.rewardedAdID = "legacy-rewarded";
                         wrapper.bannerSize = AdVela_QZ::BannerSize::Adaptive;
                         placed.SetActive(true);
                     }});
    game.RunFrames(3);
    return game;
}

void CloseWhenAllowed(GameDriver& game) {
    // A card counts down before it may be closed; the wait gives up after four seconds.
    game.WaitUntil([] { return Local().IsCardOpen() && Local().CardClosableIn() == 0; }, 4s);
    Local().CloseCard();
}

TEST(LegacyAdvertWrapper, ReloadsWhatItShowsAndClaimsTheRewardOnTheMainThread) {
    GameDriver game = WithLegacyWrapper();
    EXPECT_TRUE(AdVela_QZ::IsInterstitialReady());
    EXPECT_TRUE(AdVela_QZ::isRewardedAdLoaded());
    EXPECT_TRUE(AdVela_QZ::Statics->isBannerLoaded);
    EXPECT_EQ(AdVela_QZ::Statics->adSize.Width, 1280);

    AdVela_QZ::ShowRewardedAd();
    CloseWhenAllowed(game);
    // Earned and closed come in one frame; the claim waits for the component's own frame.
    game.RunFrames();
    EXPECT_FALSE(AdVela_QZ::Statics->isRewardClaim);
    game.RunFrames(2);
    EXPECT_TRUE(AdVela_QZ::isRewardedAdLoaded()) << "a closed video is replaced";

    AdVela_QZ::ShowInterstitialAd();
    // Showing uses up the loaded advert at once, while its card is still open.
    EXPECT_FALSE(AdVela_QZ::IsInterstitialReady());
    CloseWhenAllowed(game);
    game.RunFrames(3);
    EXPECT_TRUE(AdVela_QZ::IsInterstitialReady());
}

TEST(LegacyAdvertWrapper, AnInterstitialNotLoadedShowsNothingAndLoadsAgain) {
    GameDriver game({.Adverts = true, .Start = [] {
                         // The count of 1 refuses a single load, so the load that the empty show
                         // below brings about can succeed.
                         Local().FailLoads("legacy-interstitial", "No fill", 1);
                         Object& placed = Scenes::Current().Add("AdVela_QZ");
                         placed.SetActive(false);
                         placed.Add<AdVela_QZ>().interstitialID = "legacy-interstitial";
                         placed.SetActive(true);
                     }});
    game.RunFrames(3);
    EXPECT_FALSE(AdVela_QZ::IsInterstitialReady());
    AdVela_QZ::ShowInterstitialAd();
    game.RunFrames(2);
    EXPECT_FALSE(Local().IsCardOpen());
    EXPECT_TRUE(AdVela_QZ::IsInterstitialReady());
}

}  // namespace
}  // namespace Testing
