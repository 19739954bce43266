#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The started, live components that may want one per-frame hook, in order of joining.
class HookList {
public:
    explicit HookList(Hook hook) : hook(hook) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Components that join meanwhile wait for the next run.
    void Run();

private:
    int& SlotOf(Component& component) const { return component.hookListSlots[static_cast<int>(hook)]; }
    void CloseGaps();

    Hook hook;
    std::vector<Component*> members;  ///< Null where one has left.
    std::size_t gaps = 0;
    std::size_t leaders = 0;  ///< Members that asked to come first: without any, one pass serves.
    bool running = false;
};

}  // namespace Engine
