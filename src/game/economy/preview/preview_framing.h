#pragma once

#include "game/game.h"

namespace Engine {
class Camera;
}

namespace Game {

/// On a viewpoint of the shop's room: what its view must show whole, as an upright cylinder around the stand, so that
/// whatever turns there stays within it at every angle.
class PreviewFrame : public Component {
public:
    Vec3 Base;         ///< The middle of the cylinder's foot, in the viewpoint's parent's space.
    float Radius = 1;  ///< Metres.
    float Height = 2;  ///< Metres.
};

/// On the part of the shop screen that its panels leave free: widens and shifts the room camera's lens so that what
/// the viewpoint it heads for shows stands whole within this rectangle, at any shape of window, also while the camera
/// glides there from another stand. The camera's place and turn stay the room's own.
class PreviewFraming : public Component {
public:
    float Margin = 0.03f;  ///< Share of the free rectangle's sides kept clear.

    /// Frames `shown`, whose base is given in the space of `viewpoint`'s parent, within `free` (screen pixels), as
    /// `camera` sees it from where it stands. A camera within the cylinder keeps its frame.
    static void Frame(Camera& camera, const PreviewFrame& shown, const Object& viewpoint, Rect free);

private:
    void OnAfterAnimation() override;
};

}  // namespace Game
