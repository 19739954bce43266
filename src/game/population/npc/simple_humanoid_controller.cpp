/*
 * Steers a calm NPC towards MovePoint frame by frame and hands him over to the smart controller
 * when he is hit. Init puts MovePoint where he stands, so he stays put until SetMovePoint gives
 * him somewhere to go. The hit subscription lasts from Init to DeInit.
 */
#include "game/population/npc/simple_humanoid_controller.h"

#include "game/core/session/game_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/smart/smart_humanoid_controller.h"

namespace Game {

void SimpleHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    MovePoint = npc.Position();
    isMoving = false;
    if (npc.StatusNpc) npc.StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

// The handler and the walk flag are undone while CurrentControlledNpc is still at hand, so before
// the base DeInit.
void SimpleHumanoidController::DeInit() {
    if (CurrentControlledNpc && CurrentControlledNpc->StatusNpc)
        CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
    if (CurrentControlledNpc && CurrentControlledNpc->NPCAnimator)
        CurrentControlledNpc->NPCAnimator->SetBool("Walk", false);
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::OnFrame() {
    if (!IsInited || !CurrentControlledNpc) return;
    Object& body = CurrentControlledNpc->Host();
    const bool clear = !ObstacleSensor || ObstacleSensor->CanMove();
    const bool arrived = Distance(Horizontal(body.Position()), Horizontal(MovePoint)) <= StoppingDistance;
    isMoving = !arrived && clear;
    // He turns while he stands too: one who turns back must face the other way before his sensor can clear.
    if (!arrived) Turn(body);
    const Ref<Animator> animator = CurrentControlledNpc->NPCAnimator;
    // A walker only gets his animation flag here, as root motion carries him; other kinds are
    // pushed along their forward axis.
    if (behaiviour == HumanoidBehaiviour::Walk) {
        if (animator) animator->SetBool("Walk", isMoving);
    } else if (isMoving) {
        body.SetPosition(body.Position() + body.Forward() * speed * Time::Delta());
    }
}

void SimpleHumanoidController::Turn(Object& body) {
    const Vec3 direction = Normalized(Horizontal(MovePoint - body.Position()));
    // Runs from 0 when he faces the point, through 0.5 at a right angle, to 1 when it is behind
    // him. Dividing by it evens out the turn: with RotateSpeed 1 and a 0.02 s frame, 0.04 of 90
    // degrees and 0.02 of 180 are both 3.6 degrees.
    const float offCourse = 0.5f - 0.5f * Dot(direction, body.Forward());
    if (offCourse <= kEpsilon) return;
    const Vec3 forward = Slerp(body.Forward(), direction, std::min(1.0f, RotateSpeed * Time::Delta() / offCourse));
    body.SetRotation(LookRotation(forward));
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> attacker) {
    const Ref<BaseNPC> npc = CurrentControlledNpc;
    if (!npc) return;
    npc->ChangeController(BaseNPC::NPCControllerType::Smart);
    const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>();
    if (!smart) return;
    smart->InitBackToDummyLogic();
    if (DebugLog_SimpleHumanoidController && GameManager::ShowDebugs() && attacker)
        Log::Info("{}", attacker->Host().Name());
    smart->AddPersonalTarget(attacker);
}

}  // namespace Game
