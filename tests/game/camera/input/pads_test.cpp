/*
 * Drives the on-screen sticks, pads and wheel with touch events and reads the result from the
 * named Horizontal and Vertical axes. Show lays one control over the whole screen, Finger posts a
 * touch and runs a frame so the control can react, and Value reads the axes afterwards. Readings
 * depend on the frame: a pad that reports travel falls back to zero as soon as a frame passes
 * without movement.
 */
#include "engine/input/input_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/camera/input/pads/joy_pad.h"
#include "game/camera/input/pads/joystick.h"
#include "game/camera/input/pads/touch_pad.h"
#include "game/camera/input/pads/wheel.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// One control that covers a screen on which a canvas unit is a pixel.
class Pads : public SceneTest {
protected:
    // The screen size is applied in a frame of its own before the canvas is built, so a canvas
    // unit equals a pixel from the start. The set-up runs while the object is being built, and one
    // more frame passes before the control is returned.
    template <class Control>
    Control& Show(const std::function<void(Control&)>& setUp = [](Control&) {}) {
        hardware.ScreenSize = Ui::Canvas::kReferenceSize;
        RunFrames();
        Object& canvas = Build([setUp](Object& root) {
            root.Add<Ui::Rectangle>();
            root.Add<Ui::Canvas>();
            // The pivot is in a corner, so the area's own position is not its middle. A control
            // that confuses the two fails the tests that expect kMiddle.
            Object& area = Ui::AddRectangle(root, "Area", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .Pivot = {1, 0}});
            area.Add<Ui::Image>();
            setUp(area.Add<Control>());
        });
        RunFrames();
        return *canvas.GetInChildren<Control>();
    }

    static Object& AddPart(Component& control) {
        return Ui::AddRectangle(control.Host(), "Part", Ui::At(Ui::Anchor::Center, {200, 200}));
    }
    static void AddThumbAndBase(ThumbStick& stick) {
        stick.Thumb = AddPart(stick);
        stick.Base = AddPart(stick);
    }

    // Every touch has the identifier 0, so successive calls continue the same finger.
    void Finger(TouchPhase phase, Vec2 position) {
        PostInput(TouchEvent{0, phase, position});
        RunFrames();
    }
    static Vec2 Value() { return {NamedInput::Axis("Horizontal"), NamedInput::Axis("Vertical")}; }

    static constexpr Vec2 kMiddle{960, 540};
};

TEST_F(Pads, TheStickJumpsToTheTouchAndHoldsItsValueToASquareAndItsThumbToACircle) {
    Joystick& stick = Show<Joystick>(AddThumbAndBase);
    Finger(TouchPhase::Began, {300, 300});
    Finger(TouchPhase::Moved, {350, 275});
    // The stick centres itself on the touch at (300, 300) and its reach is 100 pixels, so a move
    // of (50, -25) reads (0.5, -0.25).
    EXPECT_THAT(Value(), IsNear(Vec2{0.5f, -0.25f}, 1e-3f));

    Finger(TouchPhase::Moved, {500, 500});
    EXPECT_THAT(Value(), IsNear(Vec2{1, 1}, 1e-3f));
    // An offset of (200, 200) is cut to 1 on each axis separately, while the thumb stays 100
    // pixels from the centre along the diagonal.
    EXPECT_NEAR(Distance(stick.Thumb->Position(), {300, 300, 0}), 100, 0.01f);

    Finger(TouchPhase::Ended, {500, 500});
    EXPECT_EQ(Value(), Vec2{});
    EXPECT_THAT(Vec2(stick.Base->Position()), IsNear(kMiddle, 0.01f));
}

TEST_F(Pads, TheAimPadReadsARestingFingerAsAStickWithADeadZone) {
    Show<JoyPad>([](JoyPad& pad) {
        AddThumbAndBase(pad);
        pad.JoySensitivityLimit = 0.2f;
    });
    Finger(TouchPhase::Began, kMiddle);
    Finger(TouchPhase::Moved, kMiddle + Vec2{60, 0});
    EXPECT_THAT(Value(), IsNear(Vec2{1, 0}, 1e-3f));
    RunFrames();
    // The frame that moves reads full deflection. With the finger at rest the pad reads its
    // offset: 60 of 100 pixels is 0.6, and beyond the dead zone of 0.2 that leaves 0.4 / 0.8 =
    // 0.5.
    EXPECT_THAT(Value(), IsNear(Vec2{0.5f, 0}, 1e-3f));
}

TEST_F(Pads, TheLookPadReportsEachFramesTravelAndForgetsItsFingerWhenDisabled) {
    TouchPad& pad = Show<TouchPad>();
    Finger(TouchPhase::Began, kMiddle);
    Finger(TouchPhase::Moved, kMiddle + Vec2{192, 0});
    // Travel is measured against the screen width: 192 / 1920 = 0.1.
    EXPECT_THAT(Value(), IsNear(Vec2{0.1f, 0}, 1e-4f));
    RunFrames();
    EXPECT_EQ(Value(), Vec2{});

    pad.SetEnabled(false);
    // The finger moves while the pad is off. Had the pad kept the old position, it would report a
    // jump of -1152 / 1920 = -0.6 once enabled.
    Finger(TouchPhase::Moved, {0, 0});
    pad.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Value(), Vec2{});
}

TEST_F(Pads, TheWheelTurnsSmoothlyToItsStopAndSpringsBack) {
    Show<Wheel>([](Wheel& wheel) { wheel.WheelImage = AddPart(wheel); });
    Finger(TouchPhase::Began, kMiddle + Vec2{100, 0});
    // A finger exactly on the hub has no angle, and the wheel must hold its value there.
    Finger(TouchPhase::Moved, kMiddle);
    EXPECT_EQ(Value().x, 0);

    // Two full turns in steps of 10 degrees cross the point where a measured angle wraps around,
    // which must not show as a jump.
    for (float degrees = 0, before = 0; degrees <= 720; degrees += 10) {
        Finger(TouchPhase::Moved,
               kMiddle + Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * 100.0f);
        // The exchange returns the previous reading and stores the new one, so each step is
        // compared with the one before.
        EXPECT_NEAR(Value().x, std::exchange(before, Value().x), 0.02f);
    }
    EXPECT_EQ(Value().x, 1);

    Finger(TouchPhase::Ended, kMiddle);
    RunSeconds(1);
    // The spring-back is exponential: one second after the release e^-1, about 0.37, is left.
    EXPECT_NEAR(Value().x, std::exp(-1.0f), 0.02f);
}

}  // namespace
}  // namespace Testing
