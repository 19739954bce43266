/*
 * Draws one index at start, shows that picture on the sign and the map, and publishes the matching
 * item in the global state while the player is inside the trigger.
 */
#include "game/ui/weapons/show_different_weapon.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/sprite_renderer.h"
#include "game/core/session/global_contants.h"
#include "game/ui/map/mark_for_mini_map.h"

namespace Game {

void ShowDifferentWeapon::OnStart() {
    if (weaponImages.empty()) return;
    tempNum = Dice().Range(0, static_cast<int>(weaponImages.size()));
    const auto* picture = std::get_if<Ui::Picture>(&weaponImages[tempNum]);
    if (!picture) return;
    if (icon) icon->SetPicture(picture->Texture);
    if (iconForMap) iconForMap->SetIconImage(picture->Texture);
}

Ref<GameItem> ShowDifferentWeapon::OfferedItem() const {
    // The lists may differ in length: with four pictures and three items, a draw of 3 offers null.
    return tempNum < std::ssize(weaponName) ? weaponName[tempNum] : nullptr;
}

bool ShowDifferentWeapon::IsPlayer(const Collider& other) {
    const Ref<Rigidbody> body = other.Body();
    // A collider without the tag still counts if the body it belongs to carries it.
    return other.Host().HasTag("Player") || (body && body->Host().HasTag("Player"));
}

void ShowDifferentWeapon::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) GlobalContants->item = OfferedItem();
}

void ShowDifferentWeapon::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) GlobalContants->item = nullptr;
}

}  // namespace Game
