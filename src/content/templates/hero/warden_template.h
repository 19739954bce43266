#pragma once

#include "content/content.h"

namespace Content {

/// The second hero, whom a character item puts in the first one's place: a heavy brawler in a cape who kicks hard
/// but has neither rope nor wings.
Template WardenTemplate();

}  // namespace Content
