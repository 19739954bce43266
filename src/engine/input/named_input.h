#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/key.h"

namespace Engine {

/// While the key is held, so is the button of that name, and the axis of that name gains `Value`.
struct KeyBinding {
    std::string Name;
    Engine::Key Key;
    float Value = 1;
    bool NeedsLockedCursor = false;  ///< So that a click on the interface is not also a shot.
};

enum class MouseMotion { Horizontal, Vertical, Wheel };

/// The axis of that name gains the frame's motion (pixels, or notches of the wheel) times `Scale`.
struct MotionBinding {
    std::string Name;
    MouseMotion Motion;
    float Scale = 1;
};

/// Axes and buttons by name, fed by on-screen controls and bound keys alike. Nothing is smoothed, and a name that
/// nothing feeds reads as 0 or as not held.
namespace NamedInput {

/// The on-screen value or that of the keys (at most 1 either way), whichever is stronger, plus the mouse's motion.
float Axis(std::string_view name);
bool IsHeld(std::string_view name);
bool WentDown(std::string_view name);
bool WentUp(std::string_view name);

/// Holds a button for an on-screen control until it is released, `holder` is destroyed or the window loses focus.
/// A control releases its buttons when it is disabled.
void Press(std::string_view name, Ref<const Tracked> holder = {});
void Release(std::string_view name);

/// The interface took this press of a mouse button: until it is let go, the button feeds no binding that needs a
/// locked cursor, even once the cursor is locked again under it, as when the card that it closed goes.
void GiveToInterface(Key button);

/// Replaces the whole table; cheap enough for every change of vehicle or panel.
void Bind(std::vector<KeyBinding> keys, std::vector<MotionBinding> motions = {});
/// The first key bound to the name, or `Key::None`.
Key KeyOf(std::string_view name);

}  // namespace NamedInput

/// An on-screen control's hold on a named axis. The latest one of a name counts, and the end of an earlier one does
/// not disturb it. Keep it in a std::optional: `emplace(name)` when enabled, `reset()` when disabled.
class VirtualAxis : public Tracked {
public:
    explicit VirtualAxis(std::string_view name);
    VirtualAxis(const VirtualAxis&) = delete;

    float Value() const { return value; }
    /// It persists until rewritten.
    void Set(float newValue) { value = newValue; }

private:
    float value = 0;
};

}  // namespace Engine
