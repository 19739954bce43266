#pragma once

#include "game/camera/generic/generic_inputs.h"

namespace Game {

/// Which motion of the mouse turns the view to the right.
enum class MousePanRotDirection { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };
enum class MoveMethod { Waypoint, Stick };

class TopDownInput : public GenericInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;

protected:
    /// Turning by mouse, zooming by wheel or keys, reset and jump.
    void ReadCommon(InputArray& inputs) const;
    static void ReadStickOrKeyTurn(InputArray& inputs);
    static void PickWaypoint(InputArray& inputs);
};

class RPGInput : public TopDownInput {
public:
    MoveMethod MoveOption = MoveMethod::Waypoint;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputArray& inputs) override;
};

class RTSInput : public TopDownInput {
public:
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(InputArray& inputs) override;

private:
    void ReadMouseDrag(InputArray& inputs);

    float panTimeout = 0;  ///< Seconds for which "Pan" has been held.
};

}  // namespace Game
