/*
 * Runs the shop's slot dialogs, in which the player picks where a weapon goes or buys a locked
 * slot first. UpdatePanel asks the panel's virtual methods about each helper and passes the
 * answers to UpdateSlot, which draws the button. A click comes back through OnClick, and BuyFirst,
 * set during that redraw, decides between BuySlot and ProceedSlot. Equipping closes the dialog,
 * while buying leaves it open and redraws it.
 */
#include "game/economy/shop/weapon_dialog_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/screen/universal_yes_no_panel.h"

namespace Game {
namespace {

constexpr auto kSlotTitle = "New weapon slot";
constexpr auto kNotEnoughTitle = "Not enough gems";

Ref<WeaponController> HeroWeapons() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players ? players->DefaultWeaponController() : nullptr;
}

}  // namespace

void ShopDialogPanel::Deinit() {
    Host().SetActive(false);
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) shop->CloseDialogPanel();
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    // A null item keeps the previous one, so the redraw after a slot purchase still judges the
    // slots against the weapon being placed.
    if (item) currItem = item;
    for (const Ref<DialogSlotHelper>& helper : DialogHelpers) {
        const GameItem* current = currItem ? &*currItem : nullptr;
        // CheckAvailable also sets BuyFirst, which UpdateSlot reads, and arguments are finished
        // before the call begins. Their order among themselves is not fixed, so GetImage tests the
        // purchase itself instead of reading BuyFirst.
        helper->UpdateSlot(CheckAvailable(*helper, current), GetImage(*helper), CheckHighlighted(*helper, current));
    }
}

void WeaponDialogPanel::BuyWeaponSlot(const WeaponSlot& slot, std::function<void()> additionalAction) {
    if (!slot.BuyToUnlock) return;
    GameItem& unlock = *slot.BuyToUnlock;
    const Ref<ShopManager> shop = ShopManager::Instance();
    const bool affordable = shop->ItemAvailableForBuy(unlock) && shop->EnoughMoneyToBuyItem(unlock);
    UniversalYesNoPanel& dialog = *UniversalYesNoPanel::Instance();
    if (!affordable) {
        // Only an answer that closes it: there is nothing to agree to.
        dialog.DisplayOffer2(kNotEnoughTitle, "You do not have enough gems for this slot.", {}, {}, true);
        return;
    }
    const std::string message =
        fmt::format("Unlock the {} for {} gems?", unlock.ShopVariables.Name, unlock.ShopVariables.price);
    // The answer comes later, so the callback holds a reference of its own and tests it before
    // buying.
    const Ref<GameItem> item = unlock;
    dialog.DisplayOffer(kSlotTitle, message, [item, action = std::move(additionalAction)] {
        if (!item) return;
        ShopManager::Instance()->Buy(*item);
        if (action) action();
    });
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    const Ref<StuffManager> stuff = StuffManager::Instance();
    if (stuff) stuff->EquipWeapon(currItem.As<GameItemWeapon>(), helper.SlotIndex, false);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& helper) {
    const auto* slotHelper = dynamic_cast<DialogWeaponSlotHelper*>(&helper);
    const WeaponSlot* slot = slotHelper ? slotHelper->RelatedSlot() : nullptr;
    if (slot)
        BuyWeaponSlot(*slot, [self = Ref<WeaponDialogPanel>(*this)] {
            // The panel may be gone by the time the player answers, hence the test.
            if (self) self->UpdatePanel();
        });
}

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& helper, const GameItem* item) {
    const auto* slotHelper = dynamic_cast<DialogWeaponSlotHelper*>(&helper);
    const WeaponSlot* slot = slotHelper ? slotHelper->RelatedSlot() : nullptr;
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
    if (!slot || !weapon || !weapon->Weapon) return false;
    // A locked slot that suits the weapon still counts as available: its button must accept the
    // click that starts the purchase.
    helper.BuyFirst = slot->BuyToUnlock && !ShopManager::Instance()->BoughtAlredy(*slot->BuyToUnlock);
    const WeaponSlotTypes target = WeaponController::GetTargetSlot(*weapon->Weapon.Get<Weapon>());
    return slot->WeaponSlotType == target || slot->WeaponSlotType == WeaponSlotTypes::Universal;
}

Ui::Sprite WeaponDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto* slotHelper = dynamic_cast<DialogWeaponSlotHelper*>(&helper);
    const WeaponSlot* slot = slotHelper ? slotHelper->RelatedSlot() : nullptr;
    if (!slot) return {};
    // The lock picture takes precedence over any weapon in the slot. An open slot without a weapon
    // yields an empty sprite, which makes UpdateSlot hide the item icon.
    if (slot->BuyToUnlock && !ShopManager::Instance()->BoughtAlredy(*slot->BuyToUnlock))
        return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    return slot->WeaponPrefab ? slot->WeaponPrefab.Get<Weapon>()->image : Ui::Sprite();
}

void DialogSlotHelper::OnClick() {
    if (!DialogPanel) return;
    BuyFirst ? DialogPanel->BuySlot(*this) : DialogPanel->ProceedSlot(*this);
}

void DialogSlotHelper::UpdateSlot(bool isAvailable, Ui::Sprite sprite, bool highlighted) {
    if (Button) Button->Interactable = isAvailable;
    // A slot still to be bought takes a click, to be bought, but is drawn as one that cannot take the item yet:
    // never brighter than the free slots beside it. Its picture dims with it.
    const Color tint = highlighted ? HighlightedColor : isAvailable && !BuyFirst ? AvailavleColor : NotAvailavleColor;
    if (ButtonIcon) ButtonIcon->Color = tint;
    if (!isWeapons || !ItemIcon) return;
    // The sprite is tested before it is moved from in the next line.
    ItemIcon->Host().SetActive(static_cast<bool>(sprite));
    ItemIcon->Sprite = std::move(sprite);
    // When both icons are the same image, the tint set above must stand. A separate icon is drawn
    // in full white on a highlighted slot.
    if (ItemIcon != ButtonIcon) ItemIcon->Color = highlighted ? Colors::White : tint;
}

WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    const Ref<WeaponController> weapons = HeroWeapons();
    // The index is checked before use, and the result points into the hero's own set, not to a
    // copy.
    if (!weapons || !weapons->WeaponSet.HasSlot(SlotIndex)) return nullptr;
    return &weapons->WeaponSet.Slots[SlotIndex];
}

}  // namespace Game
