#pragma once

#include <unordered_map>

#include "game/game.h"

namespace Game {

/// The clean-up that pooled objects are owed before they go back. A callback belongs to one use of its object.
class PoolEventProcessor {
public:
    /// A callback, which is skipped once its owner is gone. With a null owner it always runs.
    struct PoolEvent {
        template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> PoolEvent(Owner* owner, Method method)
            : Target(owner), Operation(method), Call([owner, method](Object& object) { (owner->*method)(object); }) {}
        PoolEvent(Ref<const Tracked> owner, std::function<void(Object& poolingObject)> call)
            : Target(owner), Call(std::move(call)) {}

        Ref<const Tracked> Target;
        std::optional<MethodKey> Operation;
        std::function<void(Object&)> Call;
    };

    /// The same member function of the same owner is added only once.
    void AddBeforeReturnToPoolEvent(Object& object, PoolEvent event);
    /// Newest first. An exception is logged and ends only the callback that threw it.
    void InvokeBeforeReturnToPoolEvents(Object& object);

private:
    std::unordered_map<Ref<Object>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace Game
