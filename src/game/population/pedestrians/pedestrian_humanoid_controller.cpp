/*
 * Takes a pedestrian, on foot or on a prop, along the sidewalks from one road point to the next.
 * SlowUpdate chooses the route and sets MovePoint, while the inherited per-frame code turns and
 * moves him towards it. Init also fits his body to the prop he rides, and DeInit undoes that
 * before it lets go of him. A dropped prop counts its own checks and destroys itself unless the
 * player has taken it.
 */
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"

#include "engine/animation/animator.h"
#include "game/character/player/player_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/roads/road_point.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/traffic/traffic_manager.h"

namespace Game {

void PedestrianHumanoidController::Init(BaseNPC& npc) {
    SimpleHumanoidController::Init(npc);
    // A route that is already set is kept; otherwise one is looked up from where he stands. If
    // none is found, both points stay null, SlowUpdate does nothing and he stands at his own
    // position.
    if (!currentFromPoint) {
        const Ref<TrafficManager> traffic = TrafficManager::Instance();
        RoadPoint* nearest = traffic ? traffic->FindClosestPedestrianPoint(npc.Position()) : nullptr;
        // A point without links leads nowhere: he has no path then, as when there is no point at all.
        RoadPoint* to = nearest ? TrafficManager::BestDestinationPoint(*nearest) : nullptr;
        if (to) {
            currentFromPoint = nearest;
            currentToPoint = to;
            currentLine = Dice().Range(1, std::max(1, nearest->LineCount) + 1);
            RecalcMovePoint();
        }
    }
    // The capsule centre and model rotation must be read before the switch below changes them,
    // because RestoreBody puts these values back.
    riderCapsule = npc.RootModel ? npc.RootModel->Get<CapsuleCollider>() : Ref<CapsuleCollider>{};
    if (npc.RootModel) walkingRotation = npc.RootModel->LocalRotation();
    if (riderCapsule) walkingCentre = riderCapsule->Center();
    isIK = false;
    switch (behaiviour) {
        case HumanoidBehaiviour::SkateBoard:
            ShowProp({0, 0.67f, 0});
            // A skater stands across his board.
            if (npc.RootModel) npc.RootModel->SetLocalEulerAngles({0, 90, 0});
            break;
        case HumanoidBehaiviour::HoverBoard: ShowProp({0, 0.7f, 0}); break;
        case HumanoidBehaiviour::Gyro:
            ShowProp({0, 0.7f, 0});
            isIK = true;
            break;
        case HumanoidBehaiviour::SmallBicycle:
            ShowProp({0, 0.7f, 0});
            if (npc.NPCAnimator) npc.NPCAnimator->SetBool("BiCycle", true);
            isIK = true;
            break;
        case HumanoidBehaiviour::Walk:
        case HumanoidBehaiviour::Idel: break;
    }
}

void PedestrianHumanoidController::ShowProp(Vec3 colliderCentre) {
    if (riderCapsule) riderCapsule->SetCenter(colliderCentre);
    if (behvObject) behvObject->SetActive(true);
}

// Relies on behaiviour still being what Init saw. Walk and Idel return early because Init changed
// nothing on the body for them.
void PedestrianHumanoidController::RestoreBody() {
    const Ref<BaseNPC> npc = CurrentControlledNpc;
    if (!npc || behaiviour == HumanoidBehaiviour::Walk || behaiviour == HumanoidBehaiviour::Idel) return;
    // The same body walks or fights once he is off the prop.
    if (riderCapsule) riderCapsule->SetCenter(walkingCentre);
    if (npc->RootModel) npc->RootModel->SetLocalRotation(walkingRotation);
    if (npc->NPCAnimator) npc->NPCAnimator->SetBool("BiCycle", false);
}

void PedestrianHumanoidController::InitPedestrianPath(RoadPoint& from, RoadPoint& to, int line) {
    currentFromPoint = &from;
    currentToPoint = &to;
    currentLine = line;
    RecalcMovePoint();
}

// Only the far end of the stretch becomes the goal; start is not used. The waiting time begins
// again with each new goal.
void PedestrianHumanoidController::RecalcMovePoint() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (!traffic || !currentFromPoint || !currentToPoint) return;
    Vec3 start, end;
    traffic->CalcTargetSidewalkPoint(*currentFromPoint, *currentToPoint, currentLine, start, end);
    SetMovePoint(end);
    stayingTime = 0;
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!IsInited || !currentFromPoint || !currentToPoint || !CurrentControlledNpc) return;
    // Judged afresh, since this may run before the first frame has looked at the way.
    const bool clear = !ObstacleSensor || ObstacleSensor->CanMove();
    const auto reached = [this] {
        return Distance(Horizontal(CurrentControlledNpc->Position()), Horizontal(MovePoint)) <= StoppingDistance;
    };
    if (reached() && clear) {
        TrafficManager::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // Someone held up for too long turns round and heads for the point he came from. With a
    // StayTimeout of 5 and steps of one second, the sixth blocked check still sees 5 and the
    // seventh sees 6, so he turns on the seventh.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
        // Held up just after a point, he is back at it at once: he walks on from there rather than stand there
        // for good, facing what held him up.
        if (reached()) {
            TrafficManager::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
            RecalcMovePoint();
        }
    }
    // Measured against the MovePoint that may just have been replaced. One check that finds him
    // moving sets the time back to 0, so only an unbroken hold-up adds up to the timeout.
    const bool moving = !reached() && clear;
    stayingTime = moving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

void PedestrianHumanoidController::DeInit() {
    // Comes first because it needs riderCapsule and CurrentControlledNpc, which are let go further
    // down.
    RestoreBody();
    // Cleared so that the next Init looks for a route near his new place instead of keeping this
    // one.
    currentFromPoint = currentToPoint = nullptr;
    stayingTime = 0;
    isIK = false;
    riderCapsule = nullptr;
    SimpleHumanoidController::DeInit();
    // The dropped copy takes over the pose of the ridden prop, which is then hidden for the next
    // use.
    if (dummyPropObject && behvObject) {
        dummyPropObject.Instantiate(behvObject->Position(), behvObject->Rotation());
        behvObject->SetActive(false);
    }
}

void PedestrianHumanoidController::InverseKinematics(Animator& animator) const {
    if (!isIK) {
        animator.Ik()[IkGoal::LeftFoot].PositionWeight = 0;
        animator.Ik()[IkGoal::RightFoot].PositionWeight = 0;
        return;
    }
    if (leftHand && rightHand) {
        animator.Ik()[IkGoal::LeftHand].Follow(*leftHand, 1, 1);
        animator.Ik()[IkGoal::RightHand].Follow(*rightHand, 1, 1);
    }
    if (leftFoot && rightFoot) {
        animator.Ik()[IkGoal::LeftFoot].Follow(*leftFoot, 1, 1);
        animator.Ik()[IkGoal::RightFoot].Follow(*rightFoot, 1, 1);
        // Set after Follow so that this shared rotation is the one that stays on both feet.
        if (footRotation) {
            animator.Ik()[IkGoal::LeftFoot].Rotation = footRotation->Rotation();
            animator.Ik()[IkGoal::RightFoot].Rotation = footRotation->Rotation();
        }
    }
}

// Age counts calls rather than seconds, so the lifetime depends on how often this is run. Once
// taken, the prop cancels its repeated calls and no longer ages, so it is not destroyed here even
// if the player later lets go of it.
void DroppedProp::Check() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->Player && Host().IsWithin(players->Player->Host())) taken = true;
    if (taken) return CancelAllCalls();
    age += 1;
    if (age >= LifeTime) Host().Destroy();
}

}  // namespace Game
