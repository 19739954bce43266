#pragma once

#include "game/game.h"

// Components without behaviour: they only mark an object.

namespace Game {

/// Marks the trigger of an ambient box zone.
class ActivateOnTriggerStayHack : public Component {};
class DebugController : public Component {};
class DrawGizmoOnTransform : public Component {};
class LodEditorAll : public Component {};
class Namespace : public Component {};
class ChangeBGMusic : public Component {};

}  // namespace Game
