#pragma once

#include "content/content.h"

namespace Game {
class GameEvent;
class RelationManager;
}  // namespace Game

namespace Content {

/// Who likes whom at the start of a run.
Ref<RelationManager> RelationTables();
/// Raised whenever the player's standing with a faction changes.
Ref<GameEvent> RelationChangeEvent();

}  // namespace Content
