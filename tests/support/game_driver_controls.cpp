/*
 * Finds controls by path and turns them into pixels to click, touch or drag. A pixel is handed out
 * only if it lies on the screen and the frontmost object there belongs to the control, so a test
 * cannot press what a player could not reach. The gestures themselves are left to the driver's
 * pointer and finger methods.
 */
#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/interface.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

bool IsOnScreen(Vec2 pixel) { return Rect::Between({}, Screen::Size()).Contains(pixel); }

/// Where a player would aim, provided that a pointer there reaches the control.
Vec2 AimAt(std::string_view path, const std::function<Vec2(const Object&)>& aim = {}) {
    const Ref<Object> control = Scenes::FindObject(path);
    if (!control || !control->IsActive()) throw std::runtime_error(fmt::format("No control \"{}\" is showing", path));
    const Vec2 pixel = aim ? aim(*control) : control->Get<Ui::Rectangle>()->ScreenRect().Center();
    const std::vector<Ref<Object>> hits = Ui::ObjectsAt(pixel);
    if (!IsOnScreen(pixel) || hits.empty()) throw std::runtime_error(fmt::format("\"{}\" is out of reach", path));
    // The front hit may be a part of the control, such as the label on a button; anything else
    // lies over it.
    if (!hits.front()->IsWithin(*control)) {
        throw std::runtime_error(fmt::format("\"{}\" is covered by {}", path, hits.front()->Path()));
    }
    return pixel;
}

}  // namespace

// Says only that the object is active: it may still be covered or off the screen, and then a click
// on it throws.
bool GameDriver::Shows(std::string_view path) {
    const Ref<Object> object = Scenes::FindObject(path);
    return object && object->IsActive();
}

Vec2 GameDriver::PlaceOf(std::string_view path) { return AimAt(path); }

void GameDriver::Click(std::string_view path) {
    if (Mouse::IsLocked()) throw std::runtime_error(fmt::format("Cannot click \"{}\": the cursor is locked", path));
    ClickAt(PlaceOf(path));
}

void GameDriver::Touch(std::string_view path) { Tap(PlaceOf(path)); }

void GameDriver::Drag(std::string_view path, Vec2 pixels, Duration time) {
    const Vec2 start = PlaceOf(path);
    // Only the start is checked; the finger may end outside the control.
    Swipe(start, start + pixels, time);
}

void GameDriver::Slide(std::string_view path, float share) {
    // Aiming inside the check tests the very pixel that is clicked, not the slider's middle. A
    // track from x = 100, 200 wide, with a share of 0.25 gives x = 150.
    ClickAt(AimAt(path, [share](const Object& slider) {
        const Rect track = slider.Get<Ui::Slider>()->Track().ScreenRect();
        return Vec2{track.x + track.width * share, track.Center().y};
    }));
}

}  // namespace Testing
