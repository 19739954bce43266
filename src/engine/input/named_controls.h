#pragma once

#include <bitset>
#include <map>

#include "engine/input/named_input.h"

namespace Engine {

/// The state behind `NamedInput`.
class NamedControls {
public:
    float Axis(std::string_view name) const;
    bool IsHeld(std::string_view name) const { return Find(name).IsHeld(); }
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;

    void Register(std::string_view name, VirtualAxis& axis);
    void Press(std::string_view name, Ref<const Tracked> holder);
    void Release(std::string_view name) { SetPressed(Get(name), false); }
    void ReleaseAll();

    void GiveToInterface(Key button) { heldByTheInterface.set(static_cast<int>(button)); }
    void Bind(std::vector<KeyBinding> keys, std::vector<MotionBinding> motions);
    Key KeyOf(std::string_view name) const;

    /// Once keys and mouse show this frame's state.
    void BeginFrame(bool isTyping);
    void EndFrame();

private:
    /// What the bindings give one name in one frame.
    struct Bound {
        bool IsHeld = false;
        bool WentDown = false;
        float KeyValue = 0;
        float Motion = 0;
    };
    struct Control {
        bool IsHeld() const { return IsPressed || Now.IsHeld; }

        std::vector<Ref<VirtualAxis>> Axes;  ///< In order of registration.
        bool IsPressed = false;
        bool IsHeldOn = false;  ///< Past its release, for the physics steps.
        Ref<const Tracked> Holder;
        Bound Now, Next;
        std::int64_t DownFrame = -1;
        std::int64_t UpFrame = -1;
        std::int64_t DownStep = -1;       ///< The physics steps run when the keys last went down,
        std::int64_t AfterDownStep = -1;  ///< and at the end of that frame.
    };

    const Control& Find(std::string_view name) const;
    Control& Get(std::string_view name);
    void SetPressed(Control& control, bool pressed);
    void ReadKeys();
    void ReadMouse();
    static bool HoldsOn(const Control& control, const Bound& next, bool isTyping);
    std::int64_t FrameOfChange() const;

    std::map<std::string, Control, std::less<>> controls;
    std::vector<KeyBinding> keyBindings;
    std::vector<MotionBinding> motionBindings;
    /// Pressed on the interface and not let go since.
    std::bitset<kKeyCount> heldByTheInterface;
    bool isInFrame = false;
};

}  // namespace Engine
