#pragma once

#include "content/art/widgets/widget.h"

namespace Content::Environment {

/// The quests' screens on the in-game canvas: the list, the dialogs, the completion panel and the phone's call.
/// Returns the quest list's panel, which the head-up line opens.
Widget AddQuestScreens(Widget canvas);

}  // namespace Content::Environment
