/*
 * Calls one per-frame hook on the components that joined, and lets them join or leave while it
 * runs. Each component keeps its own slot index, so leaving needs no search: the slot is nulled
 * and the gap closed later. No index moves during a run, which keeps the loop valid when a hook
 * adds or removes members.
 */
#include "engine/scene/runtime/hook_list.h"

namespace Engine {

// A second Add finds a slot that is not negative and does nothing. With 5 slots, 5 / 2 is 2, so a
// list at rest is closed up from the third gap on.
void HookList::Add(Component& component) {
    if (!component.Wants(hook) || SlotOf(component) >= 0) return;
    // A list that never runs, such as that of debug drawing, must not grow with every activation.
    if (!running && gaps > members.size() / 2) CloseGaps();
    SlotOf(component) = static_cast<int>(members.size());
    members.push_back(&component);
    if (component.RunsFirstIn(hook)) ++leaders;
}

void HookList::Remove(Component& component) {
    const int slot = std::exchange(SlotOf(component), -1);
    if (slot < 0) return;
    members[slot] = nullptr;
    ++gaps;
    // The count holds only while RunsFirstIn answers as it did when the component joined.
    if (component.RunsFirstIn(hook)) --leaders;
}

void HookList::Run() {
    struct Entry {
        void (Component::*Call)();
        const char* Name;
    };
    static constexpr Entry kEntries[kListedHookCount] = {
        {&Component::OnPhysicsStep, "OnPhysicsStep"},       {&Component::OnFrame, "OnFrame"},
        {&Component::OnAfterAnimation, "OnAfterAnimation"}, {&Component::OnImmediateInterface, "OnImmediateInterface"},
        {&Component::OnDebugDraw, "OnDebugDraw"},
    };
    const Entry& entry = kEntries[static_cast<int>(hook)];

    running = true;
    // Those that asked to come first come before all the others, in order of joining among themselves.
    const std::size_t count = members.size();
    for (const bool first : {true, false}) {
        if (first && leaders == 0) continue;
        for (std::size_t i = 0; i < count; ++i) {
            Component* const component = members[i];
            if (!component || component->RunsFirstIn(hook) != first) continue;
            try {
                (component->*entry.Call)();
            } catch (const std::exception& failure) {
                ReportFailure(component, entry.Name, failure);
            }
            // Remove does nothing if the component already left during its own call.
            if (!component->Wants(hook)) Remove(*component);
        }
    }
    running = false;
    if (gaps > 0) CloseGaps();
}

void HookList::CloseGaps() {
    std::erase(members, nullptr);
    for (std::size_t i = 0; i < members.size(); ++i) SlotOf(*members[i]) = static_cast<int>(i);
    gaps = 0;
}

}  // namespace Engine
