#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/camera/camera_math.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/shop/weapon_dialog_panel.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "play/missions/quest_play.h"

// A new player's road: from an empty data folder, by keys, clicks and touches alone, through the first quests, the
// shop, a chase, a death and the menu's Exit, and back again on the same folder.

namespace Testing {
namespace {

constexpr int kTidecaller = 109;  // a new player has the cheapest pistol already

Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }

/// Runs where `towards` says, turning the camera with the mouse as he goes, until `arrived` or the time is up.
bool RunTowards(GameDriver& game, const std::function<Vec3()>& towards, const std::function<bool()>& arrived,
                Duration limit) {
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    bool there = false;
    Vec3 lastPlace = game.Hero().Position();
    for (int left = static_cast<int>(limit.count() * 15); left > 0 && !(there = arrived()); --left) {
        // Against a wall, he sidesteps along it as a player would, until the way ahead is open.
        if (left % 15 == 0) {
            if (Distance(game.Hero().Position(), lastPlace) < 2) {
                game.KeyDown(Key::D);
                game.Wait(1s);
                game.KeyUp(Key::D);
            }
            lastPlace = game.Hero().Position();
        }
        const float off = SignedAngle(Flat(Camera::Main()->Host().Forward()), Flat(towards()), kUp);
        if (std::abs(off) > 8) {
            game.MoveMouseBy({std::clamp(off, -30.0f, 30.0f) * 2, 0}, 66ms);
        } else {
            game.Wait(66ms);
        }
    }
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    game.RunFrames(2);
    // Running into the metro's entrance opens its map; he shuts it and walks on.
    for (int i = 0; i < 3 && !game.Shows("Canvas/Game"); ++i) {
        game.Screenshot("journey-off-the-way");
        game.Press(Key::Escape);
        game.Wait(500ms);
    }
    return there;
}

/// Turns the camera with the mouse towards that direction, as much as one glance turns it.
void Glance(GameDriver& game, Vec3 direction, Duration time = 66ms) {
    constexpr float kPixelsPerRadian = 250;
    const Vec3 aim = TargetManager::Instance()->GetCameraScreenPointToRay().Direction;
    const Vec2 want = Math::ToSpherical(direction), have = Math::ToSpherical(aim);
    const float right = DeltaAngle(have.x * kRadToDeg, want.x * kRadToDeg) * kDegToRad;
    game.MoveMouseBy(Vec2(right, want.y - have.y) * kPixelsPerRadian, time);
}

/// Takes off and flies where the quest's arrow points, high over the roofs, and comes down by the point.
void FlyAlongTheArrow(GameDriver& game, std::string_view quest) {
    const Ref<Object> arrow = Scenes::FindObject("GameEventManager/DirectionArrow");
    if (!arrow || !arrow->IsActive() || HerosCar()) return;
    const Vec3 point = TargetOf(quest);
    const std::size_t task = TaskIndex(quest);
    const auto reached = [&] { return !IsActive(quest) || TaskIndex(quest) != task; };
    const auto across = [&] { return Length(XZ(point - game.Hero().Position())); };
    // A short way he walks.
    if (across() < 40) return;
    AnimationController& body = *PlayerManager::Instance()->AnimationController;
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    // Straight up over the roofs, across high above them, and down on the point, low enough to land.
    constexpr float kCruise = 75;
    const auto height = [&] { return game.Hero().Position().y - point.y; };
    for (int left = 15 * 40; left > 0 && !reached() && (across() > 12 || height() > 3); --left) {
        const Vec3 ahead = Flat(arrow->Forward());
        if (across() > 30) {
            Glance(game, height() < kCruise - 10 ? Normalized(ahead * 0.2f + kUp) : ahead);
        } else {
            const float down = std::clamp(height() / 10, 0.0f, 1.0f);
            Glance(game, Normalized(ahead * std::clamp(across() / 20, 0.1f, 1.0f) + kDown * down));
        }
    }
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    game.Screenshot(fmt::format("journey-flight-{}", TaskIndex(quest)));
    EXPECT_TRUE(reached() || across() < 15) << "the arrow leads there";
    // The point may take him on the wing, and its panel stops the world until he closes it.
    Settle(game);
    game.Press(Key::F);
    game.WaitUntil([&] { return !body.IsSuperFlying() && body.AnimOnGround(); }, 10s);
}

/// Buys it in the shop; a weapon goes into the first slot that the shop offers.
void Buy(GameDriver& game, int id) {
    ShowInShop(game, id);
    game.Wait(1s);
    game.Click("BuyPanel/Buy");
    game.Wait(300ms);
    game.Screenshot("journey-08-slot");
    if (game.Shows("ShopScreen/Dialogs")) {
        const Ref<Object> slots = Scenes::FindObject("ShopScreen/Dialogs/WeaponSlots/Slots");
        ASSERT_TRUE(slots);
        // The first that takes it as it is, without unlocking.
        for (const Ref<Object>& slot : slots->Children()) {
            const Ref<DialogSlotHelper> helper = slot->Get<DialogSlotHelper>();
            if (!helper || helper->BuyFirst || !helper->Button->Interactable) continue;
            game.Click("WeaponSlots/Slots/" + slot->Name());
            break;
        }
        game.Wait(300ms);
    }
    game.Screenshot("journey-08-bought");
    game.Click("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 3s);
}

/// Runs up to the nearest passer-by that he has not hit yet and punches him.
void PunchSomeone(GameDriver& game, std::vector<Ref<BaseNPC>>& hurt, bool officersToo = false) {
    Ref<BaseNPC> victim;
    for (const Ref<BaseNPC>& npc : TrafficManager::Instance()->SpawnedNpcs()) {
        if (!npc || !npc->Host().IsActive() || !npc->StatusNpc || npc->StatusNpc->IsDead()) continue;
        if ((npc->StatusNpc->Faction == Faction::Police && !officersToo) || std::ranges::find(hurt, npc) != hurt.end())
            continue;
        if (!victim || Distance(npc->Host().Position(), game.Hero().Position()) <
                           Distance(victim->Host().Position(), game.Hero().Position()))
            victim = npc;
    }
    if (!victim) {
        game.Wait(1s);
        return;
    }
    const auto ahead = [&] { return victim->Host().Position() - game.Hero().Position(); };
    const float health = victim->StatusNpc->Health.Current;
    const auto hit = [&] { return victim->StatusNpc->Health.Current < health; };
    // Punching on the run: a passer-by who sees him coming walks on.
    const auto down = [&] { return game.Shows("GoDie"); };
    for (int tries = 0; tries < 5 && !hit() && !down(); ++tries) {
        RunTowards(
            game, ahead, [&] { return Length(XZ(ahead())) < 1.5f || down(); }, 2s);
        if (down()) return;
        game.Press(Key::MouseLeft);
        game.Wait(200ms);
    }
    if (hit()) hurt.push_back(victim);
}

TEST(Journey, FromAnEmptyFolderThroughTheFirstQuestsAndBackWithEverythingKept) {
    GameDriver game({.FreshInstall = true});
    game.WaitToShow("PrivacyPolicy");
    game.Screenshot("journey-01-consent");
    game.Click("PrivacyPolicy/Card/Buttons/Accept");
    game.WaitToShow("Benchmark");
    game.Wait(1s);
    game.Screenshot("journey-02-benchmark");
    game.WaitToShow("Home", 60s);
    game.Screenshot("journey-03-menu");
    game.Click("OpenWorld");
    game.WaitToShow("DailyBonus", 60s);
    game.Screenshot("journey-04-daily-gift");
    game.Touch("DailyBonus/Card/Buttons/Collect");
    game.WaitToShow("Canvas/Game");
    game.Wait(1s);
    game.Screenshot("journey-05-city");

    // The first three quests, following the arrow to each point.
    Play(game, "Tasko", [&] { FlyAlongTheArrow(game, "Tasko"); });
    game.Screenshot("journey-06-first-quest-done");
    Play(game, "Buy item");
    Play(game, "Transfer");
    game.Screenshot("journey-07-transfer-done");
    ASSERT_TRUE(IsAvailable("Street racing"));
    if (HerosCar()) GetOut(game);

    // A pistol of his own, in the slot he picks for it.
    const int beforeBuying = PlayerInfoManager::Money();
    Buy(game, kTidecaller);
    ASSERT_TRUE(ShopManager::Instance()->BoughtAlredy(kTidecaller));
    EXPECT_EQ(PlayerInfoManager::Money(), beforeBuying - 1500);
    Settle(game);

    // Crimes in the street until the police come for him; he runs, and they catch up.
    FactionsManager& factions = *FactionsManager::Instance();
    std::vector<Ref<BaseNPC>> hurt;
    for (int i = 0; i < 20 && factions.WantedStars() < 2; ++i) PunchSomeone(game, hurt);
    ASSERT_GT(factions.WantedStars(), 0);
    game.Screenshot("journey-09-wanted");
    // He takes off and flies straight up, out of their reach, higher than the air lets him live.
    AnimationController& body = *PlayerManager::Instance()->AnimationController;
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    game.KeyDown(Key::W);
    for (int i = 0; i < 15 * 120 && !game.Shows("GoDie"); ++i) {
        Glance(game, kUp);
        if (i == 15 * 4) {
            game.Screenshot("journey-10-fleeing");
            EXPECT_GT(factions.WantedStars(), 0);
        }
        if (i == 15 * 20) game.Screenshot("journey-10-too-high");
    }
    game.KeyUp(Key::W);
    ASSERT_TRUE(game.Shows("GoDie")) << "he is still up at " << game.Hero().Position().y;
    game.Screenshot("journey-11-dead");
    game.Click("GoDie");
    // The city's word in the dark, and then he wakes at the hospital.
    game.WaitUntil([&] { return game.Shows("Dead/Message"); }, 10s);
    game.Wait(1s);
    game.Screenshot("journey-12-the-word");
    game.WaitUntil([&] { return !game.Shows("Dead") && game.Shows("PauseButton"); }, 30s);
    game.Wait(1s);
    game.Screenshot("journey-12-awake");
    EXPECT_EQ(factions.WantedStars(), 0);
    const int money = PlayerInfoManager::Money();

    // Out through the pause panel, the menu and its Exit.
    game.Press(Key::Escape);
    game.WaitToShow("Pause");
    game.Screenshot("journey-13-pause");
    game.Click("MainMenu");
    game.Click("Yes");
    game.WaitToShow("Home", 60s);
    game.Click("Exit");
    game.Screenshot("journey-14-exit");
    game.Click("Yes");
    game.WaitUntil([&] { return !game.IsRunning(); }, 10s);

    // The same installation started again: everything kept but the stars.
    game.Relaunch(1h);
    game.WaitToShow("Home", 60s);
    EXPECT_FALSE(game.Shows("PrivacyPolicy"));
    game.Touch("OpenWorld");
    game.WaitToShow("Canvas/Game", 60s);
    game.Wait(1s);
    game.Screenshot("journey-15-again");
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(kTidecaller));
    for (const char* name : {"Tasko", "Buy item", "Transfer"}) {
        EXPECT_TRUE(QwestProfile::QwestStatus().contains(name)) << name;
        EXPECT_FALSE(IsAvailable(name)) << name;
    }
    EXPECT_TRUE(IsAvailable("Street racing"));
    EXPECT_EQ(FactionsManager::Instance()->WantedStars(), 0);
}

}  // namespace
}  // namespace Testing
