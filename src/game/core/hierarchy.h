#pragma once

#include "game/game.h"

namespace Game {

namespace ExtensionMethods {

/// The children leave `parent` at once and die at the end of the frame.
void DestroyChildrens(Object& parent);

}  // namespace ExtensionMethods

namespace Utils {

/// Copies the local poses and scales of a hierarchy onto a like one. Children pair up by index where their names
/// agree, else by name; those without a namesake are left alone.
void CopyTransforms(const Object& source, Object& target);

}  // namespace Utils
}  // namespace Game
