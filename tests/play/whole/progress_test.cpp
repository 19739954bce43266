#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/scene/scenes.h"
#include "engine/serial/enum_names.h"
#include "engine/storage/storage.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/combat/ammo/ammo_containers.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/pickups/pick_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest.h"
#include "game/missions/qwest_profile.h"
#include "game/population/factions/factions_manager.h"
#include "game/services/offers/data_dravlock.h"
#include "support/game_driver.h"
#include "support/shop_items.h"
#include "support/test_hardware.h"

// One player's progress through two sessions on one save: all that play can earn, spend or choose is changed, then the
// game is killed without its quit hooks, started again, changed once more and quit as the window's close button does.
// Each time, the next start must show exactly what the last one left.

namespace Testing {
namespace {

using namespace Game;
namespace fs = std::filesystem;

constexpr int kRifle = 112;
constexpr int kRifleRounds = 202;

GameItemWeapon& Rifle() { return *ItemsManager::Instance()->GetItem(kRifle).As<GameItemWeapon>(); }
GameItemAmmo& RifleRounds() { return *ItemsManager::Instance()->GetItem(kRifleRounds).As<GameItemAmmo>(); }

std::vector<Ref<ObjectRespawner>> CollectionPlaces() {
    std::vector<Ref<ObjectRespawner>> places;
    for (const Ref<ObjectRespawner>& place : CollectionPickUpsManager::Instance()->collectionRespauners) {
        if (place->Host().Name() == Engine::EnumName(CollectionTypes::Quorab)) places.push_back(place);
    }
    return places;
}

/// The factions whose relation the save keeps: the police and their friends follow the wanted level, which no save
/// keeps.
std::vector<Faction> KeptFactions() {
    std::vector<Faction> kept;
    const FactionsManager& factions = *FactionsManager::Instance();
    for (int i = static_cast<int>(Faction::Civilian); i <= static_cast<int>(Faction::BossMafia); ++i) {
        const auto faction = static_cast<Faction>(i);
        if (factions.GetNPCRelations(faction, Faction::Police) != Relations::Friendly) kept.push_back(faction);
    }
    return kept;
}

/// Those of the reserve, and those in the cartridge of the gun in hand.
int RoundsOwned(const GameItemAmmo& rounds) {
    int owned = AmmoManager::Instance()->GetContainer(rounds.AmmoType)->AmmoCount();
    const Ref<RangedWeapon> held = PlayerManager::Instance()->WeaponController()->CurrentRangedWeapon();
    if (held && held->AmmoType == rounds.AmmoType) owned += held->AmmoInCartridgeCount();
    return owned;
}

bool PieceStandsAt(const ObjectRespawner& place) {
    for (const Ref<CollectionPickup>& piece : Scenes::FindAll<CollectionPickup>()) {
        if (piece->Host().IsActive() && Distance(piece->Position(), place.Position()) < 1) return true;
    }
    return false;
}

/// Everything that play can change, as the game shows it, one line each, with the key it is stored under.
std::string Progress() {
    std::ostringstream out;
    const auto line = [&](std::string_view what, std::string_view key, const auto& value) {
        out << what << " [" << key << "] " << value << '\n';
    };
    using Info = PlayerInfoManager;
    line("money", "Money, MoneyPlayerInfo", Info::Money());
    line("gems", "Gems, GemsPlayerInfo", Info::Gems());
    line("experience", "ExperiencePlayerInfo", Info::Experience());
    line("level", "LvLPlayerInfo", Info::Level());
    line("VIP level", "VipLvLPlayerInfo", Info::VipLevel());
    line("upgrade points", "UpgradePointsPlayerInfo", Info::UpgradePoints());
    line("gems ever received", "AllReceivedGemsPlayerInfo", Info::AllRecievedGems());
    line("money ever received", "TotalReceivedMoneyPlayerInfo", Info::TotalReceivedMoney());
    line("money ever spent", "TotalSpentMoneyPlayerInfo", Info::TotalSpentMoney());
    line("health stat", "Health", StatsManager::GetStat(StatsList::Health));
    const ShopManager& shop = *ShopManager::Instance();
    const auto owned = std::ranges::count_if(ThingsForCash(), [&](GameItem* item) { return shop.BoughtAlredy(*item); });
    line("things owned", "BoughtItemsKeys, BoughtItemsValues", owned);
    line("rifle rounds", "BoughtItemsValues", RoundsOwned(RifleRounds()));
    line("rifle in the loadout", "Loadout", StuffManager::Instance()->AlredyEquiped(Rifle()));
    line("web charges", "WebThrow", GlobalContants->WebThrowCount);
    line("bubble charges", "bubbleThrow", GlobalContants->bubbleThrowCount);
    line("balloon charges", "balloonThrow", GlobalContants->balloonThrowCount);
    line("stored spins", FortuneWheel::kSpinsKey, Storage::GetInt(FortuneWheel::kSpinsKey));
    for (const Faction faction : KeptFactions()) {
        line(fmt::format("relation with {}", Engine::EnumName(faction)), "PlayerRelationsValues",
             FactionsManager::Instance()->GetPlayerRelationsValue(faction));
    }
    line("collection pieces", "Collections", CollectionPickUpsManager::Instance()->Taken(CollectionTypes::Quorab));
    for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        line("achievement " + achievement->achievementName, achievement->achievementName,
             fmt::format("{}/{}{}", achievement->achiveParams.achiveCounter, achievement->achiveParams.achiveTarget,
                         achievement->achiveParams.isDone ? " done" : ""));
    }
    std::string quests;
    for (const auto& [name, done] : QwestProfile::QwestStatus()) quests += name + ";";
    line("quests done", "QwestStatus", quests);
    line("quality", "QualityLevel", QualityManager::QualityLevel());
    line("sound volume", "SoundVolume", SoundManager::Instance()->GetSoundValue());
    line("music volume", "MusicVolume", SoundManager::Instance()->GetMusicValue());
    line("view distance", "FarClipPlane", QualityManager::FarClipPlane());
    line("traffic", "MaxCountVehicles, MaxCountPedestrians",
         fmt::format("{} cars, {} walkers", QualityManager::CountVehicles(), QualityManager::CountPedestrians()));
    line("auto-aim", "AutoAim", TargetManager::Instance()->UseAutoAim);
    return out.str();
}

void ExpectSame(const std::string& before, const std::string& after) {
    std::istringstream was(before), is(after);
    for (std::string left, right; std::getline(was, left);) {
        std::getline(is, right);
        EXPECT_EQ(left, right);
    }
}

/// The wheel stands in the menu: out through the pause panel, a turn of it, and back into the city.
void TurnTheWheel(GameDriver& game, int round) {
    game.Press(Key::Escape);
    game.WaitToShow("Pause");
    game.Click("MainMenu");
    game.Click("Yes");
    game.WaitToShow("Home", 60s);
    // Adverts earn stored spins, which go before coins; one is turned.
    for (int advert = 0; advert < 3 - round; ++advert) {
        GlobalContants->spinWheel = true;
        Data_Dravlock::RewardedAdWatched();
    }
    game.Click("OpenWheel");
    game.Wait(500ms);
    EXPECT_EQ(FortuneWheel::Instance()->SpinType(), FortuneWheel::StoredSpin);
    game.Click("SpinButton");
    game.WaitUntil([&] { return game.Shows("WinPanel"); }, 15s);
    game.Screenshot(fmt::format("progress-wheel-{}", round));
    game.Click(game.Shows("TryAgain") ? "TryAgain" : "Collect");
    game.Click("CloseWheel");
    game.Touch("OpenWorld");
    game.WaitToShow("Canvas/Game", 60s);
}

/// Takes the gun up from the weapon panel and fires a few rounds at the sky.
void FireInTheAir(GameDriver& game, const GameItemWeapon& gun) {
    const WeaponSet& slots = game.Hero().Get<WeaponController>()->WeaponSet;
    const auto slot = std::ranges::find(slots.Slots, gun.Weapon, &WeaponSlot::WeaponPrefab);
    ASSERT_NE(slot, slots.Slots.end());
    game.Press(Key::Tab);
    game.Wait(300ms);
    game.Click(fmt::format("Slot{}", slot - slots.Slots.begin()));
    game.Wait(1s);
    game.MoveMouseBy({0, -500});
    game.Hold(Key::MouseLeft, 1s);
    game.Wait(500ms);
    const Ref<RangedWeapon> held = game.Hero().Get<WeaponController>()->CurrentRangedWeapon();
    ASSERT_TRUE(held);
    EXPECT_GT(held->AmmoInCartridgeCount(), 0);
    EXPECT_LT(held->AmmoInCartridgeCount(), held->AmmoCartridgeCapacity);
}

/// Plays a little and changes each thing in `Progress`; `round` makes each session's changes differ from the last.
void Earn(GameDriver& game, int round) {
    game.Wait(1s);
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + 50'000);
    TurnTheWheel(game, round);

    // A level-up's point buys a stat level on the upgrade screen; the experience then rises by less than a level.
    LevelManager::Instance()->AddExperience(LevelManager::Instance()->ExpForNextLevel, false);
    LevelManager::Instance()->AddExperience(round * 70, false);
    game.Touch("UpgradeButton");
    game.Wait(500ms);
    game.Click("Upgrade Health/Raise");
    game.Press(Key::Escape);
    PlayerInfoManager::SetVipLevel(round + 1);

    // Shopping: the first session buys the rifle, which goes into the loadout, the second takes it off again; each buys
    // a thing and a stack of rounds, which the shopper's achievement counts.
    if (round == 1) {
        ShopManager::Instance()->Buy(Rifle());
        // Rounds in the gun when the game ends are as much the player's as those in the reserve.
        FireInTheAir(game, Rifle());
    } else {
        ShopManager::Instance()->Equip(Rifle(), false);
    }
    for (GameItem* thing : ThingsForCash()) {
        if (ShopManager::Instance()->BoughtAlredy(*thing) || !ShopManager::Instance()->ItemAvailableForBuy(*thing))
            continue;
        ShopManager::Instance()->Buy(*thing);
        break;
    }
    ShopManager::Instance()->Buy(RifleRounds());

    // A rewarded advert for gems, and one to refill the balloons; then a web is thrown.
    GlobalContants->freeGems = true;
    Data_Dravlock::RewardedAdWatched();
    GlobalContants->BallonWatched = true;
    Data_Dravlock::RewardedAdWatched();
    game.Press(Key::Digit3);
    game.Wait(2500ms);
    if (round == 2) {
        game.Press(Key::Digit5);
        game.Wait(2500ms);
    }

    // A piece of a collection, walked over.
    const ObjectRespawner& place = *CollectionPlaces()[static_cast<std::size_t>(round - 1)];
    game.PlaceHero(place.Position() - kForward * 10.0f, 0);
    game.WaitUntil([&] { return PieceStandsAt(place); }, 8s);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return !PieceStandsAt(place); }, 8s);
    game.KeyUp(Key::W);

    // A quest done, as its last task ends it.
    // Not one that leads to a chapter that starts the city afresh.
    GameEventManager& hub = *GameEventManager::Instance();
    const auto plain = std::ranges::find_if(hub.availableQwests, [](const Ref<Qwest>& quest) {
        return std::ranges::none_of(quest->QwestTree, [](const Ref<Qwest>& next) {
            return next && (next->Name == "Steal a car 2" || next->isCallerLevel);
        });
    });
    ASSERT_NE(plain, hub.availableQwests.end());
    // Its reward turns a gang for or against the hero.
    (*plain)->Rewards.RelationRewards = {{{round == 1 ? Faction::Mafia : Faction::Rednecks, 2.5f * round}}};
    hub.QwestResolved(*plain);

    // The settings; not the lowest level, which holds the traffic to its least at every start.
    QualityManager::ChangeQuality(round == 1 ? QualityLvls::High : QualityLvls::Mid, false);
    SoundManager::Instance()->SetSoundValue(0.25f * static_cast<float>(round));
    TargetManager::Instance()->ChangeAutoAim();
    game.Press(Key::Escape);
    game.Click("OpenSettings");
    game.Wait(300ms);
    const float share = round == 1 ? 0.3f : 0.8f;
    for (const char* slider : {"ViewDistance/Slider", "TrafficDensity/Slider", "Music/Slider"})
        game.Slide(slider, share);
    game.Press(Key::Escape);
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("PauseButton"));
    game.RunFrames(2);
}

