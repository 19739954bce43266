#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine::Ui {
class Button;
class Image;
}  // namespace Engine::Ui

namespace Game {

struct WeaponSlot;

/// One slot of the weapon panel: its weapon's icon, or an empty or locked mark. A click takes that weapon up, or
/// offers to unlock the slot.
class UIWeaponHelper : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<Ui::Button> Button;  ///< The one on its object, unless set.
    Ref<Ui::Image> WeaponIcon;
    Ui::Sprite EmptySlotIcon;
    Ref<Object> WaterMark;  ///< Shown on an empty slot.

    /// Null when the hero has no such slot.
    WeaponSlot* RelatedSlot() const;
    /// Still to be bought.
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

private:
    void OnStart() override;
    void OnEnable() override { UpdateImage(); }
};

}  // namespace Game
