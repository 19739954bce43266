/*
 * Moves a simple figure by the current camera mode: by stick in third person, towards a waypoint
 * in RPG and RTS, and not at all in other modes. The matching input preset is set before the input
 * is read.
 */
#include "game/character/player/dummy_player.h"

#include "game/camera/camera_manager.h"
#include "game/camera/input/input_manager.h"

namespace Game {
namespace {

constexpr float kStride = 0.1f;  ///< Metres a step.
constexpr float kWalkFactor = 0.5f;
constexpr float kSprintFactor = 1.5f;
constexpr float kLeastSprintInput = 0.5f;
constexpr float kArrivalDistance = 1;

Vec3 Level(Vec3 direction) { return Normalized(Vec3{direction.x, 0, direction.z}); }

}  // namespace

void DummyPlayer::OnStart() {
    cam = CameraManager::Instance()->SorelCamera->Host();
    inputManager = InputManager::Instance();
    // Its own position as the target keeps it standing until a waypoint arrives.
    targetPos = Position();
}

void DummyPlayer::OnPhysicsStep() {
    if (!inputManager->IsValid) return;
    const Modes::Type mode = CameraManager::Instance()->GetCurrentCameraMode()->Type();
    if (mode == Modes::Type::ThirdPerson) {
        inputManager->InputPreset = InputPreset::ThirdPerson;
        MoveByStick();
    } else if (mode == Modes::Type::RPG || mode == Modes::Type::RTS) {
        inputManager->InputPreset = mode == Modes::Type::RPG ? InputPreset::RPG : InputPreset::RTS;
        WalkToWaypoint();
    }
}

void DummyPlayer::MoveByStick() {
    const Vec2 stick = inputManager->GetInput(InputType::Move, Vec2{});
    const bool aims = inputManager->GetInput(InputType::Aim, false);
    const bool sprints = inputManager->GetInput(InputType::Sprint, false) && Length(stick) > kLeastSprintInput;

    Vec3 move = stick.y * Level(cam->Forward()) + stick.x * cam->Right();
    // Limits diagonals, where a stick at (1, 1) would give 1.41, but keeps gentler pushes. The
    // factors come later, or this would cut the sprint back to 1.
    if (Length(move) > 1) move = Normalized(move);
    if (inputManager->GetInput(InputType::Walk, false)) move *= kWalkFactor;
    if (sprints) move *= kSprintFactor;

    // A full push moves 0.1 m a step, 0.15 sprinting, 0.05 walking and 0.075 with both.
    Host().Move(move * kStride);
    // Aiming turns it with the camera even at rest, so it can sidestep. Otherwise it keeps its
    // facing when there is no move to take a direction from.
    if (aims || move != kZero) Host().SetForward(Level(aims ? cam->Forward() : move));
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(sprints ? "Sprint"
                                                                           : aims  ? "Aim"
                                                                                   : "Default");
}

void DummyPlayer::WalkToWaypoint() {
    targetPos = inputManager->GetInput(InputType::WaypointPos, targetPos);
    const Vec3 way = targetPos - Position();
    if (Length(way) <= kArrivalDistance) return;
    Host().SetForward(Level(way));
    // The speed equals the distance left: 10 m/s at 10 m, slowing to about 1 m/s before it stops.
    Host().Move(way * Time::Delta());
}

}  // namespace Game
