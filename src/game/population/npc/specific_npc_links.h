#pragma once

#include "game/game.h"
#include "game/population/npc/npc_kinds.h"

namespace Engine {
class Collider;
}

namespace Game {

/// The parts of an NPC's model that its controllers reach for, and how it fights.
class SpecificNPCLinks : public Component {
public:
    Ref<Object> Hips, Head, LeftHand, RightHand;
    std::vector<Ref<Collider>> ModelColliders;
    Template UsingWeapons;  ///< A weapon set, with a `WeaponForSmartHumanoidNPC`.
    ActionType SmartActionType = ActionType::Agressive;
    float SmartSprintTime = 2;  ///< Seconds that a fleeing NPC runs flat out.
};

}  // namespace Game
