/*
 * Keeps an event's listeners in a shared list that is replaced on adding, while removal only marks
 * the listener. A raise holds the old list but shares the listener objects, so it misses additions
 * yet notices removals.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <ranges>

namespace Engine::Detail {

void EventBase::Remove(Ref<const Tracked> owner, MethodKey method) {
    if (!listeners) return;
    for (const auto& listener : *listeners | std::views::reverse) {
        // Skipping those already removed lets a second call reach the next older listener with the
        // same owner and method.
        if (listener->Removed || listener->Owner != owner || listener->Method != method) continue;
        listener->Removed = true;
        return;
    }
}

void EventBase::RemoveAll(Ref<const Tracked> owner) {
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->Removed |= listener->Owner == owner;
}

void EventBase::Clear() {
    if (!listeners) return;
    // Dropping the list alone would not stop a raise that still holds it; the marks do.
    for (const auto& listener : *listeners) listener->Removed = true;
    listeners.reset();
}

bool EventBase::Has(Ref<const Tracked> owner, MethodKey method) const {
    return listeners && std::ranges::any_of(*listeners, [&](const auto& listener) {
               return listener->IsActive() && listener->Owner == owner && listener->Method == method;
           });
}

bool EventBase::HasListeners() const { return listeners && std::ranges::any_of(*listeners, &Listener::IsActive); }

void EventBase::Append(Ref<const Tracked> owner, MethodKey method, std::shared_ptr<Listener> listener) {
    listener->Owner = owner;
    listener->Method = method;
    auto next = std::make_shared<Listeners>();
    // Removed listeners and those whose owner has died are left behind here, when the next one is
    // added.
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*next), &Listener::IsActive);
    next->push_back(std::move(listener));
    listeners = std::move(next);
}

}  // namespace Engine::Detail
