#pragma once

#include <array>

#include "engine/ui/pointer.h"
#include "game/camera/input/pads/axis_pair.h"

namespace Game {

/// A control that shows a thumb within a ring. The two are siblings, and return to where they were placed.
class ThumbStick : public AxisPair, public Ui::PressHandler {
public:
    Ref<Object> Thumb;
    Ref<Object> Base;
    int MovementRange = 100;  ///< The thumb's travel, in canvas units.

    void ReturnToRest();

protected:
    float Range() const { return static_cast<float>(MovementRange); }
    void JumpTo(Vec2 pixel);
    /// Returns how far that is from the base, in canvas units.
    Vec2 MoveThumbTo(Vec2 pixel);

private:
    void OnCreate() override { ReturnToRest(); }

    std::optional<std::array<Vec2, 2>> restPositions;
};

}  // namespace Game
