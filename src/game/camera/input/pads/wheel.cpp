/*
 * Adds up the changes in the finger's angle around the hub and sends the sum, as a share of the
 * maximum, to the axis. A press shifts the picture so that its rim lies under the finger, and
 * letting go puts it back. While fingerAngle is empty the wheel counts as released, and each
 * physics step eases it towards zero.
 */
#include "game/camera/input/pads/wheel.h"

#include "engine/ui/rectangle.h"

namespace Game {

void Wheel::OnPointerDown(Ui::Pointer& pointer) {
    // Puts back a picture that is still shifted, so restPosition is not read from a displaced one.
    LetGo();
    restPosition = WheelImage->LocalPosition();
    const float radius = WheelImage->Get<Ui::Rectangle>()->Size().y / 2 * WheelImage->Scale().y;
    const Vec2 outwards = Normalized(pointer.Position - Vec2(WheelImage->Position()));
    WheelImage->SetPosition({pointer.Position - outwards * radius, 0});
    OnDrag(pointer);
}

void Wheel::OnDrag(Ui::Pointer& pointer) {
    const Vec2 spoke = Normalized(pointer.Position - Vec2(WheelImage->Position()));
    // At the hub itself there is no direction to take an angle from.
    if (spoke == Vec2{}) return;

    const float angle = std::atan(spoke.y / spoke.x) * kRadToDeg;
    const float turn = angle - fingerAngle.value_or(angle);
    // Kept even when the turn is dropped: going from 89 to -89 gives -178, which is ignored, and
    // the next drag measures from -89.
    fingerAngle = angle;
    // The arc tangent jumps by half a turn where the finger passes above or below the hub.
    if (std::abs(turn) <= 90) TurnTo(Clamp(wheelAngle + turn, -MaxMinRotationAngle, MaxMinRotationAngle));
}

void Wheel::OnPointerUp(Ui::Pointer& pointer) { LetGo(); }

void Wheel::OnDisable() {
    LetGo();
    horizontalVirtualAxis.reset();
}

void Wheel::LetGo() {
    if (restPosition && WheelImage) WheelImage->SetLocalPosition(*restPosition);
    restPosition.reset();
    fingerAngle.reset();
}

void Wheel::OnPhysicsStep() {
    // With smoothness 1 and a step of 0.02 seconds, 100 degrees become 98.
    if (!fingerAngle) TurnTo(Lerp(wheelAngle, 0, Time::Delta() * WheelMoveSmoothness));
    WheelImage->SetEulerAngles({0, 0, wheelAngle});
}

void Wheel::TurnTo(float degrees) {
    wheelAngle = degrees;
    if (horizontalVirtualAxis) horizontalVirtualAxis->Set(degrees / MaxMinRotationAngle);
}

}  // namespace Game
