#pragma once

#include "engine/ui/sprite.h"
#include "game/economy/items/game_item.h"

namespace Engine::Ui {
class Image;
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

class ShopCategory;
class ShopItem;
class StatIconList;
class StatView;

/// What the shop tells of the selected item. The kinds with more to tell have panels of their own.
class ShopInfoPanel : public Component {
public:
    ItemsTypes Type = ItemsTypes::None;  ///< The kind that it serves.
    Ref<Ui::Text> ItemName, LvlRequirement, VipRequirement, Description;

    virtual void ShowInfo(GameItem& incItem);
};

class ShopInfoPanelAmmo : public ShopInfoPanel {
public:
    Ref<Ui::Text> AmmoTypeText, CurrAmmoAmountText;

    void ShowInfo(GameItem& incItem) override;
};

class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    Ref<Ui::Slider> RemainingTimeSlider, RemainingCooldownSlider;

    void ShowInfo(GameItem& incItem) override;
};

/// Clothes, with a line for each stat that they add to.
class ShopInfoPanelSkin : public ShopInfoPanel {
public:
    Template m_StatViewPrefab;  ///< A `StatView`.
    Ref<Object> m_StatViewHolder;
    Ref<StatIconList> m_StatDefenitions;

    void ShowInfo(GameItem& incItem) override;
};

class ShopInfoPanelWeapons : public ShopInfoPanel {
public:
    Ref<Ui::Slider> DamageSlider, AttackSpeedSlider;
    Ref<Ui::Text> DefenceIgnorenceText, DamageTypeText;
    Ref<Object> AmmoTypeContainer;
    Ref<Ui::Text> AmmoTypeText;
    Ref<Ui::Image> AmmoTypeImage;

    void ShowInfo(GameItem& incItem) override;
    /// Selects the ammunition of the weapon shown.
    void JumpToAmmoBuying();

private:
    Ref<ShopCategory> ammoCategory;
    Ref<ShopItem> ammoShopItem;
};

/// Shows the panel that suits the selected item, and whether the player's level or VIP level keeps him from it.
class ShopInfoPanelManager : public Component {
public:
    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Color ReqSatisfiedColor = Colors::White;
    Color ReqNotSatisfiedColor = Colors::Red;
    Ref<Object> BlockedItemPanel;
    Ref<Ui::Image> VIPImage;
    Ref<Ui::Text> LvlText;
    /// The blocked panel's line for each cause, shown only while that cause holds, and the VIP level needed.
    Ref<Object> LvlBlock, VipBlock;
    Ref<Ui::Text> VipLvlText;

    static Ref<ShopInfoPanelManager> Instance();
    /// Only the first call counts.
    void Init();
    void ShowItemInfo(GameItem& item, bool isAvailable);
    /// Selects the VIP level that the shown item asks for.
    void JumpToVIP();

private:
    void ShowPanel(Ref<ShopInfoPanel> panel);
    void CheckBlocked(const GameItem& item, bool isAvailable);

    static inline PerRun<Ref<ShopInfoPanelManager>> instance;
    Ref<Object> currPanelGO;
    Ref<ShopInfoPanel> currInfoPanel;
    Ref<ShopCategory> currentItemCategory;
    Ref<ShopItem> currentShopItem;
    bool inited = false;
};

}  // namespace Game
