#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

// The fortune wheel's pictures, painted white where the screen tints them.

namespace Content {

/// One sector of `degrees`, its point at the bottom middle and its rim along the top, lighter towards the rim.
Engine::Ui::Sprite WheelWedge(int degrees);
/// A lamp of the ring, dark or lit.
Engine::Ui::Sprite WheelLamp(bool lit);
/// A brass peg of the rim.
Engine::Ui::Sprite WheelPeg();
/// The leather pointer, its tip at the bottom.
Engine::Ui::Sprite WheelPointer();
/// What a prize of the wheel looks like; a name without a picture gets a star.
Engine::Ui::Sprite WheelPrizePicture(std::string_view prize);
/// A burst of rays behind a big win.
Engine::Ui::Sprite WheelRays();

}  // namespace Content
