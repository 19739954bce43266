#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace Game {

/// Empty unless the object is part of a ragdoll.
inline Ref<Object> HipsAbove(const Object& part) {
    for (const Ref<Rigidbody>& body : part.GetAllInParents<Rigidbody>()) {
        if (body->Host().Name() == "rig:Hips") return body->Host();
    }
    return {};
}

}  // namespace Game
