/*
 * Builds the weapon tile at the top right of the game panel and hands its icon and ammo label,
 * both blank at first, to the weapon controller through WeaponImage and AmmoText.
 */
#include "content/screens/weapon_status.h"

#include "game/combat/weapons/weapon_controller.h"

namespace Content {

void AddWeaponStatus(Widget game, WeaponController& weapons) {
    const Widget status = game.Child("Weapon").Sized(176, 132).At(Anchor::TopRight, {Theme::Margin, 172});
    status.Box("Back", Theme::Glass).Sized(176, 92).At(Anchor::Top);
    weapons.WeaponImage = status.Shape("Icon", {}).Sized(152, 76).At(Anchor::Top, {0, 8});
    weapons.AmmoText =
        status.Label("Ammo", "", Theme::Strong).Sized(176, 40).At(Anchor::Bottom).Aligned(Anchor::Center).Shadowed();
}

}  // namespace Content
