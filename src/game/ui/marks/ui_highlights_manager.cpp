/*
 * Guides a purchase in two parts: SetTargetItem looks up the entry and category of the wanted item
 * and narrows the choice of categories, and OnAfterAnimation compares the shop's state with that
 * target each frame to choose between the moving ring and the one on the buy button. The player's
 * progress is not stored but read from the shop each time, so going back to another category moves
 * the ring back too.
 */
#include "game/ui/marks/ui_highlights_manager.h"

#include "engine/ui/rectangle.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {
namespace {

constexpr float kRingMargin = 20;  ///< Interface units that the moving ring is wider and higher than what it rings.

}  // namespace

void UIHighlightsManager::Show(const Ref<Object>& highlight, bool active) {
    // OnAfterAnimation comes here every frame, so the object is switched only when its own flag
    // differs.
    if (highlight && highlight->IsActiveSelf() != active) highlight->SetActive(active);
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool active) {
    for (const Ref<Object>& highlight : m_ShopButtons) Show(highlight, active);
}

void UIHighlightsManager::SetPositionDinamicHighLight(Vec3 position) {
    if (m_DinamicHighLights) m_DinamicHighLights->SetPosition(position);
}

// Over the element's middle, and a little larger than the element, whatever its pivot and size.
void UIHighlightsManager::Ring(const ShopElement& element) {
    const Ref<Ui::Rectangle> area = element.Host().Get<Ui::Rectangle>();
    const Ref<Ui::Rectangle> ring = m_DinamicHighLights->Get<Ui::Rectangle>();
    // Without both rectangles there is no size to match: the ring keeps its own and goes to the
    // element's position.
    if (!area || !ring) {
        SetPositionDinamicHighLight(element.Host().Position());
        return;
    }
    // An element of 100 by 40 gets a ring of 120 by 60.
    ring->SetSize(area->Size() + Vec2(kRingMargin));
    SetPositionDinamicHighLight(Vec3(area->ScreenRect().Center(), 0));
}

void UIHighlightsManager::SetTargetItem(Ref<GameItem> item) {
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    if (!item) {
        // Cleared even when there is no shop, which ends the guidance at the next
        // OnAfterAnimation.
        m_TargetShopCategory = nullptr;
        m_TargetShopItem = nullptr;
        if (!shop) return;
        for (const Ref<ShopCategory>& category : shop->GetShopCategores()) category->Host().SetActive(true);
        return;
    }
    if (!shop) return;
    shop->GetShopItem(item->ID, m_TargetShopItem, m_TargetShopCategory);
    for (const Ref<ShopCategory>& category : shop->GetShopCategores()) {
        // A category without an item counts as None, so it stays only if it is the target's own.
        const ItemsTypes kind = category->GameItem ? category->GameItem->Type : ItemsTypes::None;
        const bool offered = kind == ItemsTypes::Bonus || kind == ItemsTypes::Money || category == m_TargetShopCategory;
        category->Host().SetActive(offered);
        if (category->Container) category->Container->SetActive(false);
    }
}

void UIHighlightsManager::OnAfterAnimation() {
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    const bool guiding =
        m_TargetShopItem && shop && shop->currentItem && shop->Links.Categories && shop->Links.Categories->IsActive();
    if (!guiding) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(false);
        return;
    }
    const Ref<Game::GameItem> shown = shop->currentItem->GameItem;
    // Compared by ID, so a different object for the same item counts as well.
    if (shown && m_TargetShopItem->GameItem && shown->ID == m_TargetShopItem->GameItem->ID) {
        ActivateDinamicHighLight(false);
        ActivateBuyShopButtonsHighlights(true);
        return;
    }
    // The category comes first; the entry is ringed only once that category is the active one.
    const Ref<ShopElement> next = shop->activeCategory != m_TargetShopCategory ? Ref<ShopElement>(m_TargetShopCategory)
                                                                               : Ref<ShopElement>(m_TargetShopItem);
    ActivateDinamicHighLight(true);
    if (next) Ring(*next);
    ActivateBuyShopButtonsHighlights(false);
}

}  // namespace Game
