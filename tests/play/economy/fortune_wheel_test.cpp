/*
 * Plays the fortune wheel from the menu and checks what a turn costs, which prize it lands on and
 * what collecting that prize adds. InMenu brings the game to a known state, SpinOnce runs one turn
 * up to the win panel, and Counters snapshots taken before and after a step are compared through
 * ExpectGain. The tests cover coin, stored, timed and advert-earned spins. Balances and the free
 * turn's countdown are also followed across relaunches.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/device/calendar.h"
#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/services/check_internet_connection.h"
#include "game/services/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

/// At the menu, as a player who has had today's gift. With adverts, once the advert of the start is closed.
GameDriver InMenu(bool adverts = false) {
    // The callback prepares stored state first and calls Content::StartGame last, so the game
    // comes up with that state in place. The spin count is lowered by one to cancel the splash's
    // addition: from 0 it goes to -1, and the splash brings it back to 0.
    GameDriver game({.Adverts = adverts, .Start = [adverts] {
                         if (adverts) *tallyhubcall::adShow = true;
                         if (!PerformanceDetecting::IsDetected())
                             QualityManager::ChangeQuality(QualityLvls::High, false);
                         PerformanceDetecting::MarkDetected();
                         // The splash adds a spin at every start; these tests count only the wheel's own.
                         Storage::SetInt(FortuneWheel::kSpinsKey, Storage::GetInt(FortuneWheel::kSpinsKey) - 1);
                         // Today's local midnight is stored as the collection time, so the daily
                         // gift counts as taken. An existing value is left alone.
                         if (!BaseProfile::HasKey(DailyBonusesManager::bonusReceivingTimeKey)) {
                             BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                                     DailyBonusesManager::bonusReceivingTimeKey);
                         }
                         Content::StartGame();
                     }});
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    game.Wait(400ms);
    if (adverts) {
        // The advert of the start has to be open before its close button is touched; otherwise it
        // could come up later and cover the menu.
        game.WaitUntil([] { return Local().OpenCardFormat() == Format::AppOpen; }, 6s);
        game.Touch("AdvertCard/Corner/Close");
        game.Wait(500ms);
        CheckInternetConnection::Instance()->IsInternetConnected = true;
    }
    return game;
}

/// Opens the wheel as one set up with a free turn every half hour; the menu's own has none.
FortuneWheel& OpenTimedWheel(GameDriver& game) {
    // Set before the click, so that the wheel opens with the timed turn on. The tests call this
    // helper again after each relaunch, because the flag belongs to the wheel's current instance.
    FortuneWheel::Instance()->timedTurn = true;
    game.Click("OpenWheel");
    game.Wait(500ms);
    return *FortuneWheel::Instance();
}

/// The prize whose sector stands under the pointer.
std::string PrizeUnderPointer(const FortuneWheel& wheel) {
    const float angle = wheel.wheelToRotate->LocalEulerAngles().z;
    // Rounds to the nearest sector, and the remainder folds a full circle back to the first. With
    // twelve sectors of 30 degrees, an angle of 62 gives 2, while 350 rounds to 12 and becomes 0.
    const int sector = static_cast<int>(std::lround(angle / wheel.AnglePerReward())) % wheel.RewardCount();
    return wheel.prizes[sector];
}

int LitLamps(const FortuneWheel& wheel) {
    int lit = 0;
    // The comparison adds 1 for a lamp that shows the second of the wheel's two dot sprites and 0
    // for one that does not.
    for (const Ref<DotLight>& lamp : wheel.Lights()) lit += lamp->spRend->Sprite == wheel.illuminatiDots[1];
    return lit;
}

bool AnyPegTicking() {
    for (int i = 1; i <= 5; ++i) {
        const Ref<Object> holder = Scenes::FindObject(fmt::format("FortuneWheelRules/Tick {}", i));
        // A peg that isn't found is passed over, so a missing one shows up as silence and not as a
        // crash.
        if (holder && holder->Get<AudioSource>()->IsPlaying()) return true;
    }
    return false;
}

/// Presses the spin button and waits for the win panel, watching the lamps chase and the pegs tick on the way.
std::string SpinOnce(GameDriver& game, FortuneWheel& wheel, std::string_view shot = {}) {
    game.Click("SpinButton");
    // Checked straight after the click: the turn has begun and the button is already shut against
    // a second press.
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_FALSE(wheel.spinButton->Interactable);
    if (!shot.empty()) {
        // This wait comes before the watching starts, so the turn must last well beyond it for the
        // lamps and pegs still to be caught below.
        game.Wait(2500ms);
        game.Screenshot(shot);
    }
    // Both flags latch with |= while the wait polls, because a lamp pattern or a tick may last
    // only a moment and need not be there when the panel appears.
    bool chased = false, ticked = false;
    game.WaitUntil(
        [&] {
            // One to six lit lamps at once count as a chase; none lit, or a larger group, does
            // not.
            chased |= wheel.IsSpinning() && LitLamps(wheel) > 0 && LitLamps(wheel) <= 6;
            ticked |= AnyPegTicking();
            return game.Shows("WinPanel");
        },
        15s);
    EXPECT_TRUE(chased);
    EXPECT_TRUE(ticked);
    const std::string prize = PrizeUnderPointer(wheel);
    // The prize is read from the wheel's rotation and compared with the index the wheel has
    // selected, so a turn that stops on the wrong sector fails here.
    EXPECT_EQ(wheel.prizes[wheel.SelectedReward()], prize);
    EXPECT_EQ(wheel.winPanalText->Value, *FortuneWheel::WinText(prize));
    return prize;
}

// The initialisers read the live game, so a default-constructed Counters is a snapshot of this
// moment. Braced with six numbers, as in Gain, it holds plain amounts instead. Those lists are
// positional, so the order of the fields matters.
struct Counters {
    int Money = PlayerInfoManager::Money();
    int Gems = PlayerInfoManager::Gems();
    int Spins = Storage::GetInt(FortuneWheel::kSpinsKey);
    int Pans = GlobalContants->fryPanThrowCount;
    int Balloons = GlobalContants->balloonThrowCount;
    int Webs = GlobalContants->WebThrowCount;
};

/// What a prize adds once; collecting it doubled adds twice as much.
Counters Gain(const std::string& prize) {
    if (prize == "spin") return {0, 0, 1, 0, 0, 0};
    // "100" and "200" are paid in gems, while the prizes from "1000" up are money.
    if (prize == "100" || prize == "200") return {0, std::stoi(prize), 0, 0, 0, 0};
    if (prize == "1000" || prize == "2000" || prize == "3000") return {std::stoi(prize), 0, 0, 0, 0, 0};
    if (prize == "pan") return {0, 0, 0, 2, 0, 0};
    if (prize == "balloon") return {0, 0, 0, 0, 2, 0};
    if (prize == "jackpot") return {1000, 0, 0, 0, 2, 2};
    // Prizes not named above, "lost" among them, add nothing.
    return {0, 0, 0, 0, 0, 0};
}

void ExpectGain(const Counters& before, const std::string& prize, int times) {
    // `now` is default-constructed and therefore reads the current values, while `gain` holds the
    // expected amounts. A doubled jackpot must thus show 2000 more money, 4 more balloons and 4
    // more webs than `before`.
    const Counters now, gain = Gain(prize);
    EXPECT_EQ(now.Money - before.Money, gain.Money * times) << prize;
    EXPECT_EQ(now.Gems - before.Gems, gain.Gems * times) << prize;
    EXPECT_EQ(now.Spins - before.Spins, gain.Spins * times) << prize;
    EXPECT_EQ(now.Pans - before.Pans, gain.Pans * times) << prize;
    EXPECT_EQ(now.Balloons - before.Balloons, gain.Balloons * times) << prize;
    EXPECT_EQ(now.Webs - before.Webs, gain.Webs * times) << prize;
    // The balance is stored whole at once, while its label still counts up.
    EXPECT_EQ(Storage::GetInt("Money"), now.Money);
    EXPECT_EQ(Storage::GetInt("Gems"), now.Gems);
    // So are the charges won, which a restart reads back.
    if (gain.Balloons > 0) {
        EXPECT_EQ(Storage::GetInt("balloonThrow"), now.Balloons) << prize;
    }
    // The stored count is compared only when the prize includes webs; other prizes give no reason
    // for it to have been written.
    if (gain.Webs > 0) {
        EXPECT_EQ(Storage::GetInt("WebThrow"), now.Webs) << prize;
    }
}

TEST(FortuneWheel, SpinsForCoinsUntilAThousandIsWonThenCollectsItPlainAndDoubled) {
    GameDriver game = InMenu(true);
    PlayerInfoManager::SetMoney(20000);
    game.Click("OpenWheel");
    game.Wait(500ms);
    ASSERT_TRUE(game.Shows("FortuneWheel"));
    EXPECT_FALSE(game.Shows("Home"));
    FortuneWheel& wheel = *FortuneWheel::Instance();
    EXPECT_EQ(wheel.LightCount(), 21);
    EXPECT_EQ(wheel.AnglePerLight(), 12);
    ASSERT_EQ(wheel.RewardCount(), 12);
    EXPECT_EQ(wheel.Caption()->Value, FortuneWheel::kSpinAndWin);
    game.Screenshot("wheel-resting");
    // Takes pictures at a narrow and a wide window, then goes back to 1280 by 720 for the clicks
    // that follow.
    for (const auto& [size, name] : {std::pair{Int2{960, 720}, "4-3"}, {Int2{1680, 720}, "21-9"}}) {
        game.Resize(size);
        game.RunFrames(2);
        game.Screenshot(fmt::format("wheel-{}", name));
    }
    game.Resize({1280, 720});

    int thousands = 0;
    // Ends at the second "1000" or after 40 turns, whichever comes first; the check after the loop
    // tells the two apart.
    for (int spin = 0; spin < 40 && thousands < 2; ++spin) {
        // A stored spin goes first; without one, a spin costs coins.
        const bool stored = Storage::GetInt(FortuneWheel::kSpinsKey) > 0;
        EXPECT_EQ(wheel.SpinType(), stored ? FortuneWheel::StoredSpin : FortuneWheel::BoughtSpin);
        // `paid` is taken before the turn, and `before` after it but ahead of collecting. The
        // difference between them is the price of the turn alone, and the prize is measured from
        // `before`.
        const Counters paid;
        const std::string prize = SpinOnce(game, wheel, spin == 0 ? "wheel-spinning" : "");
        const Counters before;
        EXPECT_EQ(before.Money, paid.Money - (stored ? 0 : wheel.cost));
        EXPECT_EQ(before.Spins, paid.Spins - (stored ? 1 : 0));
        if (spin == 0) game.Screenshot("wheel-win-" + prize);
        // The post-increment in the second condition counts the wins of "1000". The first win
        // compares 0 with 1, falls through to "Collect" and leaves the count at 1; the second
        // compares equal, takes the doubling branch and leaves it at 2.
        if (prize == "lost") {
            EXPECT_FALSE(game.Shows("Double"));
            game.Click("TryAgain");
        } else if (prize == "1000" && thousands++ == 1) {
            game.Screenshot("wheel-win-1000");
            game.Click("Double");
            game.WaitUntil([&] { return game.Shows("AdvertCard/Corner/Close"); }, 8s);
            game.Touch("AdvertCard/Corner/Close");
            game.RunFrames(3);
            EXPECT_FALSE(game.Shows("WinPanel"));
            ExpectGain(before, prize, 2);
            // Skips the check for a single gain below, as this prize was paid twice.
            continue;
        } else {
            game.Click("Collect");
        }
        ExpectGain(before, prize, 1);
        EXPECT_FALSE(game.Shows("WinPanel"));
        if (prize == "1000") {
            game.Wait(300ms);
            game.Screenshot("wheel-counting-up");
        }
    }
    EXPECT_EQ(thousands, 2);

    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    game.Relaunch();
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems);
}

TEST(FortuneWheel, TheFreeTurnComesHalfAnHourAfterTheLastOneWhateverTheRestarts) {
    GameDriver game = InMenu();
    // This reference is for the first launch only; after a relaunch the wheel is fetched anew.
    FortuneWheel& first = OpenTimedWheel(game);
    ASSERT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(first.SpinType(), FortuneWheel::TimedTurn);
    // The 21 characters end after the minutes, so the running seconds don't matter. A wait of 30
    // minutes shows 0:29 as soon as its first second has gone.
    EXPECT_EQ(first.Caption()->Value.substr(0, 21), "Next Free Spin: 0:29:");
    EXPECT_FALSE(first.spinButton->Interactable);
    game.Screenshot("wheel-waiting");

    // Neither a restart nor time away winds the countdown back.
    game.Relaunch(10min);
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    // Ten of the 30 minutes have passed, and a few seconds more, which leaves 19 whole minutes.
    EXPECT_EQ(OpenTimedWheel(game).Caption()->Value.substr(0, 21), "Next Free Spin: 0:19:");

    game.Relaunch(21min);
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    FortuneWheel& wheel = OpenTimedWheel(game);
    // 10 and 21 minutes away make 31, past the half hour, so the free turn is due.
    EXPECT_EQ(wheel.Caption()->Value, FortuneWheel::kSpinAndWin);
    ASSERT_TRUE(wheel.spinButton->Interactable);
    const std::string prize = SpinOnce(game, wheel);
    game.Click(prize == "lost" ? "TryAgain" : "Collect");
    // The prize may change what comes next: a won spin is stored and goes before the timed turn,
    // so the countdown is checked only if the timed turn is still the one on offer.
    if (wheel.SpinType() == FortuneWheel::TimedTurn) {
        game.Wait(1s);
        EXPECT_EQ(wheel.Caption()->Value.substr(0, 21), "Next Free Spin: 0:29:");
        EXPECT_FALSE(wheel.spinButton->Interactable);
    }

    game.Relaunch(5min);
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    if (OpenTimedWheel(game).SpinType() == FortuneWheel::TimedTurn) {
        // Five minutes off a countdown that had just restarted from 30 leaves 24 and some seconds.
        EXPECT_EQ(FortuneWheel::Instance()->Caption()->Value.substr(0, 20), "Next Free Spin: 0:24");
    }
}

TEST(FortuneWheel, WithNothingToSpinWithAnAdvertEarnsASpinThatThenTurns) {
    GameDriver game = InMenu(true);
    // One coin short of the price, so a turn can't be bought.
    PlayerInfoManager::SetMoney(FortuneWheel::Instance()->cost - 1);
    FortuneWheel& wheel = *FortuneWheel::Instance();
    // The menu's wheel, out of coins and stored spins.
    game.Click("OpenWheel");
    game.Wait(500ms);
    EXPECT_EQ(wheel.Caption()->Value, FortuneWheel::kGetSpins);
    EXPECT_TRUE(wheel.VideoIcon->IsActive());
    EXPECT_TRUE(wheel.spinButton->Interactable);
    game.Screenshot("wheel-get-spins");

    // The count before the click is kept, since the advert of the start may already be included in
    // it.
    const int cards = Local().CardsShown();
    game.Click("SpinButton");
    game.RunFrames(2);
    // The click must open the rewarded advert and not turn the wheel; the spin has yet to be
    // earned.
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(Local().CardsShown(), cards + 1);
    EXPECT_EQ(Local().OpenCardFormat(), Format::RewardedVideo);
    game.WaitUntil([&] { return game.Shows("AdvertCard/Corner/Close"); }, 8s);
    game.Screenshot("wheel-get-spins-advert");
    game.Touch("AdvertCard/Corner/Close");
    game.RunFrames(3);
    game.Screenshot("wheel-get-spins-paid");
    // Watched through, the advert pays one stored spin, and the button offers it.
    EXPECT_FALSE(GlobalContants->spinWheel);
    EXPECT_EQ(Storage::GetInt(FortuneWheel::kSpinsKey), 1);
    EXPECT_EQ(wheel.SpinType(), FortuneWheel::StoredSpin);
    EXPECT_EQ(wheel.Caption()->Value, std::string(FortuneWheel::kSpinsLabel) + "1");
    EXPECT_FALSE(wheel.VideoIcon->IsActive());

    const int money = PlayerInfoManager::Money();
    const std::string prize = SpinOnce(game, wheel);
    EXPECT_EQ(Storage::GetInt(FortuneWheel::kSpinsKey), 0);
    // The turn used up the stored spin, so the coins stay as they were, and the prize is not paid
    // until it is collected.
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    if (prize != "lost") {
        // Until the prize is collected the turn is not over: the button takes nothing more, whatever wakes it.
        const int selected = wheel.SelectedReward();
        // Wakes the button by force and calls its handler directly, so the refusal must come from
        // the handler and not from a disabled button.
        wheel.spinButton->Interactable = true;
        wheel.onClickSpinNow();
        EXPECT_EQ(Storage::GetInt(FortuneWheel::kSpinsKey), 0);
        EXPECT_EQ(wheel.SelectedReward(), selected);
        EXPECT_TRUE(game.Shows("WinPanel"));
    }
    const Counters before;
    game.Click(prize == "lost" ? "TryAgain" : "Collect");
    ExpectGain(before, prize, 1);
}

TEST(FortuneWheel, TheSelectionStaysWithinThePrizes) {
    GameDriver game = InMenu();
    FortuneWheel& wheel = *FortuneWheel::Instance();
    wheel.SetSelectedReward(99);
    // Indices run from 0 to 11 for the twelve prizes; 99 is held at the last and -3 at the first.
    EXPECT_EQ(wheel.SelectedReward(), 11);
    wheel.SetSelectedReward(-3);
    EXPECT_EQ(wheel.SelectedReward(), 0);
}

}  // namespace
}  // namespace Testing
