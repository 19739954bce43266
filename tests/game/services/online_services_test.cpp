#include <fstream>

#include "engine/online/analytics.h"
#include "engine/online/http.h"
#include "engine/online/partner_bridge.h"
#include "engine/online/ping.h"
#include "engine/online/services.h"
#include "engine/online/store.h"
#include "engine/render/picture_codec.h"
#include "engine/serial/json.h"
#include "engine/storage/storage.h"
#include "game/core/profile/player_info_manager.h"
#include "game/services/network/ad_impression.h"
#include "game/services/network/advela_id.h"
#include "game/services/online/advela_log_helper.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/online/toast_msg.h"
#include "game/services/online/use_of_pref_listner.h"
#include "game/services/promo/more_apps.h"
#include "game/services/promo/promo_cards.h"
#include "game/services/promo/store_presence.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class OnlineServices : public SceneTest {
protected:
    // Reads the event file from disk, one JSON object to a line, and keeps the names of plain
    // events in the order written; entries of another kind are passed over.
    std::vector<std::string> LoggedEvents() {
        std::ifstream file(hardware.DataFolder / Online::EventLog::kFileName);
        std::vector<std::string> names;
        for (std::string line; std::getline(file, line);) {
            const Json entry = Json::Parse(line);
            if (entry.At("kind").AsText() == "event") names.push_back(entry.At("name").AsText());
        }
        return names;
    }
};

TEST_F(OnlineServices, TheSwitchArrivesAfterInitialisingAndEarlierEventsAreDropped) {
    // The switches must be set before the component is spawned, as it fetches them while it starts
    // up.
    Online::Services::Defaults().Switches = {{"adShow", true}};
    tallyhubcall& link = Spawn<tallyhubcall>();
    link.Event("too early");
    EXPECT_FALSE(*tallyhubcall::tallyhubInitialized);
    RunFrames(4);
    EXPECT_TRUE(*tallyhubcall::tallyhubInitialized);
    EXPECT_TRUE(*tallyhubcall::adShow);
    tallyhubcall::LogGAEvent("Career Mode Selected");
    // The list is exact, so the event sent too early is shown to be dropped and not merely late.
    EXPECT_THAT(LoggedEvents(),
                testing::ElementsAre("level_start", "tallyhub_Initialize_Done", "Career Mode Selected"));
}

TEST_F(OnlineServices, APaidAdvertReportedBeforeTheServiceStartsIsWrittenOnceItDoes) {
    // The rewarded interstitial and the app-open advert report straight to the service, ready or not.
    SendAdImpression("unit-1", "Default_Id", std::int64_t{1500});
    tallyhubcall& link = Spawn<tallyhubcall>();
    link.Event("too early");
    // Neither is on file yet, but for different reasons: the impression is waiting for the
    // service, while the event is already lost.
    EXPECT_TRUE(LoggedEvents().empty());
    RunFrames(4);
    // The impression was sent first and comes out first, ahead of the events of the start itself.
    EXPECT_THAT(LoggedEvents(), testing::ElementsAre("ad_impression", "level_start", "tallyhub_Initialize_Done"));
}

TEST_F(OnlineServices, WithoutTheSwitchOrTheServiceNoAdvertIsAllowed) {
    // One row for each way to end up without adverts. Only the last also leaves the service
    // uninitialised; in the others it starts, and the switch alone is off.
    struct Case {
        const char* name;
        std::map<std::string, bool, std::less<>> switches;
        Online::ServiceScript script;
        bool initialized;
    };
    const Case cases[] = {
        {"absent", {}, {}, true},
        {"off", {{"adShow", false}}, {}, true},
        {"throttled", {{"adShow", true}}, {.LastFetch = Online::ServiceScript::FetchStatus::FailureThrottled}, true},
        {"unavailable",
         {{"adShow", true}},
         {.DependencyCheck = Online::ServiceScript::Dependencies::UnavailableOther},
         false},
    };
    for (const Case& each : cases) {
        // Each case needs a run of its own, or the switch and the initialised flag of the case
        // before would still stand.
        Restart();
        Online::Services::Defaults().Switches = each.switches;
        Online::Script() = each.script;
        Spawn<tallyhubcall>();
        RunFrames(4);
        EXPECT_FALSE(*tallyhubcall::adShow) << each.name;
        EXPECT_EQ(*tallyhubcall::tallyhubInitialized, each.initialized) << each.name;
    }
    // One error over four cases: the row with the unavailable dependencies logs it, and the other
    // three are no errors.
    EXPECT_EQ(log.TakeErrors("analytics dependencies"), 1);
}

