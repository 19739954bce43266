/*
 * Moves the thumb alone or together with its base, and brings both back to their recorded anchored
 * positions.
 */
#include "game/camera/input/pads/thumb_stick.h"

#include "engine/ui/rectangle.h"

namespace Game {

void ThumbStick::ReturnToRest() {
    if (!Thumb || !Base) return;
    Ui::Rectangle& thumb = *Thumb->Get<Ui::Rectangle>();
    Ui::Rectangle& base = *Base->Get<Ui::Rectangle>();
    // Recorded on the first call only, which OnCreate makes before a touch can move the two.
    if (!restPositions) restPositions = {thumb.AnchoredPosition(), base.AnchoredPosition()};
    thumb.SetAnchoredPosition(restPositions->front());
    base.SetAnchoredPosition(restPositions->back());
}

void ThumbStick::JumpTo(Vec2 pixel) {
    Thumb->SetPosition({pixel, 0});
    Base->SetPosition({pixel, 0});
}

Vec2 ThumbStick::MoveThumbTo(Vec2 pixel) {
    // An axis not in use takes the base's coordinate, so the thumb cannot leave the base along it.
    Thumb->SetPosition({OnUsedAxes(pixel, Base->Position()), 0});
    return Thumb->LocalPosition() - Base->LocalPosition();
}

}  // namespace Game
