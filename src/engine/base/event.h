#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/method_key.h"
#include "engine/base/ref.h"

namespace Engine {

namespace Detail {

/// What all events share, whatever their arguments.
class EventBase {
public:
    /// Removes the latest listener that `owner` added with that member function.
    void Remove(Ref<const Tracked> owner, MethodKey method);
    void RemoveAll(Ref<const Tracked> owner);
    void Clear();
    bool Has(Ref<const Tracked> owner, MethodKey method) const;
    bool HasListeners() const;

protected:
    struct Listener {
        virtual ~Listener() = default;
        bool IsActive() const { return !Removed && (Owner || Owner.Id() == 0); }

        Ref<const Tracked> Owner;
        MethodKey Method;
        bool Removed = false;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void Append(Ref<const Tracked> owner, MethodKey method, std::shared_ptr<Listener> listener);

    /// Replaced, never changed, so that a raise in progress keeps the list it began with.
    std::shared_ptr<const Listeners> listeners;
};

}  // namespace Detail

/// Ordered listeners, each ending with its owner. Listeners may change the list while it runs: those added wait for
/// the next raise, those removed are skipped. An exception ends only the listener that threw it.
template <class... Args>
class Event : public Detail::EventBase {
public:
    using Action = std::function<void(Args...)>;

    /// `died.Add(this, &Hud::OnDied)`
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(owner, method, std::make_shared<Call>([owner, method](Args... args) { (owner->*method)(args...); }));
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Ref<Owner> owner, Method method) { Add(&*owner, method); }

    /// `died.Add(this, [this] { ... })`. With a null owner the listener lasts as long as the event.
    void Add(Ref<const Tracked> owner, Action action) { Append(owner, {}, std::make_shared<Call>(std::move(action))); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (!listener->IsActive()) continue;
            Guarded(listener->Owner, "a listener", [&] { static_cast<Call&>(*listener).Run(args...); });
        }
    }

private:
    struct Call : Listener {
        explicit Call(Action action) : Run(std::move(action)) {}
        Action Run;
    };
};

}  // namespace Engine
