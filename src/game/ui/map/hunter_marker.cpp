/*
 * Switches an NPC's radar marker on and off by asking his brain each frame whether he is hunting
 * the player's side. The marker's object is woken only on enabling, and only if a radar is found.
 */
#include "game/ui/map/hunter_marker.h"

#include "game/character/hit_entity.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/ui/map/map_canvas_controller.h"
#include "game/ui/map/map_marker.h"

namespace Game {

bool HunterMarker::IsHunting() const {
    if (!Brain) return false;
    const Ref<BaseNPC> npc = Brain->CurrentControlledNpc;
    // An NPC or status that is not set counts as not dead, and the target decides.
    if (npc && npc->StatusNpc && npc->StatusNpc->Dead) return false;
    // One who runs from the hero keeps him as his foe, but is no danger.
    const Ref<HitEntity> prey = Brain->EnemyTarget();
    return prey && prey->Faction == Faction::Player && Brain->CurrentActionState() == ActionState::Enemy;
}

void HunterMarker::OnEnable() {
    if (Marker && !Marker->Host().IsActiveSelf() && MapCanvasController::InstanceIfAny())
        Marker->Host().SetActive(true);
}

void HunterMarker::OnFrame() {
    if (Marker) Marker->isActive = IsHunting();
}

}  // namespace Game
