#include "engine/input/named_controls.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

float Amount(MouseMotion motion) {
    if (motion == MouseMotion::Wheel) return Mouse::Wheel();
    return motion == MouseMotion::Horizontal ? Mouse::Delta().x : Mouse::Delta().y;
}

}  // namespace

float NamedControls::Axis(std::string_view name) const {
    const Control& control = Find(name);
    float onScreen = 0;
    for (const Ref<VirtualAxis>& axis : control.Axes) {
        if (axis) onScreen = axis->Value();
    }
    const float keys = Clamp(control.Now.KeyValue, -1, 1);
    return (std::abs(keys) > std::abs(onScreen) ? keys : onScreen) + control.Now.Motion;
}

bool NamedControls::WentDown(std::string_view name) const { return Find(name).DownFrame >= Time::FrameCount(); }
bool NamedControls::WentUp(std::string_view name) const { return Find(name).UpFrame >= Time::FrameCount(); }

void NamedControls::Register(std::string_view name, VirtualAxis& axis) {
    auto& axes = Get(name).Axes;
    std::erase_if(axes, [](const Ref<VirtualAxis>& earlier) { return !earlier; });
    axes.emplace_back(axis);
}

void NamedControls::Press(std::string_view name, Ref<const Tracked> holder) {
    Control& control = Get(name);
    control.Holder = holder;
    SetPressed(control, true);
}

void NamedControls::ReleaseAll() {
    for (auto& [name, control] : controls) SetPressed(control, false);
}

void NamedControls::Bind(std::vector<KeyBinding> keys, std::vector<MotionBinding> motions) {
    keyBindings = std::move(keys);
    motionBindings = std::move(motions);
}

Key NamedControls::KeyOf(std::string_view name) const {
    const auto found = std::ranges::find(keyBindings, name, &KeyBinding::Name);
    return found != keyBindings.end() ? found->Key : Key::None;
}

void NamedControls::BeginFrame(bool isTyping) {
    isInFrame = true;
    for (int key = 0; key < kKeyCount; ++key) {
        if (!Keys::IsHeld(static_cast<Key>(key))) heldByTheInterface.reset(key);
    }
    if (!isTyping) ReadKeys();
    ReadMouse();
    for (auto& [name, control] : controls) {
        const bool wasHeld = control.IsHeld();
        if (HoldsOn(control, control.Next, isTyping)) {
            control.Next.IsHeld = true;
            control.Next.KeyValue = control.Now.KeyValue;
            control.IsHeldOn = true;
        } else if (std::exchange(control.IsHeldOn, false) && control.Next.WentDown) {
            // A new press while the last one was held on counts as one of its own.
            control.DownFrame = Time::FrameCount();
            control.DownStep = Time::StepCount();
            control.AfterDownStep = -1;
        }
        if (!control.Now.IsHeld && control.Next.IsHeld) {
            control.DownStep = Time::StepCount();
            control.AfterDownStep = -1;
        }
        control.Now = std::exchange(control.Next, {});
        if (control.Holder.Id() != 0 && !control.Holder) control.IsPressed = false;
        // A key that was already down when the table changed is no new press: E must not leave the car it entered.
        if (!wasHeld && control.Now.WentDown) control.DownFrame = Time::FrameCount();
        if (wasHeld && !control.IsHeld()) control.UpFrame = Time::FrameCount();
    }
}

/// A click quicker than a frame is held for one frame only, and that frame may run no physics step; nor may the next,
/// in which a step acts on what the frame before read. The press lasts until both have had one, while the clock runs.
bool NamedControls::HoldsOn(const Control& control, const Bound& next, bool isTyping) {
    if (!control.Now.IsHeld || next.IsHeld || isTyping || Time::Delta() == 0) return false;
    return Time::StepCount() == control.DownStep || (Time::StepCount() == control.AfterDownStep && !Time::StepIsDue());
}

void NamedControls::EndFrame() {
    isInFrame = false;
    for (auto& [name, control] : controls) {
        if (control.DownStep >= 0 && control.AfterDownStep < 0) control.AfterDownStep = Time::StepCount();
    }
}

void NamedControls::ReadKeys() {
    for (const KeyBinding& binding : keyBindings) {
        if (!Keys::IsHeld(binding.Key)) continue;
        const bool isTheInterfaces = heldByTheInterface.test(static_cast<int>(binding.Key));
        if (binding.NeedsLockedCursor && (!Mouse::IsLocked() || isTheInterfaces)) continue;
        Bound& bound = Get(binding.Name).Next;
        bound.IsHeld = true;
        bound.WentDown |= Keys::WentDown(binding.Key);
        bound.KeyValue += binding.Value;
    }
}

void NamedControls::ReadMouse() {
    for (const MotionBinding& binding : motionBindings) {
        Get(binding.Name).Next.Motion += Amount(binding.Motion) * binding.Scale;
    }
}

const NamedControls::Control& NamedControls::Find(std::string_view name) const {
    static const Control unknown;
    const auto found = controls.find(name);
    return found != controls.end() ? found->second : unknown;
}

NamedControls::Control& NamedControls::Get(std::string_view name) {
    const auto found = controls.find(name);
    return found != controls.end() ? found->second : controls[std::string(name)];
}

void NamedControls::SetPressed(Control& control, bool pressed) {
    const bool wasHeld = control.IsHeld();
    control.IsPressed = pressed;
    if (control.IsHeld() != wasHeld) (pressed ? control.DownFrame : control.UpFrame) = FrameOfChange();
}

/// A change between two frames has to last through the second, or no component would see it.
std::int64_t NamedControls::FrameOfChange() const { return Time::FrameCount() + (isInFrame ? 0 : 1); }

}  // namespace Engine
