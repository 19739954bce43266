/*
 * Picks a control's look from its usability, presses and hover, and eases the shown look towards
 * it.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas.h"

namespace Engine::Ui {
namespace {

constexpr float kEasingRate = 22;  // A second.

}  // namespace

bool Control::IsUsable() const {
    if (!IsLive() || !Interactable) return false;
    // A switched-off group no longer speaks for what lies below it.
    for (Ref<Object> above = Host(); above; above = above->Parent()) {
        if (const Ref<Group> group = above->Get<Group>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    }
    return true;
}

Control::Look Control::WantedLook() const {
    if (!IsUsable()) return Disabled;
    // A press outranks hovering.
    return IsPressed() ? Pressed : isHovered ? Hovered : Resting;
}

void Control::OnEnable() {
    // A release missed while disabled would otherwise leave it pressed. The look is set outright,
    // without easing.
    presses = 0;
    isHovered = false;
    look = WantedLook();
}

void Control::OnAfterAnimation() {
    const Look wanted = WantedLook();
    // The exponential makes the easing independent of the frame rate: a sixtieth of a second
    // covers about 31% of the remaining way.
    const float step = 1 - std::exp(-kEasingRate * Time::RealDelta());
    look = {Lerp(look.Tint, wanted.Tint, step), Lerp(look.Scale, wanted.Scale, step)};
}

}  // namespace Engine::Ui
