#pragma once

#include "engine/input/named_input.h"
#include "game/camera/input/controls_type.h"
#include "game/vehicles/vehicle_type.h"

/// How the rest of the game opens control panels and reads what they and the keys feed.
namespace Game::Controls {

void SetControlsByType(ControlsType controlsType);
/// Kinds of vehicle that have no panel change nothing.
void SetControlsByVehicle(VehicleType vehicleType);
void SetControlsSubPanel(ControlsType controlsType, int index);

inline float GetAxis(std::string_view axeName) { return Engine::NamedInput::Axis(axeName); }
inline bool GetButton(std::string_view btnName) { return Engine::NamedInput::IsHeld(btnName); }
inline bool GetButtonDown(std::string_view btnName) { return Engine::NamedInput::WentDown(btnName); }
inline bool GetButtonUp(std::string_view btnName) { return Engine::NamedInput::WentUp(btnName); }

}  // namespace Game::Controls
