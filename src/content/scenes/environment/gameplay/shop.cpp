/*
 * Connects the shop to the item catalogue, which is the object that carries the ItemsManager.
 * Loose vehicles go under their heading first, so that the previews, the manager and the screen
 * all get the catalogue with that heading in place. The scene must already hold the four
 * components fetched here, because each result is dereferenced at once.
 */
#include "content/scenes/environment/areas.h"
#include "content/scenes/shop_room/item_previews.h"
#include "content/screens/hud/target_marks.h"
#include "content/screens/shop/shop_screen.h"
#include "content/tables/shop/shop_category.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/vehicle_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

constexpr int kVehiclesHeadingId = 980;

/// The garage's vehicles lie loose in the catalogue; the shop lists them under a heading of their own.
void GatherVehicles(Object& catalogue) {
    // Gathered first and moved afterwards: taking a child out while counting through the catalogue
    // would shift the indices and skip its neighbour.
    std::vector<Ref<Object>> vehicles;
    for (int i = 0; i < catalogue.ChildCount(); ++i) {
        if (catalogue.Child(i).Get<GameItemVehicle>()) vehicles.emplace_back(catalogue.Child(i));
    }
    if (vehicles.empty()) return;
    Object& category =
        AddShopCategory(catalogue, "Vehicles", kVehiclesHeadingId, ItemsTypes::Vehicle, {.Name = "Cars"});
    for (const Ref<Object>& vehicle : vehicles) vehicle->SetParent(category, Keep::LocalPose);
}

}  // namespace

void AddShop(Scene& scene) {
    ShopManager& shop = *scene.Get<ShopManager>();
    Object& catalogue = scene.Get<ItemsManager>()->Host();
    GatherVehicles(catalogue);
    PrepareItemPreviews(catalogue);
    shop.GameItemsHierarhy = catalogue;
    Object& canvas = scene.Get<UIGame>()->Host();
    AddShopScreen(*canvas.Parent(), shop, *canvas.Find("Game"), canvas, *scene.Get<WeaponController>());
    AddShopHighlights(*canvas.Parent(), shop);
}

}  // namespace Content::Environment
