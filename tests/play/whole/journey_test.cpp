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
#include "play/whole/by_hand.h"

// A new player's road: from an empty data folder, by keys, clicks and touches alone, through the first quests, the
// shop, a chase, a death and the menu's Exit, and back again on the same folder.

namespace Testing {
namespace {

constexpr int kTidecaller = 109;  // a new player has the cheapest pistol already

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

/// Whom a spree has gone for: those he hit are left alone, and one who got away twice is let go.
struct Spree {
    std::vector<Ref<BaseNPC>> hurt, missed;
    bool Spares(const Ref<BaseNPC>& npc) const {
        return std::ranges::find(hurt, npc) != hurt.end() || std::ranges::count(missed, npc) >= 2;
    }
};

/// Runs up to the nearest passer-by that the spree does not spare and punches him.
void PunchSomeone(GameDriver& game, Spree& spree, bool officersToo = false) {
    ClearTheScreen(game);
    // Nobody by the ring of a quest that waits: running into it would begin the quest.
    std::vector<Vec3> rings;
    for (const Ref<Qwest>& quest : Hub().availableQwests) {
        if (const Ref<QwestStart> start = StartOf(quest->Name)) rings.push_back(start->Position());
    }
    const auto byARing = [&](Vec3 place) {
        return std::ranges::any_of(rings, [&](Vec3 ring) { return Across(ring, place) < 15; });
    };
    Ref<BaseNPC> victim;
    for (const Ref<BaseNPC>& npc : TrafficManager::Instance()->SpawnedNpcs()) {
        if (!npc || !npc->Host().IsActive() || !npc->StatusNpc || npc->StatusNpc->IsDead()) continue;
        if (byARing(npc->Host().Position())) continue;
        if ((npc->StatusNpc->Faction == Faction::Police && !officersToo) || spree.Spares(npc)) continue;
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
        ClearTheScreen(game);
        RunTowards(
            game, ahead, [&] { return Length(XZ(ahead())) < 1.5f || down(); }, 2s);
        if (down()) return;
        // A blow goes where he faces, and he faces the way he looks: look at the victim before striking.
        Glance(game, Normalized(ahead() * Vec3(1, 0, 1)));
        game.Press(Key::MouseLeft);
        game.Wait(200ms);
    }
    (hit() ? spree.hurt : spree.missed).push_back(victim);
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
    PlayByHand(game, "Tasko");
    game.Screenshot("journey-06-first-quest-done");
    PlayByHand(game, "Buy item");
    PlayByHand(game, "Transfer");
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
    // They forget a crime after twenty quiet seconds, so he goes for those at hand, and is off at the first star.
    Spree spree;
    for (int i = 0; i < 40 && factions.WantedStars() == 0 && !game.Shows("GoDie"); ++i) PunchSomeone(game, spree);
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
