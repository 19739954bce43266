#pragma once

#include "game/economy/shop/weapon_dialog_panel.h"

namespace Game {

/// Where a power goes: one of the active slots, or one of the passive ones.
class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;
    bool CheckAvailable(DialogSlotHelper& helper, const GameItem* item) override;
    Ui::Sprite GetImage(DialogSlotHelper& helper) override;
};

/// Only shows what the player wears in each slot.
class SkinDialogPanel : public ShopDialogPanel {
public:
    bool CheckAvailable(DialogSlotHelper&, const GameItem*) override { return false; }
    Ui::Sprite GetImage(DialogSlotHelper& helper) override;
};

/// Packs of gems; a free one is paid for by an advert.
class BuyGemsDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;
};

/// A body or attachment slot.
class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    SkinSlot SlotType = SkinSlot::Body;
};

}  // namespace Game
