#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

class Collider;
class Component;
class Object;
struct Collision;

/// The hooks that come often enough to be worth skipping for components that do not override them.
enum class Hook : std::uint8_t {
    PhysicsStep,
    Frame,
    AfterAnimation,
    ImmediateInterface,
    DebugDraw,
    RootMotion,
    InverseKinematics,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    Moved,
};

/// The first so many hooks go to every live component, from a list each.
inline constexpr int kListedHookCount = 5;

/// How engine systems call components. Every call is guarded: an exception is logged and ends only that hook.
class Hooks {
public:
    /// False once every component of the object has shown that it ignores the hook.
    static bool IsWanted(const Object& object, Hook hook);

    /// To every created component of an active object, disabled ones too.
    static void SendTrigger(Object& object, Hook hook, Collider& other);
    static void SendCollision(Object& object, Hook hook, const Collision& collision);

    /// To the object's live components. True when one of them overrides the hook and so takes charge of the motion.
    static bool SendRootMotion(Object& object);
    static void SendInverseKinematics(Object& object);
    static void SendMessage(Object& object, std::string_view name);

    /// To all live components; for the systems that draw them.
    static void RunImmediateInterface();
    static void RunDebugDraw();
};

}  // namespace Engine
