/*
 * Sets the same trigger on the attacker's and the victim's animators, both looked up once at
 * start; a missing one is skipped.
 */
#include "game/population/sensors/flanking_controller.h"

namespace Game {

void FlankingController::OnStart() {
    AttackerAnim = Get<Animator>();
    VictamAnim = VictamObject ? VictamObject->Get<Animator>() : Ref<Animator>{};
}

void FlankingController::AttackHandler() {
    if (AttackerAnim) AttackerAnim->SetTrigger("IsFlanking");
    if (VictamAnim) VictamAnim->SetTrigger("IsFlanking");
}

}  // namespace Game
