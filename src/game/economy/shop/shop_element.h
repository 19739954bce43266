#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class GameItem;

/// An entry of the shop's lists: a category's button or an item's.
class ShopElement : public Component {
public:
    Ref<Game::GameItem> GameItem;
    Ref<Ui::Image> Back;
    Ref<Ui::Image> Icon;

    virtual void OnClick() {}
    /// Shows the item.
    virtual void SetUP();
};

/// The button of a category; its list is `Container`.
class ShopCategory : public ShopElement {
public:
    Ref<Object> Container;

    void OnClick() override;
    void SetUP() override;
};

/// An item of a category's list.
class ShopItem : public ShopElement {
public:
    Ref<Object> SaleImage;    ///< Shows while the item is on sale today.
    Ref<Ui::Text> PriceText;  ///< What the item costs today, the sale taken off.
    Ref<Ui::Text> SaleText;   ///< The sale's discount, on the sale image.

    void OnClick() override;
    /// Shows today's price and sale; the list tells the price that the buy panel shows and `Buy` charges.
    void ShowPrice();

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Game
