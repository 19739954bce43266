/*
 * Every call looks at `Mobile` afresh and goes either to the touch controls or to the named
 * inputs, so no state is kept here.
 */
#include "game/camera/input/input_wrapper.h"

#include "engine/input/named_input.h"
#include "game/camera/input/mobile/mobile_controls.h"

namespace Game::InputWrapper {
namespace {

auto& Touch() { return *Game::Mobile::MobileControls::Instance(); }

}  // namespace

bool GetButton(std::string_view name) { return *Mobile ? Touch().GetButton(name) : NamedInput::IsHeld(name); }
bool GetButtonUp(std::string_view name) { return *Mobile ? Touch().GetButtonUp(name) : NamedInput::WentUp(name); }
float GetAxis(std::string_view name) { return *Mobile ? Touch().GetAxis(name) : NamedInput::Axis(name); }

float GetZoom(std::string_view name) { return *Mobile ? Touch().GetZoom(name) : 0; }
float GetRotation(std::string_view name) { return *Mobile ? Touch().GetRotation(name) : 0; }
// Ask for the pan before zoom and rotation, because on mobile this call decides whether those two
// read 0.
Vec2 GetPan(std::string_view name) { return *Mobile ? Touch().GetPan(name) : Vec2{}; }

}  // namespace Game::InputWrapper
