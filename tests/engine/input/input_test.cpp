/*
 * Posts raw key, mouse and touch events and checks what a game reads from NamedInput, Keys, Mouse
 * and Touchscreen once frames have run. The tests queue events or press on-screen buttons first,
 * run one or more frames, and read the state after each. The letters that Watch collects show on
 * which frame a button changed as well as its state.
 */
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/named_input.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

class InputTest : public SceneTest {
protected:
    static void Down(Key key) { PostInput(KeyEvent{key, true}); }
    static void Up(Key key) { PostInput(KeyEvent{key, false}); }

    /// A letter a frame: Down, Held, Up, or a dot.
    std::string Watch(std::string_view button, int frames = 2) {
        // WentDown is asked before IsHeld because a button is also held on the frame it goes down.
        // "DH" is thus a press that lasts into a second frame, and "HH" one with no new press in
        // it.
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            seen += NamedInput::WentDown(button) ? 'D'
                    : NamedInput::WentUp(button) ? 'U'
                    : NamedInput::IsHeld(button) ? 'H'
                                                 : '.';
        }
        return seen;
    }
    float AxisNextFrame(std::string_view name) {
        RunFrames();
        return NamedInput::Axis(name);
    }
};

TEST_F(InputTest, PressesWithinOneFrameAreEachSeenWhereTheyWereMade) {
    NamedInput::Bind({{"Fire", Key::MouseLeft}});
    // Two whole clicks are queued before any frame runs. The second has to wait for a later frame
    // and bring its own mouse position along; if the moves were applied at once, both presses
    // would be seen at 500.
    for (const float x : {10.0f, 500.0f}) {
        PostInput(MouseMoveEvent{.Position = {x, 0}});
        Down(Key::MouseLeft);
        Up(Key::MouseLeft);
    }
    // Each press lasts until a physics step has acted on it, and a frame of 1/60 s may run none.
    std::vector<float> pressedAt;
    for (int frame = 0; frame < 10; ++frame) {
        if (Watch("Fire", 1) == "D") pressedAt.push_back(Mouse::Position().x);
    }
    EXPECT_EQ(pressedAt, (std::vector{10.0f, 500.0f}));
    EXPECT_EQ(Watch("Fire"), "..");
}

TEST_F(InputTest, KeysAndOnScreenButtonsMergeIntoOnePress) {
    NamedInput::Bind({{"Jump", Key::Space}});
    NamedInput::Press("Jump");
    EXPECT_EQ(Watch("Jump"), "DH");
    // The on-screen button already holds Jump, so the key adds no second D. Releasing the button
    // then changes nothing while the key is down, and U comes when the last source lets go.
    Down(Key::Space);
    EXPECT_EQ(Watch("Jump"), "HH");
    NamedInput::Release("Jump");
    EXPECT_EQ(Watch("Jump"), "HH");
    Up(Key::Space);
    EXPECT_EQ(Watch("Jump"), "U.");
}

TEST_F(InputTest, KeysMoveAnAxisThatAnIdleStickHolds) {
    NamedInput::Bind({{"Side", Key::A, -1}, {"Side", Key::D}, {"Side", Key::Right}},
                     {{"Look", MouseMotion::Vertical, 0.5f}});
    // Two sticks drive the same axis. The one made later is read, 0.25 and not -1, and it stays in
    // charge when the earlier one is destroyed. The optional lets the test end that one first.
    std::optional<VirtualAxis> earlier("Side");
    VirtualAxis stick("Side");
    earlier->Set(-1);
    stick.Set(0.25f);
    EXPECT_EQ(AxisNextFrame("Side"), 0.25f);
    earlier.reset();
    EXPECT_EQ(AxisNextFrame("Side"), 0.25f);

    // A stick at 0 counts as idle and leaves the axis to the keys. D and Right are both worth +1
    // but together give 1, not 2; D against A then gives 1 - 1 = 0.
    stick.Set(0);
    Down(Key::D);
    Down(Key::Right);
    EXPECT_EQ(AxisNextFrame("Side"), 1);
    Up(Key::Right);
    Down(Key::A);
    EXPECT_EQ(AxisNextFrame("Side"), 0);

    // Mouse motion adds up within a frame: two moves of 6 make 12, and the binding's factor of 0.5
    // gives 6. With no new motion the next frame reads 0.
    for (int i = 0; i < 2; ++i) PostInput(MouseMoveEvent{.Delta = {0, 6}});
    EXPECT_EQ(AxisNextFrame("Look"), 6);
    EXPECT_EQ(AxisNextFrame("Look"), 0);
    EXPECT_EQ(AxisNextFrame("Unknown"), 0);
}

