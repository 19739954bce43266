/*
 * Checks that the player's counters keep their limits, reach the storage at once and come back
 * after a crash, a damaged entry or a reset. The fixture loads a menu scene that holds
 * PlayerInfoManager; tests change counters through it, destroy it and load the menu again, so that
 * the values have to come from the storage.
 */
#include "game/core/profile/player_info_manager.h"

#include "engine/storage/storage.h"
#include "game/core/profile/base_profile.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum PlayerInfoType;
using Info = PlayerInfoManager;

class Counters : public SceneTest {
protected:
    Counters() {
        Scenes::Define("Menu", [](Scene& scene) { scene.Add("Counters").Add<Info>(); });
        Scenes::Define("Environment", [](Scene&) {});
        Load("Menu");
    }

    void Load(std::string_view scene, LoadMode mode = LoadMode::Replace) {
        Scenes::Load(scene, mode);
        RunFrames();
    }

    /// Leaves only what has reached the storage, as a crash would.
    void CrashAndRelaunch() {
        // The counters outlive a change of scene, so reloading the menu alone would keep the
        // values in memory and prove nothing about the storage.
        Info::Instance()->Host().Destroy();
        RunFrames();
        Load("Menu");
    }

    static int Stored(PlayerInfoType type) { return BaseProfile::GetValue<int>(EnumName(type) + "PlayerInfo"); }
};

TEST_F(Counters, AddTheVipBonusAndStayInRange) {
    // The bonus is a tenth per VIP level: 500 at level 3 becomes 650, and 7 at level 1 becomes
    // 7.7, stored as 8. Money stops at 2,147,000,000, even where the sum would overflow an int, as
    // 5 plus a doubled 2,000,000,000 would. Gems stop at 0 and the level at 50, while
    // TotalSpentMoney may go below zero and gets no bonus on its -300.
    const struct {
        PlayerInfoType type;
        int vipLevel, before, amount, after;
    } cases[] = {
        {Money, 0, 0, 123'456'789, 123'456'789},
        {Money, 3, 0, 500, 650},
        {Money, 10, 0, 500, 1000},
        {Experience, 1, 0, 7, 8},
        {Money, 0, 2'146'900'000, 1'000'000, 2'147'000'000},
        {Money, 10, 5, 2'000'000'000, 2'147'000'000},
        {Gems, 0, 5, -9, 0},
        {LvL, 0, 49, 5, 50},
        {TotalSpentMoney, 5, 0, -300, -300},
    };
    for (const auto& [type, vipLevel, before, amount, after] : cases) {
        Info::SetVipLevel(vipLevel);
        Info::Instance()->SetInfoValue(type, before);
        Info::Instance()->ChangeInfoValue(type, amount, true);
        EXPECT_EQ(Info::Instance()->GetInfoValue(type), after) << EnumName(type) << " + " << amount;
    }
}

TEST_F(Counters, StoreEveryRiseAndFallAtOnce) {
    // Small rises, falls and a level-up's fresh start of the experience: what a crash must not undo.
    const struct {
        PlayerInfoType type;
        int value;
    } changes[] = {{Money, 999},       {Money, 10},        {Experience, 40},      {Experience, 0},
                   {UpgradePoints, 3}, {UpgradePoints, 1}, {TotalSpentMoney, 25}, {VipLvL, 2}};
    for (const auto& [type, value] : changes) {
        Info::Instance()->SetInfoValue(type, value);
        EXPECT_EQ(Stored(type), value) << EnumName(type);
    }
}

TEST_F(Counters, SurviveACrashWithoutRefundsOrLosses) {
    Info::SetLevel(7);
    Info::SetMoney(5000);
    Info::SetMoney(1200);
    Info::SetExperience(350);
    Info::SetUpgradePoints(4);
    Info::SetUpgradePoints(2);
    CrashAndRelaunch();
    EXPECT_EQ(Info::Level(), 7);
    EXPECT_EQ(Info::Money(), 1200);
    EXPECT_EQ(Info::Experience(), 350);
    EXPECT_EQ(Info::UpgradePoints(), 2);

    Info::Instance()->SaveAllInfoValues();
    // Without the plain copy the main entry alone must give 1200. The total stays at 5000, as
    // neither the fall to 1200 nor the reload counts as a gain.
    Storage::Delete("Money");
    CrashAndRelaunch();
    EXPECT_EQ(Info::Money(), 1200);
    EXPECT_EQ(Info::TotalReceivedMoney(), 5000);
}

