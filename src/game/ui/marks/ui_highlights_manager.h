#pragma once

#include "game/core/singleton.h"

namespace Game {

class GameItem;
class ShopCategory;
class ShopElement;
class ShopItem;

/// Leads the player through buying one item: it rings the buttons that open the shop, the category and the entry
/// of the item, the buy button once the item is chosen, and the way out.
class UIHighlightsManager : public Component, public Singleton<UIHighlightsManager> {
public:
    static bool InstanceExist() { return static_cast<bool>(InstanceIfAny()); }

    std::vector<Ref<Object>> m_ShopButtons;  ///< Rings on the buttons that open the shop.
    Ref<Object> m_ExitShopButton, m_BuyShopButton;
    Ref<Object> m_DinamicHighLights;  ///< Moves to the category or the entry to press next.
    Ref<ShopCategory> m_TargetShopCategory;
    Ref<ShopItem> m_TargetShopItem;

    /// Leaves only the item's category open to choice, with those of bonuses and money; none restores them all.
    void SetTargetItem(Ref<GameItem> item);
    void ActivateShopButtonsHighlights(bool active);
    void ActivateExitShopButtonsHighlights(bool active) { Show(m_ExitShopButton, active); }
    void ActivateBuyShopButtonsHighlights(bool active) { Show(m_BuyShopButton, active); }
    void ActivateDinamicHighLight(bool active) { Show(m_DinamicHighLights, active); }
    void SetPositionDinamicHighLight(Vec3 position);

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnAfterAnimation() override;
    static void Show(const Ref<Object>& highlight, bool active);
    void Ring(const ShopElement& element);
};

}  // namespace Game
