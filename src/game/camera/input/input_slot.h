#pragma once

#include <array>
#include <variant>

#include "engine/math/vector.h"

namespace Game {

// clang-format off
/// Groups are ranges of these, so the order matters.
enum class InputType {
    Pan, Zoom, Rotate, Move, Reset, Aim,
    Fire, Crouch, Walk, Sprint, Jump, Die, WaypointPos, ShootRope, MeleeArm, MeleeFoot, Fly, Action, InputLast,
    Laser, Flame, Webthrow, Ballonthrow, Bubblethrow,
};
// clang-format on

enum class InputGroup { CameraMove, Character, All, None };
enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

using InputValue = std::variant<std::monostate, bool, float, Engine::Vec2, Engine::Vec3>;

/// One thing that the player can ask for.
struct Input {
    bool Valid = false;  ///< It carries a value in this frame.
    InputType Type = InputType::Pan;
    InputValue Value;
    bool Enabled = false;  ///< It accepts writes.
};

using InputArray = std::array<Input, static_cast<int>(InputType::Bubblethrow) + 1>;

}  // namespace Game
