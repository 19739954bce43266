/*
 * Ties a controller to its NPC until DeInit, and passes its animation graph, if it has one, to the
 * NPC's animator.
 */
#include "game/population/npc/base_controller_npc.h"

#include "game/population/npc/base_npc.h"

namespace Game {

void BaseControllerNPC::Init(BaseNPC& npc) {
    CurrentControlledNpc = npc;
    IsInited = true;
    if (AnimatorWithController && npc.NPCAnimator) {
        npc.NPCAnimator->SetGraph(AnimatorWithController->GetGraph());
        npc.NPCAnimator->Rebind();
    }
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    IsInited = false;
}

}  // namespace Game
