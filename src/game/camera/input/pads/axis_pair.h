#pragma once

#include <optional>

#include "engine/input/named_input.h"
#include "game/camera/input/control_names.h"
#include "game/game.h"

namespace Game {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// Base of the sticks and pads: it holds its two named axes while it is enabled.
class AxisPair : public Component {
public:
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = ControlNames::HorizontalName;
    std::string VerticalAxisName = ControlNames::VerticalName;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateVirtualAxes(Vec2 value);
    /// `point` on the axes in use, and `origin` on the other.
    Vec2 OnUsedAxes(Vec2 point, Vec2 origin) const;

private:
    std::optional<VirtualAxis> horizontal;
    std::optional<VirtualAxis> vertical;
};

}  // namespace Game
