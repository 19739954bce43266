#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Image;
}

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
    Ref<Object> SaleImage;  ///< Shows while the item is on sale today.

    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Game
