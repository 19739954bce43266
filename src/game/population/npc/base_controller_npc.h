#pragma once

#include "engine/animation/animator.h"
#include "game/game.h"
#include "game/population/npc/npc_kinds.h"

namespace Game {

class BaseNPC;

/// One way for an NPC to behave. The NPC takes it from a pool and keeps it as a child while it behaves so.
class BaseControllerNPC : public Component {
public:
    Ref<Animator> AnimatorWithController;  ///< Whose graph the NPC's animator takes on; optional.
    HumanoidBehaiviour behaiviour = HumanoidBehaiviour::Walk;
    Ref<Object> behvObject;    ///< The prop that he rides.
    Template dummyPropObject;  ///< The prop that stays behind.
    Ref<BaseNPC> CurrentControlledNpc;
    bool IsInited = false;

    virtual void Init(BaseNPC& npc);
    virtual void DeInit();
};

}  // namespace Game
