#pragma once

#include "content/content.h"

namespace Content {

inline constexpr int kWardenItem = 951;
inline constexpr int kRobotItem = 952;

/// The characters that the player may play instead of the hero, each for a while.
void AddCharacterItems(Object& catalogue);

}  // namespace Content
