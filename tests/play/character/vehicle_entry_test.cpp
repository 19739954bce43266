/*
 * Parks a mech beside the hero and checks that a boarding attempt refused during a reload leaves
 * him as he was. The fixture does not return until the get-in button shows, so a test can try to
 * board straight away.
 */
#include "content/templates/vehicles/mechs.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

/// The hero on the empty street with a mech parked beside him.
class MechEntry : public HeroScene {
protected:
    MechEntry() {
        const Template model = Content::MechTemplate(Content::MechKind::Bigfoot);
        PoolManager::Instance()->GetFromPool<DrivableMech>(model, street + Vec3(-4, 0, 3) + kUp * 0.1f);
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    }

    // Bound after the base class has been constructed and before this constructor's body runs.
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
};

TEST_F(MechEntry, ARefusedSeatLeavesHimVisibleOnFoot) {
    constexpr int kPistolItem = 108, kSlot = 2;
    WeaponController& weapons = *hero.Get<WeaponController>();
    // Casting to a reference throws if the item is not a weapon, so a wrong id fails here.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistolItem)), kSlot, false);
    weapons.ChooseSlot(kSlot);
    game.Wait(500ms);
    // Set by hand to put the gun in mid-reload at the moment he tries to board.
    weapons.CurrentRangedWeapon()->IsRecharging = true;
    boarding.GetIntoVehicle();
    game.Wait(1s);
    EXPECT_FALSE(boarding.inVehicle);
    EXPECT_TRUE(hero.rootModel->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
