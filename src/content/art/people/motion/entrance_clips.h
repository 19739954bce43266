#pragma once

#include "engine/animation/graph_builder.h"

namespace Content {

// The hero's entrance at the front of the menu. He starts a metre below his stand and turned a quarter to his right,
// so the clip lifts and turns him back: it drops him in from above, lands him on one knee, stands him up, steps him
// round to face ahead and ends in the stance that the menu then holds. It says "GetToOriginal" as it ends.

/// Plays the entrance once.
Engine::Graph EntranceGraph();
/// The stance that the entrance ends in, breathing.
Engine::Graph MenuStanceGraph();

inline constexpr float kEntranceSeconds = 2.9f;

}  // namespace Content
