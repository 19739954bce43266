#pragma once

#include <map>

#include "engine/physics/world/shape_index.h"

namespace Engine::Detail {

/// Which triggers overlap what. Only shapes that have changed are looked at again.
class Overlaps {
public:
    void Update(ShapeIndex& index);
    /// Enter, stay or exit for every pair whose two colliders are still switched on.
    void SendHooks();

private:
    struct Pair {
        ShapeRef First, Second;
        Hook Due = Hook::TriggerEnter;
        bool IsConfirmed = false;
    };

    void Examine(const Shape& shape, const Shape& other);

    std::map<std::uint64_t, Pair> pairs;
};

}  // namespace Engine::Detail
