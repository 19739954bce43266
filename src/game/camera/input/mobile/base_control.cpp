/*
 * Holds what the controls share: saving and loading through one list of fields, owning a finger,
 * and mapping shares of the screen to pixels. A control stores just the index of its finger and
 * looks the touch up in the processor each time, so `Init` must come before any update. Taking a
 * finger switches the control's input group off, and losing it switches the group on again.
 */
#include "game/camera/input/mobile/base_control.h"

#include "engine/device/screen.h"
#include "game/camera/input/input_manager.h"

namespace Game::Mobile {

Json BaseControl::SerializeJSON() {
    LayoutFields fields;
    ListFields(fields);
    return std::move(fields.Written);
}

void BaseControl::DeserializeJSON(const Json& entry) {
    LayoutFields fields(entry);
    ListFields(fields);
}

void BaseControl::ListFields(LayoutFields& fields) {
    fields.Field("PositionX", Position.x);
    fields.Field("PositionY", Position.y);
    fields.Field("SizeX", Size.x);
    fields.Field("SizeY", Size.y);
    fields.Field("PreserveTextureRatio", PreserveTextureRatio);
    fields.Field("Side", Side);
    // The class fixes the type, so it is stored for the loader to choose a class by and is not
    // read back here.
    fields.WriteOnly("Type", static_cast<int>(Type()));
    fields.Field("InputGroup", DisableInputGroup);
    fields.Field("TouchIndex", TouchIndex);
    fields.Field("TouchIndexAux", TouchIndexAux);
    fields.Field("InputKey0", InputKey0);
    fields.Field("InputKey1", InputKey1);
    fields.Field("HideGUI", HideGUI);
    fields.Field("Priority", Priority);
}

bool BaseControl::IsSide(Vec2 point) const {
    const bool isLeft = point.x < static_cast<float>(Screen::Width()) / 2;
    return Side == ControlSide::Arbitrary || Side == (isLeft ? ControlSide::Left : ControlSide::Right);
}

void BaseControl::DetectTouches() {
    if (LiveTouch(TouchIndex)) return;
    // The exchange makes the loss of a finger count once; the control can then take another in the
    // same call.
    if (std::exchange(TouchIndex, kNoTouch) != kNoTouch) OnTouchUp();

    for (const SimTouch& touch : touchProcessor->Touches()) {
        if (!touch.IsLive() || !IsSide(touch.StartPosition)) continue;
        TouchIndex = touch.FingerId;
        return OnTouchDown();
    }
}

void BaseControl::OnTouchDown() const { InputManager::Instance()->EnableInputGroup(DisableInputGroup, false); }

void BaseControl::OnTouchUp() const { InputManager::Instance()->EnableInputGroup(DisableInputGroup, true); }

const SimTouch* BaseControl::LiveTouch(int index) const {
    const std::span<const SimTouch> touches = touchProcessor->Touches();
    return index >= 0 && index < std::ssize(touches) && touches[index].IsLive() ? &touches[index] : nullptr;
}

Rect BaseControl::Area() const {
    const Vec2 screen = Screen::Size();
    return Rect::Between(Position * screen, (Position + Size) * screen);
}

// Touches count y from the bottom and drawing from the top: at a height of 600, y = 100 becomes
// 500.
Vec2 BaseControl::FromTop(Vec2 point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

}  // namespace Game::Mobile
