/*
 * Adds a gem-priced catalogue item for each weapon slot that has to be bought, links it to that
 * slot, and then builds the weapon panel on the game's canvas. The weapon controller, the item and
 * shop managers, the game's UI and the weapon manager are fetched from the scene and dereferenced
 * at once, so all of them must be in it before AddWeaponChoice runs.
 */
#include "content/scenes/environment/areas.h"
#include "content/screens/weapon_panel.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

constexpr Ui::Icon kLock{0xE897};  // lock

/// The slots that a new player has still to buy, with gems. Saved games hold the IDs.
struct SlotUnlock {
    // Only the first slot of this type in the weapon set is linked to the item.
    WeaponSlotTypes Slot;
    int ItemId;
    const char* Name;
    int Gems;
};

constexpr SlotUnlock kUnlocks[] = {
    {WeaponSlotTypes::Heavy, 301, "heavy weapon slot", 40},
    {WeaponSlotTypes::Universal, 302, "spare weapon slot", 60},
};

void AddSlotUnlocks(Object& catalogue, WeaponController& weapons) {
    Object& category = catalogue.AddChild("Weapon Slots");
    for (const SlotUnlock& unlock : kUnlocks) {
        GameItem& item = category.AddChild(unlock.Name).Add<GameItem>();
        item.ID = unlock.ItemId;
        item.Type = ItemsTypes::Bonus;
        item.ShopVariables.Name = unlock.Name;
        // Counted in gems, because gemPrice is set along with it: 40 for the heavy slot, 60 for
        // the spare one.
        item.ShopVariables.price = unlock.Gems;
        item.ShopVariables.gemPrice = true;
        item.ShopVariables.HideInShop = true;
        // A weapon set without a slot of this type still gets the catalogue item; only the link is
        // left out.
        if (WeaponSlot* slot = weapons.WeaponSet.GetFirstSlotOfType(unlock.Slot)) slot->BuyToUnlock = item;
    }
}

}  // namespace

void AddWeaponChoice(Scene& scene) {
    WeaponController& weapons = *scene.Get<WeaponController>();
    AddSlotUnlocks(scene.Get<ItemsManager>()->Host(), weapons);
    scene.Get<ShopManager>()->ShopIcons.LockedSlotSprite = kLock;
    Object& canvas = scene.Get<UIGame>()->Host();
    AddWeaponPanel(canvas, *canvas.Find("Game"), weapons, *scene.Get<WeaponManager>());
}

}  // namespace Content::Environment