TEST_F(OnlineServices, TheConnectionCheckReportsEachResult) {
    CheckInternetConnection& check = Spawn<CheckInternetConnection>();
    // The first result is in by 0.3 s, and the ten seconds after it bring exactly one more, so the
    // check repeats itself without flooding the log.
    RunSeconds(0.3f);
    EXPECT_TRUE(check.IsInternetConnected);
    EXPECT_EQ(log.Count("Internet Available!"), 1);
    RunSeconds(10);
    EXPECT_EQ(log.Count("Internet Available!"), 2);
}

TEST_F(OnlineServices, APingIsGoodBelow120MillisecondsWithinItsTime) {
    // The two addresses sit on either side of the limit: 119 ms passes and 120 ms already fails.
    Online::BundlePing("10.0.0.119", 119);
    Online::BundlePing("10.0.0.120", 120);
    CheckInternetPing_Dravlock& pinger = Spawn<CheckInternetPing_Dravlock>();
    std::map<std::string, bool> results;
    for (const char* address : {"10.0.0.119", "10.0.0.120"}) {
        // Results are filed by address, so the test does not depend on the order in which the
        // pings are answered.
        pinger.CheckPing(address, [&results, address](bool ok, const Online::Ping&) { results[address] = ok; });
    }
    int publicAnswers = 0;
    pinger.CheckInternetConnection([&](bool, const Online::Ping&) { ++publicAnswers; });
    pinger.CheckInternetConnection([&](bool, const Online::Ping&) { ++publicAnswers; });
    RunFrames(5);
    EXPECT_EQ(results, (std::map<std::string, bool>{{"10.0.0.119", true}, {"10.0.0.120", false}}));
    EXPECT_EQ(publicAnswers, 1) << "a second check while one runs does nothing";
}

TEST_F(OnlineServices, ASecondToastReplacesTheTextAndTheFirstHideClosesItEarly) {
    // The toast gets its object and text before it starts, since it writes to both when opened.
    ToastMsg& toast = Spawn<ToastMsg>([](ToastMsg& toast) {
        toast.toastObj = toast.Host().AddChild("Toast");
        toast.toastText = toast.toastObj->Add<Ui::Text>();
    });
    toast.OpenMe("one");
    RunSeconds(2);
    toast.OpenMe("two");
    EXPECT_EQ(toast.toastText->Value, "two");
    // Now it is 3.2 s after the first toast but only 1.2 s after the second. The object is hidden
    // all the same, because the hide timed for the first was not called off.
    RunSeconds(1.2f);
    EXPECT_FALSE(toast.toastObj->IsActive());
}

