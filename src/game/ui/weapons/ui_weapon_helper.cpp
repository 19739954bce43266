#include "game/ui/weapons/ui_weapon_helper.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/character/player/player_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/weapon_dialog_panel.h"

namespace Game {

void UIWeaponHelper::OnStart() {
    if (!Button) Button = Get<Ui::Button>();
    if (!WeaponIcon) WeaponIcon = Get<Ui::Image>();
    UpdateImage();
}

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<WeaponController> weapons = players ? players->WeaponController() : nullptr;
    if (!weapons || !weapons->WeaponSet.HasSlot(RelatedSlotIndex)) return nullptr;
    return &weapons->WeaponSet.Slots[RelatedSlotIndex];
}

bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    return slot && slot->BuyToUnlock && !ShopManager::Instance()->BoughtAlredy(*slot->BuyToUnlock);
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    if (!slot || !Button || !WeaponIcon) return;
    // The fists are placed in their slot without a template.
    const bool empty = !slot->WeaponPrefab && !slot->WeaponInstance;
    const bool locked = empty && SlotIsLocked();
    if (empty) {
        Button->Interactable = locked;
        WeaponIcon->Sprite = locked ? ShopManager::Instance()->ShopIcons.LockedSlotSprite : EmptySlotIcon;
    } else {
        Button->Interactable = true;
        WeaponIcon->Sprite = slot->WeaponPrefab ? slot->WeaponPrefab.Get<Weapon>()->image : slot->WeaponInstance->image;
    }
    // A slot still to be bought takes a click, to be bought, but rests as dim as the empty ones beside it: it holds
    // nothing to take up. Only the pointer over it lights it.
    Button->Resting = locked ? Button->Disabled : Ui::Control::Look{};
    if (WaterMark) WaterMark->SetActive(empty);
}

void UIWeaponHelper::OnClick() {
    WeaponSlot* slot = RelatedSlot();
    if (!slot) return;
    if (SlotIsLocked()) {
        WeaponDialogPanel::BuyWeaponSlot(*slot, [self = Ref<UIWeaponHelper>(*this)] {
            if (self) self->UpdateImage();
        });
        return;
    }
    PlayerManager::Instance()->WeaponController()->ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace Game
