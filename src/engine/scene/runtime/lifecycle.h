#pragma once

#include <vector>

#include "engine/scene/runtime/hook_list.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Takes components through create, enable, start, disable and destroy.
///
/// Flags change first, for a whole subtree; then each component is brought in line with the flags as they are at that
/// moment. That is why hooks may activate, deactivate and re-parent freely. Memory is only freed between hooks.
class Lifecycle {
public:
    static Lifecycle& Current();

    /// After a change to the object's switch or parent.
    void Refresh(Object& object);
    /// After a change to the component's switch.
    void Sync(Component& component);
    void Wake(Scene& scene);

    void RunStarts();
    /// Runs the due starts first.
    void Run(Hook listedHook);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void ScheduleDestruction(Ref<Object> object, Ref<Component> component, float delay);
    void RunDestructions();
    void DestroyAllOf(Scene& scene);

    /// The home of objects that survive scene loads.
    Scene& Persistent() { return persistent; }
    /// The home of prototypes and of copies being built; it never wakes.
    Scene& Workshop() { return workshop; }

    Lifecycle() { persistent.awake = true; }

private:
    struct Destruction {
        double DueTime;
        Ref<Object> DoomedObject;
        Ref<Component> DoomedComponent;
    };

    static void UpdateFlags(Object& object, std::vector<Component*>& affected);
    void SyncAll(const std::vector<Component*>& components);
    void Enable(Component& component);
    void Disable(Component& component);
    void Enlist(Component& component);

    static void NotifyCreated(const char* hookName, const std::function<void(Component&)>& hook);
    static bool SendDestroy(Component& component);
    void Destroy(const std::vector<Ref<Object>>& objects);
    void Destroy(Component& component);

    std::array<HookList, kListedHookCount> lists{HookList(Hook::PhysicsStep), HookList(Hook::Frame),
                                                 HookList(Hook::AfterAnimation), HookList(Hook::ImmediateInterface),
                                                 HookList(Hook::DebugDraw)};
    std::vector<Ref<Component>> dueStarts;
    std::vector<Destruction> destructions;
    Scene persistent{"Persistent"};
    Scene workshop{"Workshop"};
};

}  // namespace Engine
