#pragma once

#include "game/game.h"

/// For the generic presets: reads the mobile controls or, on a desktop, the named axes and buttons.
namespace Game::InputWrapper {

inline PerRun<bool> Mobile;

bool GetButton(std::string_view name);
bool GetButtonUp(std::string_view name);
float GetAxis(std::string_view name);

// Gestures; a desktop has none.
float GetZoom(std::string_view name);
float GetRotation(std::string_view name);
Vec2 GetPan(std::string_view name);

}  // namespace Game::InputWrapper
