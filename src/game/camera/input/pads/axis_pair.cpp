/*
 * Creates the axes that AxesToUse selects on enable and drops them on disable; whether an axis
 * exists then decides what is written and which coordinates of a point count.
 */
#include "game/camera/input/pads/axis_pair.h"

namespace Game {

void AxisPair::OnEnable() {
    if (AxesToUse != AxisOption::OnlyVertical) horizontal.emplace(HorizontalAxisName);
    if (AxesToUse != AxisOption::OnlyHorizontal) vertical.emplace(VerticalAxisName);
}

void AxisPair::OnDisable() {
    horizontal.reset();
    vertical.reset();
}

void AxisPair::UpdateVirtualAxes(Vec2 value) {
    if (horizontal) horizontal->Set(value.x);
    if (vertical) vertical->Set(value.y);
}

// With only the horizontal axis, point (5, 7) and origin (1, 2) give (5, 2).
Vec2 AxisPair::OnUsedAxes(Vec2 point, Vec2 origin) const {
    return {horizontal ? point.x : origin.x, vertical ? point.y : origin.y};
}

}  // namespace Game
