#pragma once

#include "content/art/widgets/widget.h"

namespace Content {

/// The list of the week's gifts that opens on the first start of the city each day. `catalogue` holds the items that
/// some days give.
void AddDailyBonusPanel(Widget canvas, const Object& catalogue);

}  // namespace Content
