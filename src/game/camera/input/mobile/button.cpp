/*
 * Turns touches into a lasting `pressed` flag and a `State` that is worked out anew each frame. A
 * finger that lands in the area presses the button, later frames follow that finger, and its lift
 * or loss releases the button. `pressed` serves held and toggled buttons, `State` the moments of
 * pressing and letting go.
 */
#include "game/camera/input/mobile/button.h"

#include "engine/ui/immediate.h"

namespace Game::Mobile {

void Button::Init(const TouchProcessor& processor) {
    BaseControl::Init(processor);
    TouchIndex = kNoTouch;
    State = ButtonState::None;
    Side = ControlSide::Arbitrary;
}

void Button::Press() {
    pressed = !Toggle || !pressed;
    OnTouchDown();
}

void Button::Reset() {
    pressed = false;
    OnTouchUp();
}

void Button::DetectTouches() {
    State = ButtonState::None;
    for (const SimTouch& touch : touchProcessor->Touches()) {
        if (touch.Status != TouchStatus::Start || !ContainPoint(touch.StartPosition)) continue;
        Press();
        State = ButtonState::Begin;
        TouchIndex = touch.FingerId;
        return;
    }

    if (const SimTouch* touch = LiveTouch(TouchIndex)) {
        Follow(*touch);
    } else if (TouchIndex != kNoTouch || (pressed && !Toggle && touchProcessor->GetActiveTouchCount() == 0)) {
        // Reached when the finger's slot is no longer live, or when `Press` was called with no
        // finger on the screen; such a press ends at the next update.
        Release();
    }
}

void Button::Follow(const SimTouch& touch) {
    constexpr float kSqrDragLimit = 10;  // Square pixels.
    const bool lifted = touch.Status == TouchStatus::End;
    State = lifted ? ButtonState::End : ButtonState::Pressed;
    // The limit is squared: a drag of (3, 1) gives 10 and still counts, (3, 2) gives 13 and does
    // not.
    if (InvalidateOnDrag && SqrLength(touch.Position - touch.StartPosition) > kSqrDragLimit) {
        State = ButtonState::None;
        pressed = false;
    }
    if (!lifted) return;
    // A long press then shows no `End`, but it is released all the same.
    if (!HoldDrag && touch.PressTime > HoldTimeout) State = ButtonState::None;
    Release();
}

void Button::Release() {
    TouchIndex = kNoTouch;
    if (!Toggle) pressed = false;
    OnTouchUp();
}

void Button::Draw() {
    const std::shared_ptr<Texture>& texture = pressed ? TexturePressed : TextureDefault;
    if (!HideGUI && texture) Ui::Immediate::DrawTexture(Area(), texture);
}

void Button::ListFields(LayoutFields& fields) {
    BaseControl::ListFields(fields);
    fields.Field("Toggle", Toggle);
    fields.Field("HoldDrag", HoldDrag);
    fields.Field("HoldTimeout", HoldTimeout);
    fields.Optional("InvalidateOnDrag", InvalidateOnDrag);
    fields.Optional("TextureDefault", TextureDefault);
    fields.Optional("TexturePressed", TexturePressed);
}

}  // namespace Game::Mobile
