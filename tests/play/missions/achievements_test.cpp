/*
 * Checks that achievements count, unlock and persist, and that collected pieces stay taken and
 * unlock theirs. The achievement tests make purchases or write a saved record, then read the popup
 * and the list panels by the texts found under scene objects. The collection test walks the hero
 * over pieces, compares the manager's count, the log and the reward, and relaunches halfway. After
 * a relaunch the managers and their objects are looked up again instead of being reused.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/pickups/pick_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/missions/game_event_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kRifleRounds = 202;

// The flag is set in the step that runs before the city loads, so the mode is already chosen when
// the scene starts.
GameDriver OpenWorld() {
    return GameDriver::InCity({}, [] { GlobalContants->loadOpenWorldMode = true; });
}

// An unknown name throws, so a misspelt one fails the test with a message and not through a null
// reference.
Achievement& Named(std::string_view name) {
    for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        if (achievement->achievementName == name) return *achievement;
    }
    throw std::runtime_error("No such achievement");
}

// The projection turns each entry into its raw pointer, so this asks for the very same object and
// not for one of equal content.
bool IsActive(const Achievement& achievement) {
    const auto& active = GameEventManager::Instance()->activeAchievements;
    return std::ranges::find(active, &achievement, &Ref<Achievement>::Get) != active.end();
}

// Gathers texts from the whole subtree, so a check need not know which child holds the line it
// looks for.
std::vector<std::string> TextsIn(Object& root) {
    std::vector<std::string> texts;
    for (const Ref<Ui::Text>& text : root.GetAllInChildren<Ui::Text>()) texts.push_back(text->Value);
    return texts;
}

/// The list line of that achievement, under the panel at `list`.
Ref<Object> LineOf(std::string_view list, std::string_view name) {
    // The panel must exist already. Inactive lines are skipped, and a line matches when one of its
    // texts equals the name exactly. Null means no such line, so callers assert on the result
    // before using it.
    for (const Ref<Object>& line : Scenes::FindObject(list)->FindDeep("Content")->Children()) {
        if (!line->IsActive()) continue;
        const std::vector<std::string> texts = TextsIn(*line);
        if (std::ranges::find(texts, name) != texts.end()) return line;
    }
    return nullptr;
}

TEST(Achievements, TheTenthPurchaseUnlocksTheShopperAndBothListsShowItDone) {
    GameDriver game = OpenWorld();
    PlayerInfoManager::SetMoney(100000);
    Achievement& shopper = Named("Big Spender");
    EXPECT_EQ(GameEventManager::Instance()->allAchievements.size(), 11u);
    GameItem& rounds = *ItemsManager::Instance()->GetItem(kRifleRounds);
    // Nine purchases stop one short of the target, to show that nothing unlocks early; the tenth
    // is made on its own below.
    for (int i = 0; i < 9; ++i) ShopManager::Instance()->Buy(rounds);
    EXPECT_EQ(shopper.achiveParams.achiveCounter, 9);
    EXPECT_FALSE(shopper.achiveParams.isDone);
    EXPECT_FALSE(game.Shows("AchievementPopup"));

    ShopManager::Instance()->Buy(rounds);
    EXPECT_TRUE(shopper.achiveParams.isDone);
    // Unlocking takes it out of the active list, while Named still finds it among all
    // achievements.
    EXPECT_FALSE(IsActive(shopper));
    game.RunFrames(20);
    EXPECT_TRUE(game.Shows("AchievementPopup"));
    EXPECT_THAT(TextsIn(*Scenes::FindObject("AchievementPopup")), testing::Contains("Big Spender"));
    game.Screenshot("achievement-popup");
    EXPECT_TRUE(game.Shows("MissionComplete"));
    EXPECT_THAT(TextsIn(*Scenes::FindObject("MissionComplete")), testing::Contains("Achievement unlocked"));
    // The popup leaves by itself within this time, whereas the completion card is closed by its
    // button.
    game.Wait(5s);
    EXPECT_FALSE(game.Shows("AchievementPopup"));
    game.Touch("MissionComplete/Card/Close");
    game.RunFrames(3);

    game.Touch("PauseButton");
    game.Touch("OpenAchievements");
    game.RunFrames(3);
    const Ref<Object> line = LineOf("Canvas/Achievements", "Big Spender");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->FindDeep("Done")->IsActive());
    EXPECT_FALSE(line->FindDeep("NotDone")->IsActive());
    const Ref<Object> killer = LineOf("Canvas/Achievements", "Street Sweeper");
    ASSERT_TRUE(killer);
    EXPECT_THAT(TextsIn(*killer), testing::Contains("0 / 100"));
    game.Screenshot("achievements-in-game");

    game.Relaunch();
    game.Wait(500ms);
    EXPECT_TRUE(Named("Big Spender").achiveParams.isDone);
    EXPECT_FALSE(IsActive(Named("Big Spender")));
}

TEST(Achievements, TheMenuListShowsSavedProgressAndOnlyNamesTheUnsaved) {
    GameDriver game;
    // The record is stored under the achievement's name before the list is opened, so the menu
    // reads it as progress from an earlier game.
    BaseProfile::StoreValue(SaveLoadAchievmentStruct{.isDone = true, .achiveCounter = 10, .achiveTarget = 10},
                            "Big Spender");
    game.WaitUntil([&] { return game.Shows("OpenAchievements"); }, 20s);
    game.Touch("OpenAchievements");
    game.RunFrames(3);
    const Ref<Object> done = LineOf("Achievements", "Big Spender");
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->FindDeep("Done")->IsActive());
    EXPECT_THAT(TextsIn(*done), testing::Contains("10 / 10"));
    const Ref<Object> unsaved = LineOf("Achievements", "Street Sweeper");
    ASSERT_TRUE(unsaved);
    // Without a record there is neither a mark nor progress. The list inside the game differs:
    // there the same untouched achievement shows "0 / 100".
    EXPECT_FALSE(unsaved->FindDeep("Done")->IsActive());
    EXPECT_FALSE(unsaved->FindDeep("NotDone")->IsActive());
    EXPECT_FALSE(unsaved->FindDeep("Progress")->IsActive());
    game.Screenshot("achievements-in-menu");
}

/// The hiding places of one set, in their order.
std::vector<Ref<ObjectRespawner>> PlacesOf(CollectionTypes set) {
    // A respawner belongs to the set whose enum name its object bears. The manager's order is
    // kept, so the test can use the same index for the same place before and after a relaunch.
    std::vector<Ref<ObjectRespawner>> places;
    for (const Ref<ObjectRespawner>& place : CollectionPickUpsManager::Instance()->collectionRespauners) {
        if (place->Host().Name() == Engine::EnumName(set)) places.push_back(place);
    }
    return places;
}

bool PieceStandsAt(const ObjectRespawner& place) {
    // Only an active piece within one unit counts, so one that was taken and merely switched off
    // is not mistaken for a standing one.
    for (const Ref<CollectionPickup>& piece : Scenes::FindAll<CollectionPickup>()) {
        if (piece->Host().IsActive() && Distance(piece->Position(), place.Position()) < 1) return true;
    }
    return false;
}

bool LogShows(GameDriver& game, std::string_view line) {
    // The line may reach the log some time after the pickup, so it is polled for up to six
    // seconds.
    return game.Eventually(
        [&] {
            const std::vector<std::string> lines = TextsIn(*Scenes::FindObject("Game/Log"));
            return std::ranges::find(lines, line) != lines.end();
        },
        6s);
}

/// Walks him over the piece, once its quarter has woken around him.
void Take(GameDriver& game, const ObjectRespawner& place) {
    // He starts ten units short of the place and faces it, so holding W carries him across. The
    // piece has to be seen standing first: otherwise the second wait would end at once with
    // nothing taken.
    game.PlaceHero(place.Position() - kForward * 10.0f, 0);
    game.WaitUntil([&] { return PieceStandsAt(place); }, 8s);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return !PieceStandsAt(place); }, 8s);
    game.KeyUp(Key::W);
}

TEST(Collections, TakenPiecesStayGoneAfterARestartAndTheLastOneUnlocksItsAchievement) {
    GameDriver game = OpenWorld();
    CollectionPickUpsManager& collections = *CollectionPickUpsManager::Instance();
    const std::vector<Ref<ObjectRespawner>> idols = PlacesOf(CollectionTypes::Quorab);
    ASSERT_EQ(idols.size(), 4u);
    EXPECT_EQ(collections.Total(CollectionTypes::Quorab), 4);
    EXPECT_EQ(Named("Quorab Keeper").achiveParams.achiveTarget, 4);
    game.PlaceHero(idols[0]->Position() - kForward * 9.0f, 0);
    game.WaitUntil([&] { return PieceStandsAt(*idols[0]); }, 5s);
    game.Wait(500ms);
    game.Screenshot("collectible");
    // Read just before the first piece is taken, so that the difference is the reward for that
    // piece alone.
    const int money = PlayerInfoManager::Money();
    Take(game, *idols[0]);
    EXPECT_TRUE(LogShows(game, "+You have collected 1 / 4 of Quorab idols"));
    EXPECT_EQ(PlayerInfoManager::Money(), money + CollectionPickup::kReward);
    Take(game, *idols[1]);
    EXPECT_EQ(collections.Taken(CollectionTypes::Quorab), 2);

    // Saved by the pause, and still gone when the game comes back.
    game.Minimise(1s);
    game.Relaunch();
    game.Wait(1s);
    const std::vector<Ref<ObjectRespawner>> again = PlacesOf(CollectionTypes::Quorab);
    EXPECT_EQ(CollectionPickUpsManager::Instance()->Taken(CollectionTypes::Quorab), 2);
    for (int i : {0, 1}) {
        game.PlaceHero(again[i]->Position() - kForward * 10.0f, 0);
        // A piece appears only some time after he arrives, so he stands near for three seconds
        // before its absence counts as proof.
        game.Wait(3s);
        EXPECT_FALSE(PieceStandsAt(*again[i]));
    }
    Take(game, *again[2]);
    // Two pieces come from the save and this is the third of four, so the achievement has to wait
    // for the next. It can unlock there only if the count carried on over the relaunch.
    EXPECT_FALSE(Named("Quorab Keeper").achiveParams.isDone);
    Take(game, *again[3]);
    EXPECT_TRUE(LogShows(game, "+You have collected 4 / 4 of Quorab idols"));
    EXPECT_TRUE(Named("Quorab Keeper").achiveParams.isDone);
    // Completing one set must leave another set's achievement alone.
    EXPECT_FALSE(Named("Zantavio Hunter").achiveParams.isDone);
}

}  // namespace
}  // namespace Testing