TEST_F(OnlineServices, RatingLightsExactlyTheChosenStarsAndFiveAskForTheStoresReview) {
    Spawn<PlayerInfoManager>();
    // Stars and panels start hidden, so whatever is active later was switched on by the rating
    // itself.
    RateUs& rate = Spawn<RateUs>([](RateUs& rate) {
        for (int i = 0; i < 5; ++i) rate.goldstars.push_back(rate.Host().AddChild(fmt::format("Star{}", i)));
        rate.reviewBtn = rate.Host().AddChild("Review");
        rate.thanksPanel = rate.Host().AddChild("Thanks");
        for (const Ref<Object>& star : rate.goldstars) star->SetActive(false);
        rate.reviewBtn->SetActive(false);
        rate.thanksPanel->SetActive(false);
    });
    const auto lit = [&rate] {
        return std::ranges::count_if(rate.goldstars, [](const Ref<Object>& star) { return star->IsActive(); });
    };
    rate.RateStar(5);
    // Going from five stars down to three must put two out again, not just light the first three.
    rate.RateStar(3);
    EXPECT_EQ(lit(), 3);
    rate.SendReview();
    RunFrames(3);
    EXPECT_TRUE(RateUs::HasRated());
    EXPECT_TRUE(rate.thanksPanel->IsActive());
    // Three stars are thanked for and remembered as a rating, but the store's review is not asked
    // for; the five below do ask, once.
    EXPECT_EQ(log.Count("In-app review"), 0);

    rate.RateStar(5);
    rate.SendReview();
    RunFrames(3);
    EXPECT_EQ(log.Count("In-app review"), 1);

    // The game waits behind the popup, and goes on as it was when the popup goes.
    rate.Host().SetActive(false);
    // A half and not 1, so that a popup which simply set the normal speed on closing would be
    // noticed.
    Time::SetScale(0.5f);
    rate.Host().SetActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    rate.Host().SetActive(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(OnlineServices, CardsShareTheirEntryAndOpenOnlyTrimmedWebAddresses) {
    // The first text has blanks and a line end to trim, the second is no web address, and the
    // third is one with shell characters that have to reach the browser call as plain text.
    const char* texts[] = {"  https://example.invalid/a \r\n", "file:///etc/passwd", "https://x.invalid/$(reboot)"};
    cpManager& manager = Spawn<cpManager>([&texts](cpManager& manager) {
        for (int i = 0; i < 3; ++i) {
            const std::string image = fmt::format("https://promo.test.invalid/{}.png", i);
            const std::string text = fmt::format("https://promo.test.invalid/{}.txt", i);
            Online::Bundle(image, [] {
                Texture picture("card", {2, 2}, [] { return Texture::Bytes(16, 90); });
                return EncodePng(picture);
            });
            // The text is copied into the answer, which is given after this callback has returned.
            Online::Bundle(text, [value = std::string(texts[i])] { return value; });
            manager._links.push_back({.name = "card", .TextUrl = text, .ImageUrl = image});
        }
    });
    // Lets the manager finish its downloads first, because the cards take their picture and
    // address from its entries.
    RunFrames(8);
    ASSERT_TRUE(manager._links[0].CpTexture);
    std::vector<Ref<LoadCp>> cards;
    // Two cards share entry 0, one each has 1 and 2, and 7 lies beyond the three entries.
    for (const int id : {0, 0, 1, 2, 7}) {
        cards.push_back(Spawn<LoadCp>([id](LoadCp& card) {
            card.CpID = id;
            card.YourRawImage = card.Host().Add<Ui::RawImage>();
        }));
    }
    RunFrames();
    EXPECT_TRUE(cards[0]->YourRawImage->IsEnabled() && cards[1]->YourRawImage->IsEnabled());
    EXPECT_FALSE(cards[4]->YourRawImage->IsEnabled()) << "an entry beyond the list";
    for (const Ref<LoadCp>& card : cards) card->OpenLink();
    // Five clicks open three pages: entry 0 twice and entry 2 once. Entry 1 is refused with a log
    // line, and the card with id 7 does nothing and logs nothing.
    EXPECT_EQ(Online::OpenedAddresses(),
              (std::vector<std::string>{"https://example.invalid/a", "https://example.invalid/a",
                                        "https://x.invalid/$(reboot)"}));
    EXPECT_EQ(log.Count("Not opening"), 1);
}

TEST_F(OnlineServices, OnlyTheFirstAdvertObjectOfARunStays) {
    const Ref<AdsPrefabController> first = Spawn<AdsPrefabController>();
    const Ref<AdsPrefabController> second = Spawn<AdsPrefabController>();
    RunFrames();
    // A Ref to a destroyed object tests as false, which is how the loss of the second one is seen.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // What marks an advert object as the first must be cleared with the run, or the next one would
    // destroy itself as a duplicate.
    Restart();
    const Ref<AdsPrefabController> next = Spawn<AdsPrefabController>();
    RunFrames();
    EXPECT_TRUE(next) << "a new run keeps its first one";
}

TEST_F(OnlineServices, AHouseAdvertTellsOnlyTheLatestCallerOnce) {
    OfflineAdsFullscreen& advert = Spawn<OfflineAdsFullscreen>(
        [](OfflineAdsFullscreen& advert) { advert.CloseButton = advert.Host().AddChild("Close"); });
    std::vector<std::string> told;
    advert.ShowAd([&told](AdsResult) { told.push_back("first"); });
    // The second request takes the place of the first caller, who is never told of a result.
    advert.ShowAd([&told](AdsResult) { told.push_back("second"); });
    EXPECT_FALSE(advert.CloseButton->IsActive());
    // The close button stays hidden for the first seconds of the advert and must be there by 5.5
    // s.
    RunSeconds(5.5f);
    EXPECT_TRUE(advert.CloseButton->IsActive());
    advert.CloseButtonClick();
    // A second click on the same button finds no caller left, so the result is told once.
    advert.CloseButtonClick();
    EXPECT_EQ(told, std::vector<std::string>{"second"});
}

TEST_F(OnlineServices, ThePartnerHearsEverySceneAndItsHandlerThreeTimesMore) {
    Spawn<Quellmark::UseOfPrefListner>();
    // Long enough for the three repeated calls after the start; a shorter run would record fewer
    // SetHandler entries.
    RunSeconds(3.2f);
    std::vector<std::string> calls;
    for (const auto& call : Online::PartnerBridge::Calls()) {
        // The bridge records calls to several targets, so the list is narrowed to one before the
        // order is checked.
        if (call.Target == "sorelInitializer") calls.push_back(call.Method);
    }
    EXPECT_THAT(calls, testing::ElementsAre("CurrentLoadedScene", "SetHandler", "updateWaitTime", "SetHandler",
                                            "SetHandler", "SetHandler"));
    EXPECT_EQ(Online::PartnerBridge::GetInt("isSavedStatistis", 0), 1);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST(AdvelaEventNames, EachValueNamesItsFormatStageAndTier) {
    using Game::AdvelaEvents;
    // The texts are data that reports are grouped by, so their spelling is pinned as it is, with
    // NoInventery for one format and NoInventory for another. The two reward events have no name,
    // and give an empty text.
    const std::pair<AdvelaEvents, const char*> cases[] = {
        {AdvelaEvents::Initialized, "AdvelaInitialized"},
        {AdvelaEvents::ShowIntersititial_Low_Ecpm, "Advela_iAd_ShowCall_L_Ecpm"},
        {AdvelaEvents::Interstilial_NoInventory_Medium_Ecpm, "Advela_iAd_NoInventery_M_Ecpm"},
        {AdvelaEvents::SmallBannner_Loaded_MediumEcpm, "Advela_AB_Loaded_M_Ecpm"},
        {AdvelaEvents::MediumBanner_NoInventory_LowEcpm, "Advela_MB_NoInventory_L_Ecpm"},
        {AdvelaEvents::LoadRewardedVideo_High_Ecpm, "Advela_rAd_LoadRequest_H_Ecpm"},
        {AdvelaEvents::RewardedVideo_WillDisplay_Medium_Ecpm, "Advela_rAd_WillDisplay_M_Ecpm"},
        {AdvelaEvents::RewardedInterstitialAdClosed_H_ECPM, "Advela_riAd_Closed_H_Ecpm"},
        {AdvelaEvents::RewardedAdReward_M_ECPM, ""},
        {AdvelaEvents::RewardedInterstitialAdReward_L_ECPM, ""},
    };
    for (const auto& [event, name] : cases) EXPECT_EQ(Game::Advela_LogHelper::EventName(event), name);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(OnlineServices, TheServiceSettingsMayNameOtherLiveAdvertUnits) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the units are read below.
    std::ofstream(hardware.DataFolder / Online::Services::kFileName)
        << R"({"adUnits": {"Intersitial": "harbour/interstitial/9", "AppOpenAllPrice": "harbour/open/9"}})";
    const Game::ADVelaID live = Game::LiveAdvertUnits();
    EXPECT_EQ(live.Intersitial, "harbour/interstitial/9");
    // A unit that the file does not name keeps its built-in value, so a settings file may list
    // just the ones it changes.
    EXPECT_EQ(live.RewardedVideo, "hl-advela/rewarded/1401");
    EXPECT_EQ(Game::LiveAppOpenUnits().AllPrice, "harbour/open/9");
    // The file speaks for the live units alone: the test unit of the same name is unchanged.
    EXPECT_EQ(Game::TestAdvertUnits().Intersitial, "test-advela/interstitial/0104");
}

}  // namespace
}  // namespace Testing
