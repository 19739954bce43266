#include "engine/ui/controls/control.h"

#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

constexpr float kEasingRate = 22;  // A second.

}  // namespace

bool Control::IsUsable() const {
    const auto allows = [](const Ref<Group>& group) { return group->Interactable || !group->IsEnabled(); };
    return IsLive() && Interactable && std::ranges::all_of(Host().GetAllInParents<Group>(), allows);
}

Control::Look Control::WantedLook() const {
    if (!IsUsable()) return Disabled;
    return IsPressed() ? Pressed : isHovered ? Hovered : Look{};
}

void Control::OnEnable() {
    presses = 0;
    isHovered = false;
    look = WantedLook();
}

void Control::OnAfterAnimation() {
    const Look wanted = WantedLook();
    const float step = 1 - std::exp(-kEasingRate * Time::RealDelta());
    look = {Lerp(look.Tint, wanted.Tint, step), Lerp(look.Scale, wanted.Scale, step)};
}

}  // namespace Engine::Ui
