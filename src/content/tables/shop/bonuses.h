#pragma once

#include "content/content.h"

namespace Content {

/// VIP levels, experience and bags of coins for gems, and a pack of rounds for coins, under one heading. Goes in after
/// the ammunition, which the pack holds.
void AddBonusItems(Object& catalogue);

}  // namespace Content
