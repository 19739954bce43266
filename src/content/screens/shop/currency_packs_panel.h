#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class ShopManager;
}

namespace Content {

/// The shop's gem and coin packs, for coins or adverts, with the buttons that lead to them from the purse and from
/// a price the player cannot pay.
void AddCurrencyPacks(Widget screen, Game::ShopManager& shop);

}  // namespace Content
