/*
 * Builds the touch controls as a tree of panels under one "Controls" widget, each panel filled
 * through a ControlLayout made from that panel and its kind. The managers are added before the
 * panels, because AddPanel writes the key bindings of its kind into the DesktopControls on the
 * same widget. Each builder lays down the look pad first and the sticks, pedals and buttons after
 * it, then stores what must change in play, such as get-out buttons and reload rings, in the
 * fields of the panel component. The tables at the top hold places, sizes and tints apart from the
 * code that wires them.
 */
#include "content/screens/controls/control_panels.h"

#include "content/screens/controls/control_icons.h"
#include "content/screens/controls/control_widgets.h"
#include "content/tables/controls/key_bindings.h"
#include "engine/animation/animator.h"
#include "game/camera/input/desktop_controls.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/camera/input/panels/controls_panel_manager.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

using namespace ControlNames;
namespace Icon = ControlIcons;

constexpr Color kTravel = Palette::Shallows;

// Places in the cluster that all panels share, so that a thumb finds the same kind of thing in the same spot.
constexpr Vec2 kBeside{400, 124}, kAslant{378, 300}, kAbove{236, 402};

// A centre counts inwards from the bottom right corner unless a style names another, so kBeside
// puts the middle of a button 400 units left of that corner and 124 above it.
constexpr ActionStyle kWalking[] = {
    {JumpName, Icon::Climb, kBeside, 132},          {ShootRopeName, Icon::Rope, kAslant, 120, kTravel},
    {FlyName, Icon::TakeOff, kAbove, 108, kTravel}, {SprintName, Icon::Sprint, {552, 110}, 104},
    {CrouchName, Icon::Descend, {524, 244}, 84},    {SuperKickName, Icon::Kick, {94, 376}, 92},
    {SuperSlapName, Icon::Slap, {94, 500}, 84},
};

constexpr ActionStyle kFlying[] = {
    {SprintName, Icon::Boost, kBeside, 132},
    {FlyName, Icon::Land, kAbove, 108, kTravel},
};

// The five powers stand in one row along the bottom edge, where x counts from the middle and keeps
// its sign. Their centres run from -208 to 208 in steps of 104, which leaves 24 units between
// discs of 80.
constexpr float kPowerSize = 80, kPowerRow = 84;
constexpr ActionStyle kBeams[] = {
    {LaserName, Icon::Laser, {-208, kPowerRow}, kPowerSize, Palette::Coral, Anchor::Bottom},
    {FlameName, Icon::Flame, {-104, kPowerRow}, kPowerSize, Palette::Orange, Anchor::Bottom},
};
// Each throw carries the UIGame field that is to receive its counter, so a new throw needs only a
// new entry here and a field to point to.
constexpr std::pair<ActionStyle, Ref<Ui::Text> UIGame::*> kThrows[] = {
    {{WebthrowName, Icon::Web, {0, kPowerRow}, kPowerSize, Palette::CoolLight, Anchor::Bottom}, &UIGame::netTimerText},
    {{BallonthrowName, Icon::Balloon, {104, kPowerRow}, kPowerSize, Palette::Blossom, Anchor::Bottom},
     &UIGame::ballonTimerText},
    {{BubblethrowName, Icon::Bubble, {208, kPowerRow}, kPowerSize, Palette::Sky, Anchor::Bottom},
     &UIGame::bubbleTimerText},
};

// Lies in the same place as kTransformation. AddCar builds both, the transformation hidden, so the
// two are meant to take turns.
constexpr ActionStyle kGetOut{UseName, Icon::GetOut, {110, 520}, 104};
/// Where a robot hero's own vehicle would let him out.
constexpr ActionStyle kTransformation{ActionName, Icon::Transform, {110, 520}, 104, Theme::Accent};
constexpr ActionStyle kSecondWeapon{SecondFireName, Icon::Rocket, kBeside, 132, Theme::Accent};
// Left must stay first: AddCar gives the first entry -1 and the one after it 1.
constexpr ActionStyle kSteering[] = {
    {TurnLeftName, Icon::SteerLeft, {160, 170}, 176, Theme::Text, Anchor::BottomLeft},
    {TurnRightName, Icon::SteerRight, {380, 170}, 176, Theme::Text, Anchor::BottomLeft},
};

/// Seconds until the hero is seated.
constexpr float kMountTime = 1.5f, kTankBoardingTime = 3, kMechBoardingTime = 2;

/// Only a hero who changes form shows it.
void AddTransformationButton(const ControlLayout& layout) {
    // The rename changes only the object. The handler was given ActionName when the button was
    // made and keeps working that.
    layout.HeldButton(kTransformation).Hidden().Host().SetName("Transformation");
}

