#pragma once

#include "content/content.h"

namespace Game {
class QuestSpeakers;
}

namespace Content {

/// Gives the quests' speakers their bodies: each person whom the dialogs name, standing at ease under a name tag.
void AddQuestSpeakers(Object& root);

}  // namespace Content
