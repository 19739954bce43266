#include "game/camera/input/desktop_controls.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/input/pads/touch_pad.h"
#include "game/camera/input/panels/controls_panel_manager.h"

namespace Game {
namespace {

PerRun<bool> playsByMouse;

}  // namespace

bool DesktopControls::PlaysByMouse() { return *playsByMouse; }

void DesktopControls::OnFrame() {
    NoteDeviceInUse();
    *playsByMouse = !playsByTouch;
    const bool wantsCursor =
        playsByTouch || Keys::IsHeld(Key::LeftAlt) || Keys::IsHeld(Key::RightAlt) || IsCardShowing();
    const bool isCovered = IsCovered();
    const Situation now{
        .Panel = Get<ControlsPanelManager>()->ActiveType(),
        .IsCovered = isCovered,
        .IsLocked = !wantsCursor && !isCovered,
    };
    if (std::exchange(bound, now) != now) Bind(now);
}

void DesktopControls::OnDisable() {
    *playsByMouse = false;
    Bind({.Panel = ControlsType::None, .IsCovered = true, .IsLocked = false});
}

/// The camera leaves the view to a locked mouse, but should swing back for a finger.
void DesktopControls::NoteDeviceInUse() {
    if (Keys::AnyWentDown() || Mouse::Delta() != Vec2{}) playsByTouch = false;
    for (const Touch& touch : Touchscreen::Touches()) playsByTouch |= touch.Phase == TouchPhase::Began;
}

/// A card of the game's interface, wherever it stands, frees the cursor as Alt does, so that it can be clicked and the
/// click is not a shot; the keys still play. The game's own display, whose buttons are clicked with Alt held, does not,
/// but for the questions that it puts; nor do the layers of their own that a lesson or the radio lay over it, nor an
/// offer that he walks past, of which only the buttons catch pointers.
bool DesktopControls::IsCardShowing() const {
    const Ref<Object> display = Host().Parent();
    if (!display) return false;
    if (std::ranges::any_of(Questions, [](const Ref<Object>& question) { return question && question->IsActive(); }))
        return true;
    return std::ranges::any_of(Ui::PointerCatchers(), [&](const Ref<Object>& catcher) {
        const bool isOverTheDisplay = &catcher->Root() == &display->Root() && !catcher->IsWithin(*display);
        return isOverTheDisplay && !catcher->Get<Ui::Button>() && !catcher->Get<TouchPad>();
    });
}

/// The display keeps the middle clear, so whatever catches pointers there wants them, and the keys too. Only the look
/// pad fills it, and it stays the hero's even when a lesson lifts it onto a layer of its own.
bool DesktopControls::IsCovered() const {
    const std::vector<Ref<Object>> inTheMiddle = Ui::ObjectsAt(Vec2(Screen::Size()) / 2.0f);
    if (inTheMiddle.empty()) return false;
    const Object& front = *inTheMiddle.front();
    return !front.IsWithin(Host()) && !front.Get<TouchPad>();
}

void DesktopControls::Bind(Situation situation) {
    CursorLocking::SetLocked(situation.IsLocked);
    if (situation.IsCovered) return NamedInput::Bind({});
    NamedInput::Bind(KeysByPanel[situation.Panel], situation.IsLocked ? MouseLook : std::vector<MotionBinding>{});
}

}  // namespace Game
