/*
 * Turns switches, parents and scene state into hook calls. A change first updates the flags of a
 * subtree and collects the components it touches; SyncAll then compares each with its host and
 * sends create, enable or disable hooks. Newly enabled components wait in a queue until RunStarts
 * puts them in the per-frame lists. Destruction is queued too, and RunDestructions sends the last
 * hooks before it lets go of the memory.
 */
#include "engine/scene/runtime/lifecycle.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/runtime/clock.h"
#include "engine/scene/scenes.h"

namespace Engine {

Lifecycle& Lifecycle::Current() {
    static PerRun<Lifecycle> lifecycle;
    return *lifecycle;
}

void Lifecycle::Refresh(Object& object) {
    std::vector<Component*> affected;
    UpdateFlags(object, affected);
    SyncAll(affected);
}

// Flags are set for all roots before the components are synced, so a creation hook sees the whole
// scene awake. Sorting by creationOrder then replaces the tree order of the walk.
void Lifecycle::Wake(Scene& scene) {
    scene.awake = true;
    std::vector<Component*> affected;
    for (const auto& root : scene.roots) UpdateFlags(*root, affected);
    for (const Ref<Object>& root : scene.Roots()) {
        if (root->persistent) root->MakePersistent();
    }
    std::ranges::stable_sort(affected, {}, &Component::creationOrder);
    SyncAll(affected);
}

void Lifecycle::UpdateFlags(Object& object, std::vector<Component*>& affected) {
    const bool dormant = object.parent ? object.parent->dormant : !object.scene->awake;
    const bool active = !dormant && !object.dying && object.activeSelf && (!object.parent || object.parent->active);
    // Children derive their flags from these two, so when neither changes the subtree is already
    // right. A switched-off child of a waking object still changes, as it stops being dormant, and
    // passes that on.
    if (dormant == object.dormant && active == object.active) return;

    object.dormant = dormant;
    if (std::exchange(object.active, active) != active) {
        for (const auto& component : object.components) affected.push_back(component.get());
    }
    for (const auto& child : object.children) UpdateFlags(*child, affected);
}

void Lifecycle::SyncAll(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!component->host->active) component->StopAllRoutines();
    }
    for (Component* component : components) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
    // Asked again after OnCreate, since that hook may deactivate the object. The created flag is
    // set before the call, so a Sync from inside the hook cannot create twice; if it already
    // enabled the component, the outer call finds live equal and stops.
    const auto isPresent = [&] { return component.host->active && !component.dying; };
    if (isPresent() && !component.created) {
        component.created = true;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
    const bool live = isPresent() && component.enabled;
    if (live == component.live) return;
    live ? Enable(component) : Disable(component);
}

void Lifecycle::Enable(Component& component) {
    component.live = true;
    component.host->watchesMoves |= component.Wants(Hook::Moved);
    component.started ? Enlist(component) : dueStarts.push_back(component);
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    component.live = false;
    for (HookList& list : lists) list.Remove(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::Enlist(Component& component) {
    for (HookList& list : lists) list.Add(component);
}

void Lifecycle::RunStarts() {
    // By index: a start may enable more components, which start in the same pass.
    for (std::size_t i = 0; i < dueStarts.size(); ++i) {
        Component* const component = dueStarts[i].Get();
        // A component switched off and on again before its start is queued twice; the started flag
        // lets only one entry through.
        if (!component || !component->live || component->started) continue;
        component->started = true;
        // Joining precedes OnStart so that a component that disables itself there is taken off the
        // lists again by Disable.
        Enlist(*component);
        Guarded(component, "OnStart", [&] { component->OnStart(); });
    }
    dueStarts.clear();
}

void Lifecycle::Run(Hook listedHook) {
    RunStarts();
    lists[static_cast<int>(listedHook)].Run();
}

void Lifecycle::NotifyCreated(const char* hookName, const std::function<void(Component&)>& hook) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component->created) Guarded(component, hookName, [&] { hook(*component); });
    }
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyCreated("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyCreated("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    NotifyCreated("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::ScheduleDestruction(Ref<Object> object, Ref<Component> component, float delay) {
    // A DueTime of 0 is due at the next run whatever the clock says. At time 10, a delay of 2
    // stores 12, and a delay of 0 or less stores 0.
    destructions.push_back({delay > 0 ? theClock.Now() + delay : 0, object, component});
}

void Lifecycle::RunDestructions() {
    // By index: what the hooks destroy goes in the same frame.
    for (std::size_t i = 0; i < destructions.size(); ++i) {
        // A copy, because hooks may schedule more and so move the vector's storage.
        const Destruction due = destructions[i];
        if (due.DueTime > 0 && !theClock.HasReached(due.DueTime)) continue;
        if (due.DoomedObject) Destroy({due.DoomedObject});
        if (due.DoomedComponent) Destroy(*due.DoomedComponent);
    }
    std::erase_if(destructions, [](const Destruction& entry) { return !entry.DoomedObject && !entry.DoomedComponent; });
}

void Lifecycle::DestroyAllOf(Scene& scene) {
    while (!scene.roots.empty()) Destroy(scene.Roots());
}

bool Lifecycle::SendDestroy(Component& component) {
    // Clearing the created flag makes OnDestroy come at most once, and components that never had
    // OnCreate get none.
    if (!std::exchange(component.created, false)) return false;
    component.dying = true;
    Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    return true;
}

// All objects are switched off, with their disable hooks, before this method sends the first
// OnDestroy. The passes repeat until one sends nothing, and only then are the objects detached.
void Lifecycle::Destroy(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        object->dying = true;
        Refresh(*object);
    }
    // A destroy hook may move more objects under the dying ones.
    for (bool sentAny = true; std::exchange(sentAny, false);) {
        for (const Ref<Object>& object : objects) {
            for (const auto& component : object->GetAllInChildren<Component>(Inactive::Include)) {
                sentAny |= SendDestroy(*component);
            }
        }
    }
    // From the back, where leaving a list of siblings is cheap.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (*object) (*object)->Detach();
    }
}

void Lifecycle::Destroy(Component& component) {
    component.dying = true;
    Sync(component);
    SendDestroy(component);
    component.StopAllRoutines();

    auto& components = component.host->components;
    const auto entry = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Keeps the component alive to the end of the method: the lines below still reach the host
    // through it, and its destructor runs only once it is off the list.
    const std::unique_ptr<Component> last = std::move(*entry);
    components.erase(entry);
    component.host->ForgetLookups();
}

}  // namespace Engine
