/*
 * Turns objects frame by frame and puts a detached one back at its parent's origin.
 */
#include "game/core/behaviours/motions.h"

#include "engine/render/camera.h"

namespace Game {

void RotateObject::OnFrame() {
    // The order must match the rotate enum, whose value is the index.
    constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
    Host().RotateLocal(AngleAxis(speed, kAxes[static_cast<int>(rotateAngle)]));
}

void BillBoard::OnFrame() { Host().SetRotation(Camera::Main()->PictureRotation()); }

void BackToParent::SetParent() {
    Host().SetParent(parentTran);
    // Comes after the new parent is set, so that zero is measured from it.
    Host().SetLocalPosition(kZero);
}

}  // namespace Game
