#pragma once

#include <functional>

#include "engine/ui/sprite.h"
#include "game/economy/items/game_item.h"

namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class DialogSlotHelper;
struct WeaponSlot;

/// A small panel of the shop whose buttons are slots: where a weapon or a power goes, or which pack to take.
class ShopDialogPanel : public Component {
public:
    std::vector<ItemsTypes> DialogPanelTypes;  ///< The kinds of item that it serves.
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;
    Ref<GameItem> currItem;

    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}
    virtual bool CheckAvailable(DialogSlotHelper&, const GameItem*) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper&, const GameItem*) { return false; }
    virtual Ui::Sprite GetImage(DialogSlotHelper&) { return {}; }

    /// Redraws every slot for the item; without one, for the item that it has.
    void UpdatePanel(Ref<GameItem> item = {});
    /// Closes the shop's open dialog.
    void Deinit();
};

/// Where a weapon goes: a slot of its kind, or the universal one. A locked slot is bought first.
class WeaponDialogPanel : public ShopDialogPanel {
public:
    /// Offers the slot's unlock item for its price; `additionalAction` runs after a purchase.
    static void BuyWeaponSlot(const WeaponSlot& slot, std::function<void()> additionalAction);

    void ProceedSlot(DialogSlotHelper& helper) override;
    void BuySlot(DialogSlotHelper& helper) override;
    bool CheckAvailable(DialogSlotHelper& helper, const GameItem* item) override;
    Ui::Sprite GetImage(DialogSlotHelper& helper) override;
};

/// One slot button of a dialog panel.
class DialogSlotHelper : public Component {
public:
    Ref<ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< A click buys the slot instead of using it.
    int SlotIndex = 0;
    Ref<Ui::Button> Button;
    Ref<Ui::Image> ButtonIcon, ItemIcon;
    Ui::Sprite EmptySlotIcon;
    Color AvailavleColor = Colors::White, NotAvailavleColor = Colors::White.WithAlpha(0.35f);
    Color HighlightedColor = Colors::White;
    bool isWeapons = false;  ///< The item icon shows the slot's weapon, or hides.

    void OnClick();
    virtual void UpdateSlot(bool isAvailable, Ui::Sprite sprite, bool highlighted);

    // The gem dialog's other buttons: one advert for free gems, or a pack of gems for coins.
    void FreeGemsRewardedVideo();
    void Watch2RewardedAds() { FreeGemsRewardedVideo(); }
    void Watch3RewardedAds() { FreeGemsRewardedVideo(); }
    void Watch4RewardedAds() { FreeGemsRewardedVideo(); }
    void Watch5RewardedAds() { FreeGemsRewardedVideo(); }
    void pack1Purchase() { PurchaseGemPack(0); }
    void pack2Purchase() { PurchaseGemPack(1); }
    void pack3Purchase() { PurchaseGemPack(2); }
    void pack4Purchase() { PurchaseGemPack(3); }

private:
    void PurchaseGemPack(int pack);
};

/// A slot of the hero's weapon set.
class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    /// Null when the hero has no such slot.
    WeaponSlot* RelatedSlot() const;
};

/// A pack of gems, for money or for an advert.
class DialogBuyGemsSlotHelper : public DialogSlotHelper {
public:
    Ref<Ui::Text> ValueText, PriceText;
    bool ForFree = false;
};

/// A slot for an active or a passive power.
class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;
};

}  // namespace Game