TEST_F(InputTest, KeysCountOnlyInTheirContext) {
    NamedInput::Bind({{"GetIn", Key::E}, {.Name = "Fire", .Key = Key::MouseLeft, .NeedsLockedCursor = true}});
    Down(Key::MouseLeft);
    EXPECT_EQ(Watch("Fire"), "..");
    // The button went down before the cursor was locked, so locking shows it as held without a D.
    // A click made on a free cursor does not fire as soon as the cursor is locked.
    Mouse::SetLocked(true);
    EXPECT_EQ(Watch("Fire"), "HH");

    Down(Key::E);
    EXPECT_EQ(Watch("GetIn"), "DH");
    // E is still down from GetIn. The new binding must read it as held, or one press would get the
    // player in and straight out again.
    NamedInput::Bind({{"GetOut", Key::E}});
    EXPECT_EQ(Watch("GetOut"), "HH");
    // The claim hides the key for one frame, which reads as U. The key was never let go, so it is
    // held again on the next.
    Keys::ClaimForTyping();
    EXPECT_EQ(Watch("GetOut"), "UH");
}

TEST_F(InputTest, NothingStaysHeldWhenItsSourceGoesAway) {
    Object& control = Object::Create("Button");
    NamedInput::Press("Aim", control);
    // The owner is gone before the press was ever seen. The press still gets its D frame, and U
    // follows without a Release.
    control.Destroy();
    EXPECT_EQ(Watch("Aim", 3), "DU.");

    NamedInput::Press("Aim");
    Down(Key::W);
    PostInput(TouchEvent{7, TouchPhase::Began, {}});
    RunFrames();
    // Losing focus has to end three kinds of input at once: a named press without an owner, a key
    // and a finger. The finger ends as Cancelled rather than Ended, so it does not pass for a tap.
    app->SetFocused(false);
    EXPECT_EQ(Watch("Aim", 1), "U");
    EXPECT_TRUE(Keys::WentUp(Key::W));
    EXPECT_EQ(Touchscreen::Touches()[0].Phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, TheFingersPlayLastFromALandingToTheNextKeyButtonOrMouseMove) {
    // Each event is paired with whether the fingers are in use after it. A mouse move without
    // Delta leaves them in use, and lifting or cancelling a finger does not bring them back after
    // a key or the mouse took over.
    const std::pair<InputEvent, bool> steps[] = {
        {TouchEvent{4, TouchPhase::Began, {10, 10}}, true},
        {KeyEvent{Key::W, false}, true},  // a release, as when the window loses focus
        {MouseMoveEvent{.Position = {10, 10}}, true},
        {KeyEvent{Key::W, true}, false},
        {TouchEvent{4, TouchPhase::Ended, {10, 10}}, false},
        {TouchEvent{5, TouchPhase::Began, {10, 10}}, true},
        {MouseMoveEvent{.Position = {12, 10}, .Delta = {2, 0}}, false},
        {TouchEvent{5, TouchPhase::Cancelled, {10, 10}}, false},
    };
    EXPECT_FALSE(Touchscreen::IsInUse());
    for (int step = 0; const auto& [event, fingers] : steps) {
        PostInput(event);
        RunFrames();
        EXPECT_EQ(Touchscreen::IsInUse(), fingers) << step++;
    }
}

TEST_F(InputTest, FingersKeepSmallIdsThroughTheirPhases) {
    using enum TouchPhase;
    using Seen = std::vector<std::pair<int, TouchPhase>>;
    const auto after = [this](std::initializer_list<TouchEvent> events) {
        for (const TouchEvent& event : events) PostInput(event);
        RunFrames();
        Seen seen;
        for (const Touch& touch : Touchscreen::Touches()) seen.emplace_back(touch.Id, touch.Phase);
        return seen;
    };
    // Finger 91 lands and lifts within one frame. It is reported as Began here and as Ended on the
    // next frame, so neither phase is lost.
    EXPECT_EQ(after({{90, Began, {900, 0}}, {91, Began, {10, 10}}, {91, Ended, {10, 10}}}),
              (Seen{{0, Began}, {1, Began}}));
    EXPECT_EQ(after({{90, Moved, {905, 0}}, {90, Moved, {907, 1}}}), (Seen{{0, Moved}, {1, Ended}}));
    // Delta spans both moves of the frame: from (900, 0) by way of (905, 0) to (907, 1) is (7, 1).
    EXPECT_EQ(Touchscreen::Touches()[0].Delta, Vec2(7, 1));
    // Finger 92 takes over id 1, free again since 91 ended. It lands 2 units from that tap, near
    // and soon enough to count as the second of a double tap.
    EXPECT_EQ(after({{92, Began, {12, 10}}}), (Seen{{0, Stationary}, {1, Began}}));
    EXPECT_EQ(Touchscreen::Touches()[1].TapCount, 2);
}

}  // namespace
}  // namespace Testing
