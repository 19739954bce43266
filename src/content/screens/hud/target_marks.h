#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class ShopManager;
class UIHighlightsManager;
class UIMarkManager;
}  // namespace Game

namespace Content {

/// The quest's mark and the kinds of marks that may be put on anything ("Kill", "Pickup", "Enter"), over the game
/// panel. They hide while `dialog` shows.
UIMarkManager& AddTargetMarks(Widget game, Ref<Object> dialog);

/// The rings that lead the player through buying an item, on the shop's screen and its button. After the shop.
UIHighlightsManager& AddShopHighlights(Object& interface, ShopManager& shop);

}  // namespace Content
