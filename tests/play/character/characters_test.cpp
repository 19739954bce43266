/*
 * Plays one long story: the hero buys and equips an item that puts another character in his place,
 * runs, falls and is hurt as that character, then gets his own body back. The same `Equip` call
 * makes the exchange and undoes it, since equipping an item already worn takes it off. Stages
 * build on one another, through the position reached and the shared health display, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "content/tables/characters/characters.h"
#include "engine/physics/cloth.h"
#include "engine/ui/controls/slider.h"
#include "game/camera/camera_manager.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(Characters, TheWardenItemPutsHimInTheHerosPlaceWithCameraAndDisplaysAndTakesHimBack) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    // Kept from before the exchange, because `game.Hero()` gives whoever is the player at the time
    // of the call.
    const Ref<Player> first = game.Hero();
    const Vec3 stood = first->Position();
    GameItem& item = *ItemsManager::Instance()->GetItem(Content::kWardenItem);
    PlayerInfoManager::SetMoney(10000);
    ShopManager::Instance()->Buy(item);
    ShopManager::Instance()->Equip(&item, false);

    ASSERT_FALSE(heroes->PlayerIsDefault());
    const Ref<Player> warden = game.Hero();
    EXPECT_FALSE(first->Host().IsActive());
    EXPECT_LT(Distance(warden->Position(), stood), 0.01f);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref(&warden->Host()));
    // Both must feed the very same display object, or the bar on screen would go on showing the
    // health of the one who is away.
    EXPECT_EQ(warden->Health.StatDisplay, first->Health.StatDisplay);
    EXPECT_TRUE(game.Shows("TakeOff"));
    EXPECT_FALSE(game.Shows("TakeOff/Fly") || game.Shows("ShootRope"));
    EXPECT_TRUE(warden->GetInChildren<SuperKick>()->IsEnabled());

    // His cape is drawn, and it trails as he runs.
    const Cloth& cape = *warden->GetInChildren<Cloth>();
    const Ref<SkinnedMeshRenderer> drawn = warden->GetInChildren<StuffHelper>()->SlotRenderers.cape;
    // The renderer has to draw the sheet that the cloth moves; with a mesh of its own the cape
    // would be seen but would not trail.
    ASSERT_TRUE(drawn && drawn->Shape == cape.Host().Get<Cloth>()->Sheet());
    game.Hold(Key::W, 2s);
    EXPECT_GT(Distance(warden->Position(), stood), 4);
    // The sign is turned so that a larger number means further behind him. It is read straight
    // after the run, and once he has stood for two seconds the hem must have come in by more than
    // 5 cm.
    const float hemBehind = -cape.Points().back().z;
    game.Screenshot("warden-running");
    game.Wait(2s);
    EXPECT_GT(hemBehind, -cape.Points().back().z + 0.05f);
    game.Screenshot("warden-standing");

    // He falls as himself, and gets up again.
    warden->ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(warden->CurrentRagdoll());
    EXPECT_TRUE(warden->CurrentRagdoll()->GetInChildren<Cloth>());
    game.Wait(300ms);
    game.Screenshot("warden-falling");
    // He must be on his feet again before his position is taken as the place where the hero is to
    // reappear.
    game.WaitUntil([&] { return !warden->CurrentRagdoll(); }, 12s);

    warden->Health.Change(-warden->Health.Max / 2);
    EXPECT_NEAR(warden->Health.StatDisplay->Get<Ui::Slider>()->Value(), 0.5f, 0.05f);

    const Vec3 reached = warden->Position();
    ShopManager::Instance()->Equip(&item, false);
    EXPECT_TRUE(heroes->PlayerIsDefault());
    EXPECT_TRUE(first->Host().IsActive());
    EXPECT_LT(Distance(first->Position(), reached), 0.01f);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref(&first->Host()));
    game.Wait(1s);
    // The reference does not keep the character alive, so it turns false once he has been
    // destroyed.
    EXPECT_FALSE(warden);
    EXPECT_TRUE(game.Shows("TakeOff/Fly"));
    game.Screenshot("hero-back");

    // Taking over again leaves a jump at its old price.
    CharacterStat& stamina = first->stats.stamina;
    stamina.Setup();
    game.Press(Key::Space);
    game.Wait(300ms);
    // A jump costs 5, give or take 0.5, so one charged twice after the exchange would take 10 and
    // fail here.
    EXPECT_NEAR(stamina.Current, stamina.Max - 5, 0.5f);
}

}  // namespace
}  // namespace Testing
