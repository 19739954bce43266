#pragma once

#include "engine/scene/object.h"

namespace Content {

/// The storyline's items: the rounds that its second quest buys, and the crates that its quests pay.
void AddQuestItems(Engine::Object& catalogue);

}  // namespace Content
