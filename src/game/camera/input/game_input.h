#pragma once

#include <optional>

#include "game/camera/input/input_filter.h"
#include "game/camera/input/input_slot.h"
#include "game/game.h"

namespace Game {

/// One way of turning the raw controls into the input manager's slots. It sits on the manager's object.
class GameInput : public Component {
public:
    bool ResetInputArray = true;  ///< Whether the slots are cleared before each update.

    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputArray& inputs) = 0;

    /// The nearest solid point of the world under a pixel.
    static std::optional<Vec3> FindWaypointPosition(Vec2 mousePos);

protected:
    /// A disabled slot drops the write.
    static void SetInput(InputArray& inputs, InputType type, InputValue value);

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;  ///< Seconds since the last click.
};

}  // namespace Game
