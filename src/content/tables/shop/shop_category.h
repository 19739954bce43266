#pragma once

#include "content/content.h"
#include "game/economy/items/game_item.h"

namespace Content {

/// A category of the shop's list: an object of the catalogue called `name`, which begins with its heading. The heading
/// shows `heading.Name`, or `name` where that is empty.
Object& AddShopCategory(Object& catalogue, const char* name, int headingId, ItemsTypes type,
                        ShopVariables heading = {});

}  // namespace Content
