#pragma once

#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace Game {

// Older bodies name their hips "hips"; the shared skeleton names them "rig:Hips". Both are the same bone.
inline constexpr std::string_view HipsPath = "metarig/hips";
inline constexpr std::string_view kRigHipsPath = "metarig/rig:Hips";

inline bool IsHipsName(std::string_view name) { return name == "rig:Hips" || name == "hips"; }

/// The hips under a model's "metarig", by either name; empty when it has none.
inline Ref<Object> FindHips(const Object& model) {
    if (const Ref<Object> hips = model.Find(HipsPath)) return hips;
    return model.Find(kRigHipsPath);
}

/// Empty unless the object is part of a ragdoll.
inline Ref<Object> HipsAbove(const Object& part) {
    for (const Ref<Rigidbody>& body : part.GetAllInParents<Rigidbody>()) {
        if (IsHipsName(body->Host().Name())) return body->Host();
    }
    return {};
}

}  // namespace Game
