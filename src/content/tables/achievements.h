#pragma once

#include "content/content.h"

namespace Content {

/// Every achievement, one child each, under the event hub's object.
void AddAchievements(Object& hub);
/// The same children, for lists that show the achievements without a running hub.
Template AchievementsTemplate();

}  // namespace Content
