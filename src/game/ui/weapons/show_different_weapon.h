#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class GameItem;
class MarkForMiniMap;

/// A sign in the street that offers one weapon, chosen at random, for watching an advert while he stands at it.
class ShowDifferentWeapon : public Component {
public:
    std::vector<Ui::Sprite> weaponImages;
    std::vector<Ref<GameItem>> weaponName;  ///< The items, in the order of their pictures.
    Ref<SpriteRenderer> icon;
    Ref<MarkForMiniMap> iconForMap;

    Ref<GameItem> OfferedItem() const;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static bool IsPlayer(const Collider& other);

    int tempNum = 0;
};

}  // namespace Game
