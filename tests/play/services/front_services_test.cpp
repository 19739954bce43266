/*
 * Drives the start of the game and its main menu through GameDriver: the consent splash, the
 * connection check, the promotion cards and the bonus for visiting pages. Each test launches with
 * LaunchOptions, waits for an interface path to show, clicks it, and reads the outcome from
 * Storage, the log, the opened addresses or the profile. Two promotion tests fill a temporary data
 * folder before the launch, so that the game finds cached files on its first frame. They keep the
 * driver in an inner block, so that it is destroyed before the folder is deleted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/calendar.h"
#include "engine/online/store.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/promo/cross_promotion.h"
#include "game/services/promo/store_presence.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Options for a device that counts as measured by the time the content starts. Quality is set to
// High when nothing was detected before; a device already detected keeps the level it has. Both
// steps must come before StartGame, which would otherwise begin on an unmeasured device.
LaunchOptions MeasuredDevice(bool freshInstall = false, bool adverts = false) {
    return {.Adverts = adverts, .FreshInstall = freshInstall, .Start = [] {
                if (!PerformanceDetecting::IsDetected()) QualityManager::ChangeQuality(QualityLvls::High, false);
                PerformanceDetecting::MarkDetected();
                Content::StartGame();
            }};
}

// The two keys move apart here: the spins count goes to 1 at the first launch and to 2 at the
// next, whatever the player answers, while the accepted key appears with the press on Accept.
TEST(Consent, AFreshStartAsksOnceAndEveryStartAddsASpin) {
    GameDriver game(MeasuredDevice(true));
    game.WaitToShow("PrivacyPolicy/Card/Buttons/Accept", 3s);
    game.Screenshot("consent");
    EXPECT_EQ(Storage::GetInt(PrivacyPolicy::kSpinsKey), 1);
    // The key must be absent, not merely hold a refusal: an unanswered splash stores nothing under
    // it.
    EXPECT_FALSE(Storage::Has(PrivacyPolicy::kAcceptedKey));
    game.Wait(4s);
    EXPECT_TRUE(game.Shows("PrivacyPolicy/Card/Buttons/Accept")) << "the splash went on without an answer";

    // The policy opens in the browser: the page that comes with the game, which says what the game keeps.
    game.Click("PrivacyPolicy/Card/Buttons/PP");
    // Has to stop the test when it fails, because back() on an empty list is undefined.
    ASSERT_EQ(game.Hardware().ShownPages.size(), 1u);
    const std::string& shown = game.Hardware().ShownPages.back();
    ASSERT_TRUE(shown.starts_with("file://") && shown.ends_with("/pages/privacy.html")) << shown;
    std::ifstream page(shown.substr(std::string_view("file://").size()));
    // Reads to the end of the stream, which the empty braces stand for. A page that cannot be
    // opened gives an empty text, so the check below fails as well when the file is missing.
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    EXPECT_THAT(text, ::testing::HasSubstr("What the game keeps"));
    // Without a browser on the machine, the player hears that it could not be shown.
    game.Hardware().HasBrowser = false;
    game.Click("PrivacyPolicy/Card/Buttons/PP");
    // Still one page: the attempt without a browser must not be recorded as shown.
    EXPECT_EQ(game.Hardware().ShownPages.size(), 1u);
    EXPECT_TRUE(game.Shows("Toast/Pill")) << "nothing told him that the policy did not open";
    EXPECT_EQ(game.Log().Warnings("The privacy policy was not shown"), 1);
    game.Screenshot("consent-no-browser");
    game.Hardware().HasBrowser = true;
    game.Click("PrivacyPolicy/Card/Buttons/Accept");
    game.WaitToShow("Home");
    // The default "No" stands in for a missing key, so the check fails both when nothing was
    // stored and when a refusal was.
    EXPECT_NE(Storage::GetText(PrivacyPolicy::kAcceptedKey, "No"), "No");

    // Storage has to outlive the relaunch. If it were lost, the splash would ask again and the
    // spins would read 1 instead of 2.
    game.Relaunch();
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("PrivacyPolicy/Card/Buttons/Accept"));
    game.WaitToShow("Home");
    EXPECT_EQ(Storage::GetInt(PrivacyPolicy::kSpinsKey), 2);
}

// Adverts are on in this launch. The connection flag is false straight after it and true within
// 300 ms, so code that reads the flag at the very start still sees no connection.
TEST(Connectivity, OfflineTheCheckSucceedsAtOnceAndTheSwitchIsOn) {
    GameDriver game(MeasuredDevice(false, true));
    EXPECT_FALSE(CheckInternetConnection::Instance()->IsInternetConnected);
    game.Wait(300ms);
    EXPECT_TRUE(CheckInternetConnection::Instance()->IsInternetConnected);
    EXPECT_TRUE(*tallyhubcall::tallyhubInitialized);
    EXPECT_TRUE(*tallyhubcall::adShow);
    // A check that succeeds must not raise the message, which is why ToastMsg is called by hand
    // next to see it at all.
    EXPECT_FALSE(game.Shows("internetMsg"));
    CheckInternetConnection::Instance()->ToastMsg();
    game.RunFrames();
    EXPECT_TRUE(game.Shows("internetMsg"));
    game.Screenshot("no-internet");
    // Nothing is clicked in between, so the message has to take itself away within these 2.2 s.
    game.Wait(2.2s);
    EXPECT_FALSE(game.Shows("internetMsg"));
}

TEST(Promotions, TheMenuShowsOurGamesAndAPressOpensOnePage) {
    GameDriver game(MeasuredDevice());
    game.WaitToShow("Home");
    game.Wait(1s);
    game.Screenshot("menu-promotions");
    EXPECT_TRUE(game.Shows("SelfCrossPromo/Body/PromoImage"));
    EXPECT_TRUE(game.Shows("NativeAds/Body/PromoImage"));
    // An object can show while its image is empty, so the sprite is tested apart from Shows.
    EXPECT_TRUE(Scenes::FindObject("SelfCrossPromo/Body/PromoImage")->Get<Ui::Image>()->Sprite);

    game.Click("SelfCrossPromo/Body/Buttons/PlayBtn");
    // Guards the index below. The address is compared by its beginning, so the test holds
    // whichever game the card happens to promote.
    ASSERT_EQ(Online::OpenedAddresses().size(), 1u);
    EXPECT_THAT(Online::OpenedAddresses()[0],
                testing::StartsWith("https://store.harborlight.invalid/store/apps/details?id="));

    game.Click("MoreAppsBtn");
    game.WaitToShow("MoreApps/Card/List");
    game.Screenshot("more-apps");
    const Ref<Object> rows = Scenes::FindObject("MoreApps/Card/List/Viewport/Content");
    std::vector<std::string> titles;
    // Titles are gathered in child order, and ElementsAre compares order and number alike: a
    // missing, extra or moved row fails the test.
    for (const Ref<Object>& row : rows->Children()) titles.push_back(row->Find("AppName")->Get<Ui::Text>()->Value);
    EXPECT_THAT(titles, testing::ElementsAre("Velantrix", "Tessivaron", "Calvessa", "Brundlemore", "Marrowdeep"));
    EXPECT_TRUE(game.Shows("MoreApps/Card/Cards/Card1"));

    game.Click("MoreApps/Card/Cards/Card1");
    // The count includes the store page opened from the menu card, so 2 means that this press
    // opened exactly one more.
    ASSERT_EQ(Online::OpenedAddresses().size(), 2u);
    EXPECT_EQ(Online::OpenedAddresses()[1], "https://velantrix.invalid/ferry-derby");
}

// A card shows no blank square where its picture is still being read, or where a cached list names icons that never
// arrived: neither at a start nor on coming back to the menu from the city.
TEST(Promotions, ACardShowsNoBlankSquareForAPictureThatIsNotThere) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "harborlight-iconless-promotions";
    // Clears what a run that ended early may have left. On a folder that does not exist this does
    // nothing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Json::Array apps;
    for (const char* id : {"a.first", "a.second"}) {
        apps.push_back(Json(Json::Members{{"AppTitle", Json("T")}, {"IconUrl", Json("ftp://none")}, {"Id", Json(id)}}));
    }
    // The list is cached under Version 0 and is expected to give way to the shipped one, whose
    // pictures the test waits for below.
    const std::string cached =
        Json(Json::Members{{"Version", Json(0)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
    for (const PromoFiles* files : {&kSelfCrossPromoFiles, &kNativeAdsFiles}) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the driver starts the game.
        std::ofstream(folder / files->SettingsFile) << cached;
    }
    LaunchOptions options = MeasuredDevice();
    options.DataFolder = folder;
    // Replaces the whole Start of MeasuredDevice, so the detection steps are repeated here.
    // Today's midnight is stored as the time of the last daily gift, so that the gift is not due
    // and does not cover the menu.
    options.Start = [] {
        if (!PerformanceDetecting::IsDetected()) QualityManager::ChangeQuality(QualityLvls::High, false);
        PerformanceDetecting::MarkDetected();
        BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                DailyBonusesManager::bonusReceivingTimeKey);
        Content::StartGame();
    };
    {
        GameDriver game(options);
        // A card counts as drawn when it shows and its image is enabled. Switching the image off
        // is thus a valid way to have no picture yet; an enabled image without a sprite is the
        // blank square the test looks for.
        const auto drawn = [&](const char* card) {
            return game.Shows(card) && Scenes::FindObject(card)->Get<Ui::Image>()->IsEnabled();
        };
        // Until both show, and a second longer.
        const auto everyFrameUntilShown = [&] {
            // Counts frames in a row, not in total: a card that vanishes after 59 good frames
            // sends the count back to 0. At 60 frames to the second, the cap of 3000 gives up
            // after 50 seconds. Reaching the cap fails nothing by itself, so the callers check
            // drawn() afterwards.
            int shownFor = 0;
            for (int frame = 0; frame < 3000 && shownFor < 60; ++frame) {
                for (const char* card : {"SelfCrossPromo/Body/PromoImage", "NativeAds/Body/PromoImage"}) {
                    // The sprite is demanded in the frames where the card is drawn, including
                    // those before both cards are ready, when a blank square would be seen.
                    if (drawn(card)) {
                        EXPECT_TRUE(Scenes::FindObject(card)->Get<Ui::Image>()->Sprite) << card << " is blank";
                    }
                }
                const bool shown =
                    game.Shows("Home") && drawn("SelfCrossPromo/Body/PromoImage") && drawn("NativeAds/Body/PromoImage");
                shownFor = shown ? shownFor + 1 : 0;
                game.RunFrames(1);
            }
        };
        everyFrameUntilShown();
        EXPECT_TRUE(drawn("SelfCrossPromo/Body/PromoImage")) << "the shipped list's pictures came in the end";
        game.Click("OpenWorld");
        game.WaitToShow("Canvas/Game", 60s);
        game.Press(Key::Escape);
        game.WaitToShow("Pause");
        game.Click("MainMenu");
        game.Click("Yes");
        // The same watch again, since the menu is now entered from the city and its cards have to
        // be filled anew without a blank frame.
        everyFrameUntilShown();
        game.Screenshot("menu-promotions-again");
        EXPECT_TRUE(drawn("NativeAds/Body/PromoImage"));
    }
    std::filesystem::remove_all(folder);
}

TEST(Promotions, AHeavyCachedListAndAHugeSavedIconStillReachTheMenuAndTheCity) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "harborlight-heavy-promotions";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A descriptor of some 230 KB, most of it keys the game does not read, and icons that cannot be fetched.
    Json::Members root{{"Version", Json(0)}};
    // Even in compact text each member takes 24 bytes, as in "unread00000":"padding" with its
    // comma, so 9000 of them make 216,000 bytes and pass the check for 200,000 below. Five digits
    // keep the keys equally long.
    for (int i = 0; i < 9000; ++i) root[fmt::format("unread{:05}", i)] = Json("padding");
    Json::Array apps;
    for (const char* id : {"a.first", "a.second"}) {
        apps.push_back(Json(Json::Members{{"AppTitle", Json("T")}, {"IconUrl", Json("ftp://none")}, {"Id", Json(id)}}));
    }
    root["AppsList-Android"] = Json(std::move(apps));
    const std::string heavy = Json(std::move(root)).ToText();
    ASSERT_GT(heavy.size(), 200'000u);
    for (const PromoFiles* files : {&kSelfCrossPromoFiles, &kMoreAppsFiles}) {
        std::ofstream(folder / files->SettingsFile) << heavy;
    }
    // The length is given because the literal holds zero bytes: without it the string would end at
    // the first of them, after the eight bytes of the signature.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\x10\0\x08\x06\0\0\0", 29);
    // Saved under the prefix and index 0, the name the game looks up for its first icon. Zeros
    // follow the header, so the file is 65,029 bytes long and holds no real picture data.
    std::ofstream(folder / fmt::format("{}0.png", kMoreAppsFiles.IconPrefix), std::ios::binary)
        << huge + std::string(65'000, '\0');

    LaunchOptions options = MeasuredDevice();
    options.DataFolder = folder;
    {
        GameDriver game(options);
        game.WaitToShow("Home");
        game.Wait(1s);
        // The icon must be turned down by its stated size, 4096 against a limit of 512, and
        // reported once, not at every attempt to draw it.
        EXPECT_EQ(game.Log().Count("the saved icon 0 is a picture of 4096 × 4096, larger than 512 × 512"), 1);
        EXPECT_TRUE(Scenes::FindObject("SelfCrossPromo/Body/PromoImage")->Get<Ui::Image>()->Sprite)
            << "the shipped list replaced the cached one, icons and all";
        game.Click("OpenWorld");
        game.WaitToShow("Canvas/Game");
    }
    std::filesystem::remove_all(folder);
}

// The bonus belongs to the pair of pages. Were it paid for each, the money would end at before +
// 4000.
TEST(FollowUs, BothPagesPayTheBonusOnce) {
    GameDriver game(MeasuredDevice());
    game.WaitToShow("Home");
    const int before = PlayerInfoManager::Money();
    EXPECT_EQ(Scenes::FindObject("FollowUs/BonusText")->Get<Ui::Text>()->Value, "Follow us to get bonuses 2000");
    game.Click("FollowUs/Pages/QuaysidePage");
    game.Click("FollowUs/Pages/GullpostPage");
    EXPECT_EQ(PlayerInfoManager::Money(), before + 2000);
    // Read from Storage as well, so the payment has to be saved at once and not merely held in
    // memory.
    EXPECT_EQ(Storage::GetInt("Money"), before + 2000);
    EXPECT_EQ(Scenes::FindObject("FollowUs/BonusText")->Get<Ui::Text>()->Value, "Follow us");
    EXPECT_EQ(Online::OpenedAddresses().size(), 2u);
}

}  // namespace
}  // namespace Testing
