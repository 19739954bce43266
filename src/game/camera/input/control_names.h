/*
 * Holds the strings by which axes and buttons are looked up, so that readers share one spelling.
 * The string is the key, not the constant's name, so a changed string must also change wherever
 * that control is fed. The constants are plain character pointers, which the trigger helper in
 * FPSInput takes as its parameter.
 */
#pragma once

/// The named axes and buttons by which controls and keys reach the game.
namespace Game::ControlNames {

// Axes
inline constexpr auto HorizontalName = "Horizontal";
inline constexpr auto VerticalName = "Vertical";
// With the vertical one below, this is the look stick of the orbit and FPS presets.
inline constexpr auto HorizontalRName = "Horizontal_R";
inline constexpr auto VerticalRName = "Vertical_R";
inline constexpr auto MouseXName = "Mouse X";
inline constexpr auto MouseYName = "Mouse Y";
inline constexpr auto ScrollWheelName = "Mouse ScrollWheel";
inline constexpr auto LeanName = "Lean";
inline constexpr auto ClimbName = "Vertical_Heli";
inline constexpr auto RadioName = "Radio";

// Buttons
inline constexpr auto ResetName = "Reset";
// FPSInput reads this and Fire both as an axis and as a button, so an analogue trigger pulled past
// half counts as pressed.
inline constexpr auto AimName = "Aim";
inline constexpr auto FireName = "Fire";
inline constexpr auto SecondFireName = "Fire2";
inline constexpr auto CrouchName = "Crouch";
inline constexpr auto WalkName = "Walk";
inline constexpr auto JumpName = "Jump";
inline constexpr auto SprintName = "Sprint";
inline constexpr auto JabName = "Jab";
inline constexpr auto CrossName = "Cross";
inline constexpr auto ShootRopeName = "ShootRope";
inline constexpr auto FlyName = "Fly";
inline constexpr auto ActionName = "Action";
inline constexpr auto LaserName = "Laser";
inline constexpr auto FlameName = "Flame";
inline constexpr auto WebthrowName = "Webthrow";
inline constexpr auto BallonthrowName = "Ballonthrow";
inline constexpr auto BubblethrowName = "Bubblethrow";
inline constexpr auto SuperKickName = "SuperKick";
inline constexpr auto SuperSlapName = "SuperSlap";
inline constexpr auto TurnLeftName = "TurnLeft";
inline constexpr auto TurnRightName = "TurnRight";

// Buttons that click a button on the screen
inline constexpr auto UseName = "Use";
inline constexpr auto WeaponsName = "Weapons";
inline constexpr auto ShopName = "Shop";
inline constexpr auto MapName = "Map";
inline constexpr auto QuestsName = "Quests";

}  // namespace Game::ControlNames
