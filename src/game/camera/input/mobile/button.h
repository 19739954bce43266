#pragma once

#include "game/camera/input/mobile/base_control.h"

namespace Game::Mobile {

class Button : public BaseControl {
public:
    /// `Begin` and `End` last one frame.
    enum class ButtonState { Pressed, Begin, End, None };

    bool Toggle = false;
    bool HoldDrag = false;          ///< A long press, too, has an `End`.
    bool InvalidateOnDrag = false;  ///< A finger that slides does not count.
    float HoldTimeout = 0.3f;       ///< Seconds that make a press long.
    std::shared_ptr<Texture> TextureDefault;
    std::shared_ptr<Texture> TexturePressed;
    ButtonState State = ButtonState::None;

    ControlType Type() const override { return ControlType::Button; }
    void Init(const TouchProcessor& processor) override;
    void Draw() override;

    void Press();
    void Reset();
    bool IsPressed() const { return pressed; }

private:
    void ListFields(LayoutFields& fields) override;
    void DetectTouches() override;
    void Follow(const SimTouch& touch);
    void Release();

    bool pressed = false;
};

}  // namespace Game::Mobile