TEST_F(Counters, OneThatCannotBeReadFallsBackOnItsPlainCopyOrItsStartAndSparesTheRest) {
    Info::SetMoney(5000);
    Info::SetGems(30);
    Info::SetLevel(7);
    Info::SetExperience(2500);
    int launches = 0;
    for (const char* text : {"[1,2,3]", "\x01 garbage", "", R"({"$content":1e12,"$type":"System.Double"})"}) {
        SCOPED_TRACE(text);
        ++launches;
        // Saving comes before the spoiling, as it would otherwise write good entries over the bad
        // text.
        Info::Instance()->SaveAllInfoValues();
        for (const PlayerInfoType spoilt : {Money, Gems, Experience, LvL}) {
            Storage::SetText("v1_3_" + EnumName(spoilt) + "PlayerInfo", text);
        }
        CrashAndRelaunch();
        EXPECT_EQ(Info::Money(), 5000);
        EXPECT_EQ(Info::Gems(), 30);
        EXPECT_EQ(Info::Experience(), 0);
        EXPECT_EQ(Info::Level(), 1);
        // The log keeps its lines from round to round, so the count grows by one with each launch.
        EXPECT_EQ(log.Count("v1_3_LvLPlayerInfo"), launches) << "one warning each time";
        // Nothing else went, and each counter can change and be saved as before.
        EXPECT_EQ(Info::TotalReceivedMoney(), 5000);
        Info::SetLevel(7);
        Info::SetExperience(2500);
        EXPECT_EQ(Stored(LvL), 7);
        EXPECT_EQ(Stored(Money), 5000);
    }
    // A plain copy that the counter could never hold is no newer value.
    for (const int copy : {-1, 2'147'483'647}) {
        // Money tops out at 2,147,000,000, so 2,147,483,647 is as impossible as -1.
        Storage::SetInt("Money", copy);
        CrashAndRelaunch();
        EXPECT_EQ(Info::Money(), 5000) << copy;
    }
    EXPECT_EQ(log.Count("The saved value Money is"), 2);
}

TEST_F(Counters, TotalEachGainOnceInTheMenuAndTheCity) {
    int calls = 0;
    Info::Instance()->AddOnValueChangedEvent(Gems, nullptr, [&](int) { ++calls; });
    Info::SetGems(10);
    Load("Environment");
    Info::SetGems(15);
    Load("Menu", LoadMode::Additive);
    Info::SetGems(20);
    Info::SetGems(1);
    // The gains are 10, 5 and 5. The second PlayerInfoManager from the additive load must not
    // count the last one again, which would give 25, and the fall to 1 takes nothing off.
    EXPECT_EQ(Info::AllRecievedGems(), 20);
    // Four changes make one call: the handler hears the first and is dropped when another scene
    // replaces the menu.
    EXPECT_EQ(calls, 1);
}

TEST_F(Counters, StartAfreshWithEveryGemEverReceived) {
    Info::SetGems(100);
    Info::SetGems(40);
    Info::SetMoney(700);
    Info::SetLevel(9);
    Info::Instance()->AddSpendMoney(-50);
    Info::ClearPlayerInfo();

    // The first pass checks the reset itself, the second that it reached the storage.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(Info::Gems(), 100);
        EXPECT_EQ(Info::Money(), 0);
        EXPECT_EQ(Info::Level(), 1);
        EXPECT_EQ(Info::TotalReceivedMoney(), 700);
        EXPECT_EQ(Info::TotalSpentMoney(), -50);
        CrashAndRelaunch();
    }
}

}  // namespace
}  // namespace Testing
