/*
 * Gives the keys and mouse buttons for each control panel by joining small tables of named inputs.
 * Every panel starts from the shared table, and `KeysFor` adds the ones that suit it, so a binding
 * that several panels need is written once. `KeyFor` searches the shared table alone, while
 * `MouseLook` ties the mouse's motion to the look axes.
 */
#include "content/tables/controls/key_bindings.h"

#include "game/camera/input/control_names.h"

namespace Content {
namespace {

using namespace ControlNames;
using Table = std::vector<KeyBinding>;

// Marks a mouse button as needing the locked cursor, so that a click with a free cursor, as on a
// menu, is not taken for a shot.
KeyBinding Click(const char* name, Key button) { return {.Name = name, .Key = button, .NeedsLockedCursor = true}; }

// A third value of -1 drives the same axis the other way, as S does against W. The up and down
// arrows are left out, because two-wheelers lean with them.
const Table kEverywhere = {
    {VerticalName, Key::W},
    {VerticalName, Key::S, -1},
    {HorizontalName, Key::D},
    {HorizontalName, Key::A, -1},
    {HorizontalName, Key::Right},
    {HorizontalName, Key::Left, -1},
    Click(FireName, Key::MouseLeft),
    {UseName, Key::E},
    {ActionName, Key::T},
    {WeaponsName, Key::Tab},
    {ShopName, Key::B},
    {MapName, Key::M},
    {QuestsName, Key::J},
};

const Table kOnFoot = {
    Click(AimName, Key::MouseRight),
    {JumpName, Key::Space},
    {SprintName, Key::LeftShift},
    {SprintName, Key::RightShift},
    {CrouchName, Key::C},
    {ShootRopeName, Key::Q},
    {FlyName, Key::F},
    {SuperKickName, Key::X},
    {SuperSlapName, Key::Z},
    {LaserName, Key::Digit1},
    {FlameName, Key::Digit2},
    {WebthrowName, Key::Digit3},
    {BallonthrowName, Key::Digit4},
    {BubblethrowName, Key::Digit5},
};

// The right mouse button aims on foot and is the second fire here, so no panel joins this table
// with `kOnFoot`.
const Table kInVehicles = {Click(SecondFireName, Key::MouseRight), {RadioName, Key::R}};

const Table kArrowsDrive = {{VerticalName, Key::Up}, {VerticalName, Key::Down, -1}};

/// A car's wheels follow these buttons, while the axis on the same keys swings its body.
const Table kCar = {
    {TurnLeftName, Key::A}, {TurnLeftName, Key::Left}, {TurnRightName, Key::D}, {TurnRightName, Key::Right}};

/// Leaning on the throttle's own keys would tip the bike over whenever it drives.
const Table kTwoWheels = {{LeanName, Key::Up}, {LeanName, Key::Down, -1}, {JumpName, Key::Space}};

const Table kCopter = {{ClimbName, Key::Space}, {ClimbName, Key::LeftShift, -1}, {ClimbName, Key::RightShift, -1}};

const Table kMech = {{TurnLeftName, Key::Z}, {TurnRightName, Key::X}};

Table Joined(std::initializer_list<const Table*> tables) {
    Table joined = kEverywhere;
    for (const Table* table : tables) joined.insert(joined.end(), table->begin(), table->end());
    return joined;
}

}  // namespace

std::vector<KeyBinding> KeysFor(ControlsType panel) {
    switch (panel) {
        case ControlsType::Character: return Joined({&kOnFoot, &kArrowsDrive});
        case ControlsType::Car: return Joined({&kInVehicles, &kArrowsDrive, &kCar});
        case ControlsType::Moto:
        // Without `kArrowsDrive`, whose keys `kTwoWheels` uses for leaning.
        case ControlsType::Bike: return Joined({&kInVehicles, &kTwoWheels});
        case ControlsType::Copter: return Joined({&kInVehicles, &kArrowsDrive, &kCopter});
        case ControlsType::Mech: return Joined({&kInVehicles, &kArrowsDrive, &kMech});
        default: return Joined({&kInVehicles, &kArrowsDrive});
    }
}

Key KeyFor(std::string_view name) {
    // The first match wins: `HorizontalName` gives D, though four keys carry it. Names from the
    // other tables are not searched for.
    const auto found = std::ranges::find(kEverywhere, name, &KeyBinding::Name);
    return found != kEverywhere.end() ? found->Key : Key::None;
}

std::vector<Key> NextLineKeys() { return {Key::Space, Key::Enter}; }

std::vector<MotionBinding> MouseLook() {
    // The cameras turn by 8 radians a unit sideways and 5 up and down.
    constexpr float kRadiansPerPixel = 0.0026f;
    // Dividing by each camera's own rate cancels it, so a pixel turns the view by 0.0026 radians
    // in both directions: 100 pixels make 0.26 radians.
    constexpr Vec2 kScale{kRadiansPerPixel / 8, kRadiansPerPixel / 5};
    // The vehicles' and the flight's cameras read only the pad's axes.
    return {
        {HorizontalRName, MouseMotion::Horizontal, kScale.x},
        {VerticalRName, MouseMotion::Vertical, kScale.y},
        {MouseXName, MouseMotion::Horizontal, kScale.x},
        {MouseYName, MouseMotion::Vertical, kScale.y},
    };
}

}  // namespace Content
