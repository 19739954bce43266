#include "game/economy/shop/shop_element.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {

void ShopElement::SetUP() {
    if (Icon && GameItem) Icon->Sprite = GameItem->ShopVariables.ItemIcon;
}

void ShopCategory::OnClick() { ShopManager::Instance()->ChangeCategory(*this); }

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    if (Container) Container->SetActive(false);
}

void ShopItem::OnClick() { ShopManager::Instance()->SelectItem(*this); }

void ShopItem::ShowPrice() {
    const int sale = GameItem ? static_cast<int>(SalesManager::GetSale(GameItem->ID)) : 0;
    // The day's discount stays with a bought item, but a badge offers it only while he can still buy one.
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    const bool spent = GameItem && shop && shop->BoughtAlredy(*GameItem) && !shop->ItemAvailableForBuy(*GameItem);
    if (SaleImage) SaleImage->SetActive(sale > 0 && !spent);
    if (SaleText && sale > 0) SaleText->Value = fmt::format("-{}%", sale);
    if (PriceText && GameItem) {
        const int price = ShopManager::ShownPrice(*GameItem);
        PriceText->Value = GameItem->ShopVariables.price > 0 ? fmt::format("{}", price) : "Free";
    }
}

void ShopItem::OnCreate() { ShowPrice(); }

void ShopItem::OnEnable() {
    // Sales are drawn at the shop's set-up, after the lists are made: tell them again whenever the list shows.
    ShowPrice();
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny(); shop && ShopManager::IsOpen())
        shop->SelectItem(*this);
}

}  // namespace Game
