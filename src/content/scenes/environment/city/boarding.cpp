/*
 * Connects the on-screen buttons for vehicles with a `PlayerInteractionsManager`. The walking
 * panel gets a new button for getting in, with symbols for the kinds of vehicle stacked on it,
 * while the buttons for getting out already exist in the control panels and are only wired up. The
 * control panels must therefore be built before.
 */
#include "content/scenes/environment/areas.h"
#include "content/screens/controls/control_icons.h"
#include "content/screens/controls/control_widgets.h"
#include "game/camera/input/control_names.h"
#include "game/character/vehicles/player_interactions_manager.h"

namespace Content::Environment {
namespace {

constexpr ActionStyle kGetIn{ControlNames::UseName, ControlIcons::Car, {368, 480}, 104, Theme::Accent};

// The car is absent because the button's own icon stands for it.
constexpr std::pair<VehicleType, Ui::Icon> kOtherSymbols[] = {
    {VehicleType::Motorbike, ControlIcons::Motorbike}, {VehicleType::Bicycle, ControlIcons::Bicycle},
    {VehicleType::Tank, ControlIcons::Tank},           {VehicleType::Copter, ControlIcons::Copter},
    {VehicleType::Mech, ControlIcons::Mech},           {VehicleType::Boat, ControlIcons::Boat},
};

void AddGetInButton(Object& panel, PlayerInteractionsManager& boarding) {
    constexpr Ui::TextStyle kBadge{.Size = 22, .Weight = Ui::Weight::Black, .Alignment = Anchor::Center};
    const Widget button = ControlLayout(panel, ControlsType::Character).ClickedButton(kGetIn);
    button.Host().SetName("GetInButton");
    boarding.GetInVehicleButton = button.OnClick(&boarding, &PlayerInteractionsManager::GetIntoVehicle).Hidden();
    // The car's symbol is the one left visible; the others start hidden in the middle of the same
    // button, so two shown at once would overlap.
    boarding.GetInSprites[VehicleType::Car] = button.Host().Find("Icon");
    for (const auto& [kind, icon] : kOtherSymbols)
        boarding.GetInSprites[kind] = button.Symbol(icon, kGetIn.Size / 2, kGetIn.Tint).At(Anchor::Center).Hidden();
    boarding.TrialBadge = button.Label("Badge", "AD", kBadge).Sized(kGetIn.Size, 28).At(Anchor::Top, {0, -32}).Hidden();
}

}  // namespace

void AddBoarding(Scene& scene) {
    auto& boarding = scene.Add("Boarding").Add<PlayerInteractionsManager>();
    const Object& controls = *scene.Find("UI/Canvas/Game/Controls");
    AddGetInButton(*controls.Find("Character/Walking"), boarding);
    // Panels without a `GetOutButton` are passed over, so a panel may lack one.
    for (const Ref<Object>& panel : controls.Children()) {
        if (const Ref<Object> button = panel->Find("GetOutButton"))
            Widget(*button).OnClick(&boarding, [&boarding] { boarding.GetOutFromVehicle(false); });
    }
    // The other panels show theirs by themselves.
    boarding.GetOutVehicleButton = controls.Find("Car/GetOutButton");
}

}  // namespace Content::Environment
