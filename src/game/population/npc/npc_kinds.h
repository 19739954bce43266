#pragma once

namespace Game {

/// How a smart NPC answers someone whom it does not count as a friend.
enum class ActionType { Coward, Neutral, Agressive };
/// What a smart NPC is busy with.
enum class ActionState { None, Waypoints, Enemy, RunOut };
/// How a quiet NPC, or the hero, gets about. The three after `Idel` are boards.
enum class HumanoidBehaiviour { Walk, Idel, SkateBoard, HoverBoard, Gyro, SmallBicycle };

}  // namespace Game
