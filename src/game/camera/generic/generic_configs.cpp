/*
 * Fills the default parameter set of each camera configuration. Modes look parameters up by these
 * strings and read each as a fixed type, so a key and the kind of its value must stay in step with
 * the code that reads them. TopDownTable gives the RPG and RTS sets a common base, to which each
 * adds its own entries.
 */
#include "game/camera/generic/generic_configs.h"

namespace Game {
namespace {

using Range = RangeParam;

// A range lists its starting value, then the lowest and the highest: 60, from 20 to 100.
constexpr Range kFieldOfView{60, 20, 100};
// In TurnedView, a speed of 8 turns the view by 8 * 0.01 = 0.08 radians for each unit of look
// input.
constexpr Range kTurnSpeed{8, 0, 10};
constexpr Range kTiltSpeed{5, 0, 10};
constexpr Vec2 kDragLimit{-10, 10};

ParamTable TopDownTable(const ParamTable& own) {
    ParamTable table{
        {"FOV", kFieldOfView},
        {"Distance", Range{10, 0, 100}},
        {"DistanceMin", Range{2, 0, 100}},
        {"DistanceMax", Range{50, 0, 100}},
        {"ZoomSpeed", Range{0.5f, 0, 10}},
        {"EnableZoom", true},
        {"DefaultAngleX", Range{45, -180, 180}},
        {"EnableRotation", true},
        {"RotationSpeed", kTurnSpeed},
        {"AngleY", Range{50, 0, 85}},
        {"AngleZoomMin", Range{50, 0, 85}},
    };
    // A key in own replaces the shared entry, but the orthographic ones are set after the loop and
    // so win over both.
    for (const auto& [key, param] : own) table[key] = param;
    table["Orthographic"] = false;
    table["OrthoMin"] = Range{1, 0, 100};
    table["OrthoMax"] = Range{50, 0, 100};
    return table;
}

}  // namespace

void OrbitConfig::BuildModes() {
    Params[kDefaultMode] = {
        {"FOV", kFieldOfView},
        {"ZoomSpeed", Range{2, 0, 10}},
        {"RotationSpeedX", kTurnSpeed},
        {"RotationSpeedY", kTiltSpeed},
        {"PanSpeed", Range{1, 0, 10}},
        {"RotationYMax", Range{90, 0, 90}},
        {"RotationYMin", Range{-90, -90, 0}},
        {"DragLimits", false},
        {"DragLimitX", kDragLimit},
        {"DragLimitY", kDragLimit},
        {"DragLimitZ", kDragLimit},
        {"DisablePan", false},
        {"DisableZoom", false},
        {"DisableRotation", false},
        {"TargetInterpolation", Range{0.5f, 0, 1}},
        {"Orthographic", false},
    };
}

void FPSConfig::BuildModes() {
    // Stopping at 80 degrees keeps the view off the vertical, where its direction no longer tells
    // a heading for TurnedView to start from.
    Params[kDefaultMode] = {
        {"FOV", kFieldOfView},
        {"RotationSpeedX", kTurnSpeed},
        {"RotationSpeedY", kTiltSpeed},
        {"RotationYMax", Range{80, 0, 80}},
        {"RotationYMin", Range{-80, -80, 0}},
        {"TargetOffset", kZero},
        {"Orthographic", false},
        {"HideTarget", true},
    };
    AddVariant("Crouch");
}

void DebugConfig::BuildModes() {
    // There are no elevation limits, as DebugCameraMode does not call LimitedElevation. MoveSpeed
    // is a share of that mode's full speed of 10.
    Params[kDefaultMode] = {
        {"FOV", kFieldOfView},          {"Orthographic", false},          {"RotationSpeedX", kTurnSpeed},
        {"RotationSpeedY", kTiltSpeed}, {"MoveSpeed", Range{0.5f, 0, 1}},
    };
}

void LookAtConfig::BuildModes() {
    Params[kDefaultMode] = {{"FOV", kFieldOfView}, {"InterpolateTarget", true}, {"Orthographic", false}};
}

void RPGConfig::BuildModes() {
    Params[kDefaultMode] = TopDownTable({{"TargetOffset", kZero}, {"Spring", Range{0, 0, 1}}, {"DeadZone", Vec2{}}});
    AddVariant("Interior");
}

void RTSConfig::BuildModes() {
    // None of these keys repeats a shared one, so the whole common base stays in force.
    Params[kDefaultMode] = TopDownTable({
        {"GroundOffset", Range{0, -100, 100}},
        {"FollowTargetY", true},
        {"DraggingMove", true},
        {"ScreenBorderMove", true},
        {"ScreenBorderOffset", Range{10, 1, 500}},
        {"ScreenBorderSpeed", Range{1, 0, 10}},
        {"KeyMove", true},
        {"MoveSpeed", Range{1, 0, 10}},
        {"MapCenter", Vec2{}},
        {"MapSize", Vec2{100, 100}},
        {"SoftBorder", Range{5, 0, 20}},
        {"DisableHorizontal", false},
        {"DisableVertical", false},
        {"DragMomentum", Range{1, 0, 3}},
    });
}

}  // namespace Game
