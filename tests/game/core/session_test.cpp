/*
 * Runs the profile, storage, sound, time and cheat code in a test scene and checks the state a
 * player's save and session are left in. The fixture supplies the player profile, and its helper
 * carries out one whole save conversion and hands back what that reported. The conversion tests
 * fill profile and storage first, convert, then read both back. The last two drive pausing and the
 * cheat panel directly.
 */
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/profile/sync_stored_data.h"
#include "game/core/session/gameplay_utils.h"
#include "game/core/tools/cheat_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Session : public SceneTest {
protected:
    Session() { Spawn<PlayerInfoManager>(); }

    /// What the label says afterwards.
    std::string Migrate() {
        // Each call spawns a converter of its own, so two calls in one test act like two launches
        // over the same stored data. With both rates at 0.5, a conversion that took place shows up
        // as a halved amount.
        SyncStoredData& migration = Spawn<SyncStoredData>([](SyncStoredData& made) {
            made.work = true;
            made.VersionKey = "2";
            made.MoneyExchangeRate = made.ExpExchangeRate = 0.5f;
            made.Panel = made.Host().AddChild("Panel");
            made.debug = made.Panel->Add<Ui::Text>();
        });
        // Long enough for the panel to have hidden itself, while the label's text can still be
        // read.
        RunSeconds(5.1f);
        EXPECT_FALSE(migration.Panel->IsActive());
        return migration.debug->Value;
    }
};

TEST_F(Session, ConvertsAnOldSaveOnce) {
    PlayerInfoManager::SetMoney(10'000);
    PlayerInfoManager::SetExperience(500);
    PlayerInfoManager::SetUpgradePoints(3);
    BaseProfile::StoreValue(true, "Axe");
    BaseProfile::StoreValue(true, "Minigun");

    // The old sum is 10,000 plus 3000 for each of the two weapons, and half of 16,000 is 8000.
    EXPECT_EQ(Migrate(), "old money 16000, new money 8000 \n old exp 500, new exp 250");
    EXPECT_FALSE(BaseProfile::HasKey("Axe"));
    EXPECT_EQ(Migrate(), "User already have version actual key");
    EXPECT_EQ(PlayerInfoManager::Money(), 8000);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 3);
}

TEST_F(Session, NeverTakesANewPlayersProgressForAnOldSave) {
    Migrate();
    PlayerInfoManager::SetMoney(100);
    // The first run met an empty save and must have left it marked as current, or this one would
    // halve the 100 to 50.
    Migrate();
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(Session, ConvertsOnlyASaveThatSaysItIsOlder) {
    // Whether each converts, and whether it is damaged.
    const std::tuple<std::function<void()>, bool, bool> kVersions[] = {
        {[] { Storage::SetText("VersionKey", "1"); }, true, false},
        {[] { Storage::SetText("VersionKey", "3"); }, false, false},
        {[] { Storage::SetText("VersionKey", ""); }, false, true},
        {[] { Storage::SetText("VersionKey", "-1"); }, false, true},
        {[] { Storage::SetText("VersionKey", "\x01 garbage"); }, false, true},
        {[] { Storage::SetInt("VersionKey", 1); }, false, true},
    };
    int warnings = 0;
    for (const auto& [write, converts, isDamaged] : kVersions) {
        // Storage carries over from row to row, so money, weapon and version are written afresh
        // each time.
        PlayerInfoManager::SetMoney(10'000);
        BaseProfile::StoreValue(true, "Axe");
        write();
        const std::string said = Migrate();
        // Converted at half: the money and an old weapon's 3000.
        EXPECT_EQ(PlayerInfoManager::Money(), converts ? 6500 : 10'000) << said;
        EXPECT_EQ(BaseProfile::HasKey("Axe"), !converts) << said;
        // A damaged version is taken for the current one, after a word.
        if (isDamaged) {
            EXPECT_EQ(Storage::GetText("VersionKey"), "2");
        }
        // The expected count is a running total over the rows: 0, 0, 1, 2, 3, 4.
        EXPECT_EQ(log.Count("VersionKey"), warnings += isDamaged);
    }
}

TEST_F(Session, PausesInSilenceAndResumesAtTheInterruptedSpeed) {
    // Neither check expects -1, so the 0 and the 1 can only have come through the event.
    float volume = -1;
    SoundManager::Instance()->GameSoundChanged.Add(nullptr, [&](float value) { volume = value; });
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    // Pausing twice must not record the stopped clock as the speed to return to, or resuming would
    // give 0 instead of 0.5.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    EXPECT_EQ(volume, 0);
    EXPECT_TRUE(Storage::Has("Money"));

    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(volume, 1);
}

TEST_F(Session, ShowsCheatsOnlyForDebugging) {
    for (const bool isDebug : {false, true}) {
        hardware.IsDebug = isDebug;
        // The panel is handed over in the callback because its state is checked straight after the
        // spawn, with no frame run in between.
        const auto& cheats = Spawn<CheatManager>([](auto& made) { made.cheatPanel = made.Host().AddChild("Panel"); });
        EXPECT_EQ(cheats.cheatPanel->IsActive(), isDebug);
    }
}

}  // namespace
}  // namespace Testing
