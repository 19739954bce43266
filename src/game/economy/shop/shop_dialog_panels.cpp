/*
 * Fills in the slot behaviour of the superpower, skin and gem dialogs. Each method casts the
 * general slot helper or item to the kind it needs, and a mismatch yields an empty icon, a refusal
 * or no action instead of an error.
 */
#include "game/economy/shop/shop_dialog_panels.h"

#include "game/character/abilities/player_ability_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/offers/helpfull_ads_manager.h"

namespace Game {

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    auto* ability = dynamic_cast<GameItemAbility*>(currItem ? &*currItem : nullptr);
    // Equips before UpdateInfo, so the refreshed shop can show the new state. Without an ability
    // the dialog still refreshes and closes.
    if (ability) StuffManager::Instance()->EquipAbility(*ability, helper.SlotIndex);
    ShopManager::Instance()->UpdateInfo();
    Deinit();
}

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& helper, const GameItem* item) {
    const auto* slot = dynamic_cast<const DialogSuperpowerSlotHelper*>(&helper);
    const auto* ability = dynamic_cast<const GameItemAbility*>(item);
    // Active abilities fit active slots and passive ones passive slots.
    return slot && ability && slot->Active == ability->IsActive;
}

Ui::Sprite SuperPowerDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto* slot = dynamic_cast<const DialogSuperpowerSlotHelper*>(&helper);
    if (!slot) return {};
    const auto slots = slot->Active ? PlayerAbilityManager::ActiveAbilities() : PlayerAbilityManager::PasiveAbilities();
    // The index counts within the list chosen above. With three entries, index 3 or -1 gives an
    // empty icon, as does an unfilled slot.
    if (helper.SlotIndex < 0 || helper.SlotIndex >= std::ssize(slots) || !slots[helper.SlotIndex]) return {};
    return slots[helper.SlotIndex]->ShopVariables.ItemIcon;
}

Ui::Sprite SkinDialogPanel::GetImage(DialogSlotHelper& helper) {
    const auto* slot = dynamic_cast<const DialogSkinSlotHelper*>(&helper);
    const Ref<GameItem> worn = slot ? StuffManager::Instance()->ItemInSkinSlot(slot->SlotType) : nullptr;
    return worn ? worn->ShopVariables.ItemIcon : Ui::Sprite();
}

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper& helper) {
    const auto* slot = dynamic_cast<const DialogBuyGemsSlotHelper*>(&helper);
    if (!slot || !slot->ForFree) return;
    if (const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny())
        helps->OfferAssistance(HelpfullAdsType::FreeGems);
    // Runs whether or not an ads manager exists to make the offer.
    helper.UpdateSlot(false, {}, false);
}

}  // namespace Game
