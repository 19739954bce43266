#include "content/screens/hud/weapon_status.h"

#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/input_button.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Content {

void AddWeaponStatus(Widget game, WeaponController& weapons) {
    const Widget status = game.Child("Weapon").Sized(176, 132).At(Anchor::TopRight, {Theme::Margin, 172});
    // A press of its own key, or a touch, opens the choice of weapons.
    const Widget button = status.Box("WeaponsButton", Theme::Glass).Fill().Clickable();
    button.Add<InputButton>(ControlNames::WeaponsName);
    weapons.WeaponImage = button.Shape("Icon", {}).Sized(152, 76).At(Anchor::Top, {0, 8});
    button.KeyCap("Tab").At(Anchor::TopLeft, {-Theme::Tight, -Theme::Tight});
    // On the card with the gun, so that it reads over a pale wall as well as over the sky.
    weapons.AmmoText =
        button.Label("Ammo", "", Theme::Strong).Sized(176, 40).At(Anchor::Bottom, {0, 6}).Aligned(Anchor::Center);
}

}  // namespace Content
