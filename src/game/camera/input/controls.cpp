/*
 * Opens control panels by passing requests on to the ControlsPanelManager, which it fetches anew
 * for each call. A vehicle is first translated into its panel type through a table.
 */
#include "game/camera/input/controls.h"

#include "game/camera/input/panels/controls_panel_manager.h"

namespace Game {
namespace {

// List a vehicle only once, as the search does not stop at a match and would switch panels again.
constexpr std::pair<VehicleType, ControlsType> kVehiclePanels[] = {
    {VehicleType::Car, ControlsType::Car},       {VehicleType::Motorbike, ControlsType::Moto},
    {VehicleType::Bicycle, ControlsType::Bike},  {VehicleType::Tank, ControlsType::Tank},
    {VehicleType::Copter, ControlsType::Copter}, {VehicleType::Mech, ControlsType::Mech},
};

}  // namespace

void Controls::SetControlsByType(ControlsType controlsType) {
    ControlsPanelManager::Instance()->SwitchPanel(controlsType);
}

void Controls::SetControlsByVehicle(VehicleType vehicleType) {
    for (const auto& [vehicle, panel] : kVehiclePanels) {
        if (vehicle == vehicleType) SetControlsByType(panel);
    }
}

void Controls::SetControlsSubPanel(ControlsType controlsType, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(controlsType, index);
}

}  // namespace Game
