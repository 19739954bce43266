/*
 * Sets the hand targets for each inverse kinematics pass, from the weapon while aiming and from
 * the grips while riding.
 */
#include "game/character/locomotion/shootin_ik_handler.h"

#include "game/character/locomotion/animation_controller.h"

namespace Game {

void ShootinIKHandler::OnInverseKinematics() {
    if (!DoIKAnimation && !isOnBike) return;
    IkRequest& ik = Get<Animator>()->Ik();
    IkTarget& left = ik[IkGoal::LeftHand];
    if (DoIKAnimation && Get<AnimationController>()->IsAming()) {
        left.Follow(*leftIKHandTarget, ikWeightHand);
        left.Hint = leftIKHandHint->Position();
        left.HintWeight = ikWeightElbow;
    }
    if (!isOnBike) return;
    // Comes after the weapon's target, so on a bike the grip has the last word on the left hand.
    if (lefthandIkPoint) left.Follow(*lefthandIkPoint, ikWeightHand);
    if (righthandIkPoint) ik[IkGoal::RightHand].Follow(*righthandIkPoint, ikWeightHand);
}

}  // namespace Game
