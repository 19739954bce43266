#pragma once

#include <optional>

#include "engine/input/named_input.h"
#include "game/camera/input/control_names.h"
#include "game/game.h"

namespace Game {

/// An axis that buttons set, such as a pair of pedals.
class ControlButtonManager : public Component {
public:
    std::string AxisName = ControlNames::VerticalName;

    void SetAxis(float value) {
        if (axis) axis->Set(value);
    }

private:
    void OnEnable() override { axis.emplace(AxisName); }
    void OnDisable() override { axis.reset(); }

    std::optional<VirtualAxis> axis;
};

}  // namespace Game
