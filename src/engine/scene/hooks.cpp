/*
 * Delivers engine events to the components of one object, or through `Lifecycle` to live ones
 * everywhere. Most sends are filtered by `Wants`, which stays true until the default hook has run
 * once and called `Ignore`, so a component without an override costs one call and is then skipped.
 * `SendMessage` has no such filter.
 */
#include "engine/scene/hooks.h"

#include <algorithm>

#include "engine/scene/runtime/lifecycle.h"

namespace Engine {
namespace {

/// By index, since a hook may add components; those miss this call.
template <class Visit>
void ForEachComponent(Object& object, const char* hookName, Visit visit) {
    // The count is taken once, but activity is checked before each call, so a hook that
    // deactivates the object keeps the remaining components from being called.
    for (int i = 0, count = object.ComponentCount(); i < count && object.IsActive(); ++i) {
        Component& component = object.ComponentAt(i);
        try {
            // Catching inside the loop lets the components after a failing one still get their
            // call.
            visit(component);
        } catch (const std::exception& failure) {
            ReportFailure(&component, hookName, failure);
        }
    }
}

}  // namespace

bool Hooks::IsWanted(const Object& object, Hook hook) {
    // An object without components wants nothing, while one fresh component is enough for true,
    // even if it overrides nothing.
    return std::ranges::any_of(object.components, [hook](const auto& component) { return component->Wants(hook); });
}

void Hooks::SendTrigger(Object& object, Hook hook, Collider& other) {
    // Whatever is neither enter nor stay is taken as an exit, so callers must pass a trigger hook.
    const auto call = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                      : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                  : &Component::OnTriggerExit;
    ForEachComponent(object, "a trigger hook", [&](Component& component) {
        if (component.created && component.Wants(hook)) (component.*call)(other);
    });
}

void Hooks::SendCollision(Object& object, Hook hook, const Collision& collision) {
    const auto call = hook == Hook::CollisionEnter  ? &Component::OnCollisionEnter
                      : hook == Hook::CollisionStay ? &Component::OnCollisionStay
                                                    : &Component::OnCollisionExit;
    ForEachComponent(object, "a collision hook", [&](Component& component) {
        if (component.created && component.Wants(hook)) (component.*call)(collision);
    });
}

bool Hooks::SendRootMotion(Object& object) {
    bool taken = false;
    ForEachComponent(object, "OnRootMotion", [&](Component& component) {
        if (!component.live || !component.Wants(Hook::RootMotion)) return;
        component.OnRootMotion();
        // Asked again after the call, because the default hook has just called `Ignore` and only
        // an override still counts. One that throws does not get this far, so it does not take
        // charge of the motion.
        taken |= component.Wants(Hook::RootMotion);
    });
    return taken;
}

void Hooks::SendInverseKinematics(Object& object) {
    ForEachComponent(object, "OnInverseKinematics", [](Component& component) {
        if (component.live && component.Wants(Hook::InverseKinematics)) component.OnInverseKinematics();
    });
}

void Hooks::SendMessage(Object& object, std::string_view name) {
    ForEachComponent(object, "OnMessage", [name](Component& component) {
        if (component.created) component.OnMessage(name);
    });
}

void Hooks::RunImmediateInterface() { Lifecycle::Current().Run(Hook::ImmediateInterface); }

void Hooks::RunDebugDraw() { Lifecycle::Current().Run(Hook::DebugDraw); }

}  // namespace Engine