template <class Panel>
Panel& AddPanel(Widget controls, std::string name, ControlsType kind) {
    // `controls` must already hold DesktopControls, which is fetched below without a test.
    Panel& panel = controls.Panel(std::move(name), Colors::Clear).Add<Panel>();
    panel.ControlsType = kind;
    // There is one entry for each kind, so a second panel of the same kind would write over the
    // first one's keys. The caps on the buttons come from the same KeysFor, which keeps what they
    // show in step with what works.
    controls.Get<DesktopControls>().KeysByPanel[kind] = KeysFor(kind);
    return panel;
}

// Reads the kind from the panel, so ControlsType must be set before this is called; otherwise the
// caps would show the keys of another kind.
ControlLayout LayoutOf(const ControlPanel& panel) { return {panel.Host(), panel.ControlsType}; }

// A sub-panel takes its parent's kind and adds no keys of its own. The order of the calls is the
// order in ControlPanels: walking at 0, flying at 1.
SubCharacterPanel& AddSubPanel(SubPanelsController& character, std::string name, std::span<const ActionStyle> actions) {
    SubCharacterPanel& panel = Widget(character.Host()).Child(std::move(name)).Add<SubCharacterPanel>();
    panel.ControlsType = character.ControlsType;
    character.ControlPanels.emplace_back(panel.Host());

    const ControlLayout layout = LayoutOf(panel);
    // The pads go in before the buttons, as the look pad fills the panel and would otherwise lie
    // over them and take their touches.
    layout.AddPads(panel, Icon::Attack);
    for (const ActionStyle& action : actions) layout.HeldButton(action);
    return panel;
}

// The powers hang on the character panel itself, not on a sub-panel, so they stay in reach both on
// foot and in flight.
void AddPowers(const ControlLayout& layout, UIGame& screen) {
    constexpr Ui::TextStyle kCharges{
        .Size = 22, .Weight = Ui::Weight::Black, .Alignment = Anchor::Center, .BestFitMinSize = 14};
    for (const ActionStyle& beam : kBeams) layout.HeldButton(beam);
    for (const auto& [style, counter] : kThrows) {
        const Widget button = layout.HeldButton(style);
        // Gives the badge and the label the same frame. The badge is added first so that the text
        // lies over it.
        const auto onTop = [](Widget part) {
            return part.Sized(kPowerSize + Theme::Tight, 28).At(Anchor::Top, {0, -32});
        };
        onTop(button.Box("Badge", Theme::Ink.WithAlpha(0.8f)));
        screen.*counter = onTop(button.Label("Charges", "", kCharges));
    }
}

Widget AddCharacter(Widget controls, UIGame& screen) {
    auto& character = AddPanel<SubPanelsController>(controls, "Character", ControlsType::Character);
    SubCharacterPanel& walking = AddSubPanel(character, "Walking", kWalking);
    AddLookGuide(*walking.RotatePad);
    // The search works because Disc names each object after its style. It has to come before the
    // button moves to its new parent, which is done through this field.
    screen.flyBtn = Widget(walking.Host()).Find(FlyName);
    AddTransformationButton(LayoutOf(walking));
    // The main door switches this button's parent on, which must not bring up the whole panel in mid-flight.
    screen.flyBtn->Host().SetParent(Widget(walking.Host()).Child("TakeOff").Host());
    // Starts switched off, so that the hero begins on foot and only one set of pads takes touches.
    AddSubPanel(character, "Flying", kFlying).Host().SetActive(false);
    AddPowers(LayoutOf(character), screen);
    character.Host().SetActive(true);
    return character.Host();
}

Widget AddGetOutButton(const ControlLayout& layout) {
    const Widget button = layout.ClickedButton(kGetOut);
    button.Host().SetName("GetOutButton");
    return button;
}

// The axis component sits on the panel's own object, and a panel may hold several: the car has one
// for its pedals and one for steering.
ControlButtonManager& AddAxis(const ControlPanel& panel, std::string name) {
    ControlButtonManager& axis = panel.Host().Add<ControlButtonManager>();
    axis.AxisName = std::move(name);
    return axis;
}

// Both pedals work one axis, 1 for the throttle and -1 for the brake, and letting go of either
// sets it back to 0. The throttle is 150 wide at 80 from the right and the brake begins at 270,
// which leaves 40 between them.
ControlButtonManager& AddPedals(const ControlPanel& panel) {
    ControlButtonManager& axis = AddAxis(panel, VerticalName);
    LayoutOf(panel).Pedal("Throttle", 80, {150, 260}, axis, 1);
    LayoutOf(panel).Pedal("Brake", 270, {190, 160}, axis, -1);
    return axis;
}

void AddCar(Widget controls) {
    auto& panel = AddPanel<CarControlPanel>(controls, "Car", ControlsType::Car);
    const ControlLayout layout = LayoutOf(panel);
    layout.LookPad();
    AddPedals(panel);
    ControlButtonManager& swing = AddAxis(panel, HorizontalName);
    // std::exchange hands out the old value and stores 1, so the first button gets -1 and the next
    // gets 1. Each button also holds its own named button, as HeldButton makes it.
    for (float side = -1; const ActionStyle& style : kSteering) {
        SetAxisWhilePressed(layout.HeldButton(style), swing, std::exchange(side, 1));
    }
    AddGetOutButton(layout);
    AddTransformationButton(layout);
}