TEST(Progress, EverythingThatPlayChangesSurvivesAKillAndAQuit) {
    const TestHardware scratch;
    const fs::path data = scratch.DataFolder;
    const auto inCity = [&] {
        return GameDriver::InCity({.DataFolder = data}, [] { GlobalContants->loadOpenWorldMode = true; });
    };
    const std::string fresh = [&] {
        // The first session is played in a process of its own, which is killed once it has played.
        int pipes[2];
        EXPECT_EQ(pipe(pipes), 0);
        const pid_t run = fork();
        if (run == 0) {
            close(pipes[0]);
            GameDriver game = inCity();
            Earn(game, 1);
            const std::string played = Progress() + '\0';
            if (::testing::Test::HasFailure() || write(pipes[1], played.data(), played.size()) < 0) _exit(3);
            for (;;) game.RunFrames(1);
        }
        close(pipes[1]);
        std::string said;
        for (char letter = 0; read(pipes[0], &letter, 1) == 1 && letter != '\0';) said += letter;
        kill(run, SIGKILL);
        int status = 0;
        waitpid(run, &status, 0);
        close(pipes[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first session failed: " << said;
        return said;
    }();
    ASSERT_FALSE(fresh.empty());

    GameDriver game = inCity();
    game.Wait(1s);
    {
        SCOPED_TRACE("after the kill");
        ExpectSame(fresh, Progress());
    }
    game.Screenshot("progress-after-kill");

    Earn(game, 2);
    const std::string played = Progress();
    EXPECT_NE(played, fresh);
    game.Relaunch();
    game.Wait(1s);
    SCOPED_TRACE("after the quit");
    ExpectSame(played, Progress());
}

}  // namespace
}  // namespace Testing
