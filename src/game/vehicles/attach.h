#pragma once

#include "game/core/pool/pool_manager.h"

namespace Game {

/// Takes an object from its pool and seats it squarely on `parent`.
inline Object& AttachFromPool(Template prefab, Object& parent) {
    Object& taken = PoolManager::Instance()->GetFromPool(prefab, parent.Position(), parent.Rotation());
    taken.SetParent(parent);
    taken.SetLocalPose(kZero, kNoRotation);
    return taken;
}

/// By a component of the template's prototype.
template <class T>
Ref<T> AttachFromPool(Ref<T> prototype, Object& parent) {
    return AttachFromPool(Template::Of(prototype->Host()), parent).template Get<T>();
}

}  // namespace Game
