#pragma once

#include "content/content.h"
#include "engine/input/named_input.h"
#include "game/camera/input/controls_type.h"

namespace Content {

/// What the keys and mouse buttons do while that control panel is open.
std::vector<KeyBinding> KeysFor(ControlsType panel);
/// The key that works a button named so everywhere, such as the map's, or `Key::None`.
Key KeyFor(std::string_view name);
/// The keys that move a dialog on to its next line, as a tap on it does.
std::vector<Key> NextLineKeys();
/// The mouse as a look pad.
std::vector<MotionBinding> MouseLook();

}  // namespace Content
