/*
 * Adds a child to the catalogue and puts a GameItem marked as a division on it, then returns the
 * child to the caller.
 */
#include "content/tables/shop/shop_category.h"

namespace Content {

Object& AddShopCategory(Object& catalogue, const char* name, int headingId, ItemsTypes type, ShopVariables heading) {
    Object& category = catalogue.AddChild(name);
    GameItem& item = category.Add<GameItem>();
    item.ID = headingId;
    item.Type = type;
    if (heading.Name.empty()) heading.Name = name;
    heading.isDivision = true;
    item.ShopVariables = std::move(heading);
    return category;
}

}  // namespace Content
