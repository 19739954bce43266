#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class ShopManager;
class WeaponController;
}  // namespace Game

namespace Content {

/// The shop's screen on a canvas of its own below `root`, its lists made from the shop's catalogue, and the button
/// of the head-up display `game` that opens it. `hud` is the canvas that gives way to it.
void AddShopScreen(Object& root, ShopManager& shop, Widget game, Object& hud, const WeaponController& weapons);

/// A hidden card in the middle of the shop's dialog layer, with its title and a close button that closes the dialog.
Widget AddShopDialogCard(Widget dialogs, std::string name, std::string title, float width, ShopManager& shop);

}  // namespace Content
