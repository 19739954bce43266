#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/method_key.h"
#include "engine/scene/hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace Engine {

/// Behaviour attached to an object. The engine calls the hooks; override the ones you need.
/// `Host()` is valid from the end of the constructor, so set-up that needs it belongs in `OnCreate`.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component.
    Object& Host() const { return *host; }
    Vec3 Position() const { return host->Position(); }
    Quat Rotation() const { return host->Rotation(); }
    Vec3 Forward() const { return host->Forward(); }

    template <class T>
    Ref<T> Get() const {
        return host->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return host->GetInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParents(Inactive inactive = Inactive::Skip) const {
        return host->GetInParents<T>(inactive);
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsLive() const { return live; }
    /// Within a scene that is loading, lower numbers are created (and so started) first. The default is 0.
    void SetCreationOrder(int order) { creationOrder = order; }
    /// Its `hook` runs before that of every component that does not ask the same, whenever they joined: what poses a
    /// body after animation comes before the camera that frames the body and the marks that point at it.
    void RunFirstIn(Hook hook) { firstInHooks |= 1u << static_cast<int>(hook); }

    /// Removes this component, not its object, at the end of the frame in which `delay` seconds have passed.
    void DestroyComponent(float delay = 0);

    /// Runs it up to its first wait. It ends when the object is deactivated, and cannot start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after `seconds` of scaled time, even if disabled or inactive by then. Calls stack.
    template <class T, class Result>
    void CallAfter(float seconds, Result (T::*method)()) {
        ScheduleCall(seconds, 0, method, Bind(method));
    }
    /// The same for a call that needs arguments; only `CancelAllCalls` cancels it.
    void CallAfter(float seconds, std::function<void()> action) { ScheduleCall(seconds, 0, {}, std::move(action)); }
    template <class T, class Result>
    void CallRepeating(float firstAfter, float period, Result (T::*method)()) {
        ScheduleCall(firstAfter, period, method, Bind(method));
    }
    void CancelCalls(MethodKey method);
    void CancelAllCalls();
    bool HasPendingCalls(MethodKey method) const;

    std::string Describe() const override;

private:
    // The hooks are private: a default one that runs tells the engine never to call it again, so an override must not
    // chain to it. A base class whose subclasses chain declares its own override as protected.

    /// Once, when the object is first active; also on a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step in which this is live.
    virtual void OnStart() {}
    /// `Host().IsActive()` tells "component off" (true) from "object off" (false).
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnPhysicsStep() { Ignore(Hook::PhysicsStep); }
    virtual void OnFrame() { Ignore(Hook::Frame); }
    virtual void OnAfterAnimation() { Ignore(Hook::AfterAnimation); }
    /// Where immediate-mode interface is laid out, once a frame.
    virtual void OnImmediateInterface() { Ignore(Hook::ImmediateInterface); }
    /// Only while debug drawing is on.
    virtual void OnDebugDraw() { Ignore(Hook::DebugDraw); }

    virtual void OnRootMotion() { Ignore(Hook::RootMotion); }
    virtual void OnInverseKinematics() { Ignore(Hook::InverseKinematics); }
    /// A call by name, such as a clip's event.
    virtual void OnMessage(std::string_view name) {}

    virtual void OnTriggerEnter(Collider& other) { Ignore(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider& other) { Ignore(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider& other) { Ignore(Hook::TriggerExit); }
    virtual void OnCollisionEnter(const Collision& collision) { Ignore(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision& collision) { Ignore(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision& collision) { Ignore(Hook::CollisionExit); }

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // For engine components that mirror the hierarchy somewhere else. They come while live, in the middle of the
    // change: note it and act later.

    /// The world pose went stale. It does not come again before someone has read the pose.
    virtual void OnMoved() { Ignore(Hook::Moved); }
    /// This object or one above it has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    friend class Hooks;
    friend class Object;
    friend class Lifecycle;
    friend class HookList;
    friend class DelayedCalls;
    friend class Detail::RoutineRunner;

    /// The waiting calls of one member function. Cancelling starts a new round, which outdates them all.
    struct CallGroup {
        MethodKey Method;
        int Round = 0;
        int Pending = 0;
    };

    template <class T, class Result>
    std::function<void()> Bind(Result (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    void ScheduleCall(float delay, float period, MethodKey method, std::function<void()> action);
    void Adopt(RoutineHandle routine);
    void Ignore(Hook hook) { ignoredHooks |= 1u << static_cast<int>(hook); }
    bool Wants(Hook hook) const { return !(ignoredHooks >> static_cast<int>(hook) & 1); }
    bool RunsFirstIn(Hook hook) const { return (firstInHooks >> static_cast<int>(hook) & 1) != 0; }

    Object* host = nullptr;
    std::uint32_t ignoredHooks = 0;
    std::uint32_t firstInHooks = 0;
    int creationOrder = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool dying = false;
    std::array<int, kListedHookCount> hookListSlots{-1, -1, -1, -1, -1};
    std::vector<RoutineHandle> routines;
    std::vector<CallGroup> callGroups;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

}  // namespace Engine