// The part that two-wheelers and the tank share. The stick is returned so that the caller can
// settle its axes, since the pedals already work VerticalName. The get-out button starts hidden
// and is kept in the panel to be shown later.
Joystick& AddPedalControls(PedalControlPanel& panel, float boardingTime, std::string stickKeys) {
    const ControlLayout layout = LayoutOf(panel);
    layout.LookPad();
    Joystick& stick = layout.MoveStick(std::move(stickKeys));
    panel.Joysticks = {stick};
    panel.ButtonManager = AddPedals(panel);
    panel.GetOutButton = AddGetOutButton(layout).Hidden();
    panel.GetInAnimationLength = boardingTime;
    return stick;
}

BikeControlPanel& AddTwoWheeler(Widget controls, std::string name, ControlsType kind) {
    auto& panel = AddPanel<BikeControlPanel>(controls, std::move(name), kind);
    // Up and down on the stick lean the vehicle, while speed stays with the pedals.
    AddPedalControls(panel, kMountTime, "A D ↑ ↓").VerticalAxisName = LeanName;
    return panel;
}

void AddTank(Widget controls) {
    auto& panel = AddPanel<TankControlPanel>(controls, "Tank", ControlsType::Tank);
    // The stick only steers here; driving forwards and back belongs to the pedals.
    AddPedalControls(panel, kTankBoardingTime, "A D").AxesToUse = AxisOption::OnlyHorizontal;
    panel.ReloadIndicator =
        AddReloadRing(LayoutOf(panel).HeldButton({FireName, Icon::Gun, {365, 360}, 148, Theme::Accent}));
}

/// Returns the ring that shows the second weapon reloading.
Ui::Image& AddGunship(WithMoveAndLook<BoardingControlPanel>& panel) {
    // Shared by the mech and the copter, whose panels both build on
    // WithMoveAndLook<BoardingControlPanel>. AddPads runs first to keep the look pad beneath the
    // other controls.
    const ControlLayout layout = LayoutOf(panel);
    layout.AddPads(panel, Icon::Gun);
    panel.GetOutButton = AddGetOutButton(layout).Hidden();
    return AddReloadRing(layout.HeldButton(kSecondWeapon));
}

void AddMech(Widget controls) {
    auto& panel = AddPanel<MechControlPanel>(controls, "Mech", ControlsType::Mech);
    panel.ReloadIndicator = AddGunship(panel);
    panel.GetInAnimationLength = kMechBoardingTime;
    // Both turn buttons start hidden and are kept in the panel, which can then bring them up.
    panel.RotateLeft = LayoutOf(panel).HeldButton({TurnLeftName, Icon::SpinLeft, kAslant, 108}).Hidden();
    panel.RotateRight = LayoutOf(panel).HeldButton({TurnRightName, Icon::SpinRight, kAbove, 108}).Hidden();
}

void AddCopter(Widget controls) {
    auto& panel = AddPanel<HelicopterControlPanel>(controls, "Copter", ControlsType::Copter);
    panel.ReloadIndicator = AddGunship(panel);
    ControlButtonManager& climb = AddAxis(panel, ClimbName);
    // Both buttons bear the name ClimbName, and only the value tells them apart: the glow and the
    // key cap of the second answer to -1 alone.
    LayoutOf(panel).AxisButton({ClimbName, Icon::Climb, kAbove, 116, kTravel}, climb, 1);
    LayoutOf(panel).AxisButton({ClimbName, Icon::Descend, kAslant, 116, kTravel}, climb, -1);
}

}  // namespace

void AddControlPanels(Widget game) {
    const Widget controls = game.Child("Controls");
    // Siblings are drawn in order, so as the first child the controls lie beneath the rest of the
    // panel, whenever this is called.
    controls.Host().MoveToFirstSibling();
    MenuPanelManager& panels = controls.Add<MenuPanelManager>();
    controls.Add<ControlsPanelManager>();
    controls.Add<DesktopControls>().MouseLook = MouseLook();

    // A UIGame must already stand on an object above, because the result is used without a test.
    // Inactive objects are searched too, so this also works while the screen is switched off.
    panels.FirstOpen = AddCharacter(controls, *game.Host().GetInParents<UIGame>(Inactive::Include));
    AddCar(controls);
    AddTwoWheeler(controls, "Moto", ControlsType::Moto);
    // The bike is the only two-wheeler with a jump button; that is why AddTwoWheeler returns its
    // panel.
    LayoutOf(AddTwoWheeler(controls, "Bike", ControlsType::Bike)).HeldButton({JumpName, Icon::Climb, {365, 340}, 120});
    AddTank(controls);
    AddMech(controls);
    AddCopter(controls);
}

}  // namespace Content
