#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/shop/weapon_panel.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/sprite_renderer.h"
#include "game/camera/collision/camera_collision.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/pickups/on_trigger_player.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/screen/ui_game.h"
#include "game/ui/weapons/show_different_weapon.h"
#include "game/ui/weapons/ui_weapon_helper.h"

namespace Content::Environment {
namespace {

constexpr Ui::Icon kLock{0xE897};  // lock

/// The slots that a new player has still to buy, with gems. Saved games hold the IDs.
struct SlotUnlock {
    WeaponSlotTypes Slot;
    int ItemId;
    const char* Name;
    int Gems;
};

constexpr SlotUnlock kUnlocks[] = {
    {WeaponSlotTypes::Heavy, 301, "heavy weapon slot", 40},
    {WeaponSlotTypes::Universal, 302, "spare weapon slot", 60},
};

void AddSlotUnlocks(Object& catalogue, WeaponController& weapons) {
    Object& category = catalogue.AddChild("Weapon Slots");
    for (const SlotUnlock& unlock : kUnlocks) {
        GameItemBonus& item = category.AddChild(unlock.Name).Add<GameItemBonus>();
        item.ID = unlock.ItemId;
        item.Type = ItemsTypes::Bonus;
        item.BonusType = BonusTypes::WeaponSlot;
        item.ShopVariables.Name = unlock.Name;
        item.ShopVariables.price = unlock.Gems;
        item.ShopVariables.gemPrice = true;
        item.ShopVariables.HideInShop = true;
        if (WeaponSlot* slot = weapons.WeaponSet.GetFirstSlotOfType(unlock.Slot)) slot->BuyToUnlock = item;
    }
}

/// Where the signs stand that offer a weapon for an advert: beside these spots, in their own axes.
constexpr std::pair<const char*, Vec3> kOfferSigns[] = {{"Shop", {3.5f, 0, 0.8f}}, {"Start", {4, 0, 6}}};

constexpr Vec3 kBoardSize{1.5f, 1.1f, 0.12f};
constexpr float kBoardHeight = 2.2f;  ///< Metres to its middle.
constexpr float kMapMarkSize = 20;    ///< Metres across the sign's icon on the map.

ShowDifferentWeapon& BuildOfferSign(Object& root) {
    // Static triggers report to their own object.
    Object& zone = root.AddChild("Zone", {0, 1, 0});
    zone.SetLayer(Layer::IgnoreRaycast);
    zone.Add<BoxCollider>(Vec3{3, 2, 3}).SetTrigger(true);
    ShowDifferentWeapon& offer = zone.Add<ShowDifferentWeapon>();
    // After the sign, which names the weapon on offer.
    zone.Add<OnTriggerPlayer>().isGun = true;
    static const MeshPtr post = ToMesh(BevelledBox({0.12f, kBoardHeight, 0.12f}, 0.03f, Palette::Slate));
    static const MeshPtr board = ToMesh(BevelledBox(kBoardSize, 0.04f, Palette::Navy));
    // The camera looks through the board that stands over the pavement; who walks into the sign meets it.
    root.Add<TransparentCollision>().FadesAlone = true;
    Object& stand = root.AddChild("Post", {0, kBoardHeight / 2, 0});
    AddModel(stand, post);
    stand.Add<BoxCollider>(Vec3{0.12f, kBoardHeight, 0.12f});
    stand.Add<TransparentCollision>().FadesAlone = true;
    Object& face = root.AddChild("Board", {0, kBoardHeight, 0});
    AddModel(face, board);
    face.Add<BoxCollider>(kBoardSize);
    face.Add<TransparentCollision>().FadesAlone = true;
    const Vec2 pictureSize{kBoardSize.x - 0.2f, kBoardSize.y - 0.2f};
    // A sprite is read from its back, so this one faces the street.
    Object& picture = face.AddChild("Icon", {0, 0, -(kBoardSize.z / 2 + 0.01f)});
    offer.icon = picture.Add<SpriteRenderer>(nullptr, pictureSize);
    MarkForMiniMap& mark = root.Add<MarkForMiniMap>();
    mark.IconScale = kMapMarkSize;
    offer.iconForMap = mark;
    return offer;
}

void AddOfferSigns(Scene& scene, const Object& catalogue) {
    std::vector<Ref<GameItem>> items;
    std::vector<Ui::Sprite> pictures;
    for (const Ref<GameItemWeapon>& weapon : catalogue.GetAllInChildren<GameItemWeapon>()) {
        if (!weapon->Weapon) continue;
        items.emplace_back(*weapon);
        pictures.push_back(weapon->Weapon.Get<Weapon>()->image);
    }
    for (const auto& [spot, offset] : kOfferSigns) {
        const Place& place = PlaceNamed(spot);
        Object& root = scene.Add("WeaponOffer", place.Offset(offset), place.Rotation());
        ShowDifferentWeapon& offer = BuildOfferSign(root);
        offer.weaponImages = pictures;
        offer.weaponName = items;
    }
}

}  // namespace

void AddWeaponChoice(Scene& scene) {
    WeaponController& weapons = *scene.Get<WeaponController>();
    AddSlotUnlocks(scene.Get<ItemsManager>()->Host(), weapons);
    AddOfferSigns(scene, scene.Get<ItemsManager>()->Host());
    scene.Get<ShopManager>()->ShopIcons.LockedSlotSprite = kLock;
    Object& canvas = scene.Get<UIGame>()->Host();
    AddWeaponPanel(canvas, *canvas.Find("Game"), weapons, *scene.Get<WeaponManager>());
    // Each creature that he rides picks his bare fists there.
    for (const Ref<UIWeaponHelper>& slot : canvas.GetAllInChildren<UIWeaponHelper>(Inactive::Include)) {
        if (weapons.WeaponSet.Slots[slot->RelatedSlotIndex].WeaponSlotType == WeaponSlotTypes::None)
            scene.Get<UIGame>()->punchBtn = slot;
    }
}

}  // namespace Content::Environment
