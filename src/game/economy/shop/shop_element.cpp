#include "game/economy/shop/shop_element.h"

#include "engine/ui/image.h"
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

void ShopItem::OnCreate() {
    if (SaleImage) SaleImage->SetActive(GameItem && SalesManager::GetSale(GameItem->ID) > 0);
}

void ShopItem::OnEnable() {
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny(); shop && ShopManager::IsOpen())
        shop->SelectItem(*this);
}

}  // namespace Game
