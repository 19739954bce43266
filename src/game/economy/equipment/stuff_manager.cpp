/*
 * Routes an item by its type to a handler that equips it, toggles it or uses it up, then refreshes
 * the hero's stats and saves. For skins the loadout is the source of truth: equipping and
 * unequipping only rewrite item IDs under slot keys, and the models are then dressed anew from
 * those IDs. Weapons go through the hero's weapon controller, abilities through the ability
 * manager. Skins and abilities can pull each other on and off, so the flags passed between their
 * methods decide where such a chain stops. `Init` must load the loadout before anything is put on
 * from it.
 */
#include "game/economy/equipment/stuff_manager.h"

#include "game/character/abilities/player_ability_manager.h"
#include "game/character/player/player_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/power_up_items.h"
#include "game/economy/items/vehicle_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "game/vehicles/garage/garage_manager.h"

namespace Game {
namespace {

// Callers get a mutable reference to this list through `ActivePowerUps`, and it is emptied when
// the manager is destroyed.
PerRun<std::vector<Ref<GameItemPowerUp>>> activePowerUps;

/// The accessories' points, in the order that they are dressed.
constexpr SkinSlot kAttachmentOrder[] = {
    SkinSlot::Hat,           SkinSlot::Mask,       SkinSlot::Glass,       SkinSlot::LeftBracelet,
    SkinSlot::RightBracelet, SkinSlot::LeftHuckle, SkinSlot::RightHuckle, SkinSlot::LeftPalm,
    SkinSlot::RightPalm,     SkinSlot::LeftToe,    SkinSlot::RightToe,
};

Loadout& Current() { return PlayerStoreProfile::CurrentLoadout(); }

Ref<GameItem> Item(int id) { return ItemsManager::Instance()->GetItem(id); }

/// Null, after a warning, when the item is not of the class that its kind needs.
template <class T>
T* As(GameItem& item, std::string_view warning) {
    if (auto* typed = dynamic_cast<T*>(&item)) return typed;
    Log::Warning("{}", warning);
    return nullptr;
}

WeaponController& Weapons() { return *PlayerManager::Instance()->DefaultWeaponController(); }

// The cape has no slot of its own. Each piece worn overwrites its materials, so after a full
// dressing pass it matches the last piece shown.
void Wear(SkinnedMeshRenderer& renderer, const GameItemClothes& clothes, const SlotRenderer& renderers) {
    renderer.SetEnabled(true);
    renderer.Shape = clothes.SkinMesh;
    renderer.Materials = clothes.SkinMaterials;
    if (renderers.cape) renderers.cape->Materials = clothes.SkinMaterials;
}

/// Shows the clothes in their first slot and hides the body there and in their other slots.
void Show(const GameItemClothes& clothes, const SlotRenderer& renderers, bool bare) {
    // Clothes over Body and Arms put their mesh on the Body renderer and switch the Arms renderer
    // off, since the one mesh covers both. With `bare` the first slot is switched off too. Slots
    // without a renderer are passed over.
    for (std::size_t i = 0; i < clothes.OccupiedSlots.size(); ++i) {
        const Ref<SkinnedMeshRenderer> renderer = renderers.GetRenderer(clothes.OccupiedSlots[i]);
        if (!renderer) continue;
        if (i == 0 && !bare) {
            Wear(*renderer, clothes, renderers);
        } else {
            renderer->SetEnabled(false);
        }
    }
}

// A single taken slot is enough to say no: a default over Body and Arms does not count as free
// while something else is worn on the Arms. A skin without slots gives true.
bool AllEmpty(const GameItemSkin& skin, const Loadout& loadout) {
    return std::ranges::all_of(skin.OccupiedSlots, [&](SkinSlot slot) {
        return loadout.Skin.at(Loadout::KeyFromSkinSlot(slot)) == GameItem::kNoItem;
    });
}

}  // namespace

std::vector<Ref<GameItemPowerUp>>& StuffManager::ActivePowerUps() { return *activePowerUps; }

// Null while there is no player manager, so the loadout can be handled before a hero exists; the
// dressing methods then do nothing.
Ref<StuffHelper> StuffManager::CurrentHelper() {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    return heroes ? heroes->DefaultStuffHelper : nullptr;
}

Ref<StuffHelper> StuffManager::CurrentHelperRagdoll() {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    return heroes ? heroes->DefaultRagdollStuffHelper : nullptr;
}

void StuffManager::OnDestroy() { activePowerUps->clear(); }

bool StuffManager::Init() {
    // The order matters: `EquipAll` reads the current loadout, so it has to be loaded by then. It
    // runs even if nothing was stored, which dresses the hero in the defaults of an empty loadout.
    ReplaceInstance();
    const bool stored = PlayerStoreProfile::LoadLoadout();
    EquipAll();
    return stored;
}

void StuffManager::EquipAll() {
    if (!CurrentHelper()) return;
    const OrderedMap<std::string, int> weapons = Current().Weapons;
    for (const auto& [key, id] : weapons) {
        if (const Ref<GameItemWeapon> weapon = Item(id).As<GameItemWeapon>())
            EquipWeapon(weapon, Loadout::WeaponSlotFromKey(key), true);
    }
    // Equipping writes to the current loadout's skins, so the loop walks a copy. An item over two
    // slots comes up twice here; `equipOnly` keeps the second turn from taking off what the first
    // put on.
    const OrderedMap<std::string, int> skins = Current().Skin;
    for (const auto& [key, id] : skins) EquipItem(Item(id), true);
    // Brings the stats up to date even if both maps held nothing to equip.
    RefreshPlayer();
}

void StuffManager::RefreshPlayer() {
    // The bonuses are rebuilt before the hero is told to update, so that the update comes after
    // the new totals are in place. Either step is left out if its object does not exist yet.
    if (const Ref<StatsManager> stats = StatsManager::Instance(); stats && stats->upgradeValues)
        CalculateBonusStats(*stats->upgradeValues);
    if (const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny(); heroes && heroes->Player)
        heroes->Player->UpdateStats(false);
}

void StuffManager::EquipItem(Ref<GameItem> item, bool equipOnly) {
    // An empty slot's lookup can end here: the stats are refreshed, but nothing has changed that
    // would need saving.
    if (!item) {
        RefreshPlayer();
        return;
    }
    switch (item->Type) {
        case ItemsTypes::Weapon: ProceedWeapon(*item, equipOnly); break;
        case ItemsTypes::PatronContainer: ProceedPatronContainer(*item); break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory: ProceedSkin(*item, equipOnly); break;
        case ItemsTypes::Ability: ProceedAbility(*item); break;
        case ItemsTypes::Pack: ProceedPack(*item); break;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money: ProceedBonus(*item); break;
        case ItemsTypes::PowerUp: ProceedPowerUp(*item, false); break;
        case ItemsTypes::Vehicle: ProceedVehicle(*item); break;
        default: Log::Error("Unknown item type"); break;
    }
    // Runs after every handler, including those that refused the item or only opened a dialog, so
    // the handlers need not refresh the stats themselves.
    RefreshPlayer();
    PlayerStoreProfile::SaveLoadout();
}

// Has three outcomes. A weapon already in a slot is taken off, or left alone with `equipOnly`;
// with the shop open, the player picks the slot in a dialog; otherwise the weapon goes into an
// empty slot of its own type. If no such slot is free, nothing is pushed out and nothing changes.
void StuffManager::ProceedWeapon(GameItem& item, bool equipOnly) {
    GameItemWeapon* const weapon = As<GameItemWeapon>(item, "Trying to proceed unknown item as weapon.");
    if (!weapon) return;
    if (std::string key; AlredyEquiped(*weapon, key)) {
        if (!equipOnly) UnequipWeapon(key);
        return;
    }
    if (ShopManager::IsOpen()) {
        ShopManager::Instance()->OpenDialogPanel(*weapon);
        return;
    }
    if (!CanEquipInstantly(*weapon, false)) return;
    const WeaponSlotTypes type = WeaponController::GetTargetSlot(*weapon->Weapon.Get<Weapon>());
    const int slot = Weapons().WeaponSet.GetEmptySlotOfTypeInt(type);
    if (slot == WeaponSet::kNoSlot || AlredyEquiped(*weapon)) return;
    Weapons().EquipWeapon(*weapon, slot, false);
}

void StuffManager::ProceedPatronContainer(GameItem& item) {
    if (const GameItemAmmo* ammo = As<GameItemAmmo>(item, "Trying to proceed unknown item as ammo."))
        AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
}

void StuffManager::ProceedSkin(GameItem& item, bool equipOnly) {
    GameItemSkin* const skin = As<GameItemSkin>(item, "Trying to proceed unknown item as skin.");
    if (!skin) return;
    // Wearing the skin in any slot counts as equipped, so a second use takes it off along with its
    // abilities. With `equipOnly` it is put on again instead, which writes the same IDs and
    // redresses the models.
    if (AlredyEquiped(*skin) && !equipOnly) {
        UnequipSkin(skin, true, false);
    } else {
        EquipSkin(skin, false);
    }
}

// Only taking off happens directly. Putting on needs a slot number, which this path does not have,
// so it is left to the shop's dialog; without a shop nothing happens.
void StuffManager::ProceedAbility(GameItem& item) {
    GameItemAbility* const ability = As<GameItemAbility>(item, "Trying to proceed unknown item as ability.");
    if (!ability) return;
    if (AlredyEquiped(*ability)) {
        UnequipAbility(*ability, true);
        return;
    }
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) shop->OpenDialogPanel(*ability);
}

void StuffManager::ProceedPack(GameItem& item) {
    const GameItemPack* pack = As<GameItemPack>(item, "Trying to proceed unknown item as ItemPack.");
    if (!pack) return;
    // The loop runs over a copy of the list, so whatever `Give` sets off cannot disturb the
    // iteration by changing the pack.
    for (const Ref<GameItem>& entry : std::vector(pack->PackedItems)) ShopManager::Instance()->Give(*entry, false);
}

void StuffManager::ProceedBonus(GameItem& item) {
    const GameItemBonus* bonus = As<GameItemBonus>(item, "Trying to proceed unknown item as bonus.");
    if (!bonus) return;
    switch (bonus->BonusType) {
        case BonusTypes::EXP: LevelManager::Instance()->AddExperience(bonus->BonusValue, false); break;
        case BonusTypes::Money: PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus->BonusValue); break;
        case BonusTypes::VIP:
            // A VIP bonus sets the level rather than adding to it, and never lowers it: at level 3
            // a bonus of 2 changes nothing and a bonus of 5 gives level 5. Money and experience
            // are added up.
            if (bonus->BonusValue > PlayerInfoManager::VipLevel()) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::WeaponSlot: break;  // Owning the item is what opens the slot.
    }
}

void StuffManager::ProceedPowerUp(GameItem& item, bool equipOnly) {
    GameItemPowerUp* const powerUp = As<GameItemPowerUp>(item, "Trying to proceed unknown item as PowerUp.");
    if (!powerUp) return;
    if (powerUp->isActive() && !equipOnly) {
        powerUp->Deactivate();
    } else {
        powerUp->Activate();
    }
}

void StuffManager::ProceedVehicle(GameItem& item) {
    const GameItemVehicle* vehicle = As<GameItemVehicle>(item, "Trying to proceed unknown item as vehicle.");
    if (!vehicle) return;
    if (const Ref<GarageManager> garage = GarageManager::Instance()) garage->SetVehicle(*vehicle);
}

// A bought weapon passes without a look at the slots; otherwise it needs an empty slot of its
// type. Kinds that need a choice or are used up, such as abilities and packs, answer no.
bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) const {
    switch (item.Type) {
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle: return true;
        case ItemsTypes::Weapon: {
            if (onBuy) return true;
            const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
            if (!weapon) return false;
            const WeaponSlotTypes type = WeaponController::GetTargetSlot(*weapon->Weapon.Get<Weapon>());
            return Weapons().WeaponSet.GetEmptySlotOfTypeInt(type) != WeaponSet::kNoSlot;
        }
        default: return false;
    }
}

bool StuffManager::AlredyEquiped(const GameItem& item) const {
    std::string key;
    return AlredyEquiped(item, key);
}

// `key` is filled only for an item found in the loadout's weapons or skins. Power-ups, vehicles
// and abilities keep their state elsewhere and leave it empty even when the answer is true. For an
// item over several slots it is the first matching key in the map's order.
bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key) const {
    key.clear();
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item)) return powerUp->isActive();
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item)) {
        const Ref<GarageManager> garage = GarageManager::Instance();
        return garage && garage->MainRespawner && garage->MainRespawner->ObjectPrefab == vehicle->VehiclePrefab;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    // The references keep the initializer list from copying both maps.
    for (const auto& entries : {std::cref(Current().Weapons), std::cref(Current().Skin)}) {
        for (const auto& [slotKey, id] : entries.get()) {
            if (id != item.ID) continue;
            key = slotKey;
            return true;
        }
    }
    return false;
}

void StuffManager::RefreshShop() {
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) shop->UpdateInfo();
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly) {
    if (!weaponItem) return;
    // Choosing the slot that already holds the weapon works as a switch and takes it off. Choosing
    // another one moves it: a weapon in slot 1 that is asked into slot 2 leaves 1 first, so it
    // never stands in both.
    if (std::string key; AlredyEquiped(*weaponItem, key) && !equipOnly) {
        const int slot = Loadout::WeaponSlotFromKey(key);
        Weapons().UnEquipWeapon(slot);
        if (slot == slotIndex) {
            RefreshShop();
            return;
        }
    }
    Weapons().EquipWeapon(*weaponItem, slotIndex, false);
    // `EquipAll` comes this way while it restores a loadout, where there is no new choice to save
    // or to show in the shop.
    if (equipOnly) return;
    PlayerStoreProfile::SaveLoadout();
    RefreshShop();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    Weapons().UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    RefreshShop();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) const { return Weapons().WeaponSlotIsEmpty(slotIndex); }

void StuffManager::EquipSkin(Ref<GameItemSkin> skin, bool withoutUpdate) {
    if (!skin) return;
    // Pushes out every other skin that shares a slot, and must come before the new ID is written,
    // because unequipping zeroes all the slots of the old skin. If the old one covers Body and
    // Arms and the new one only Arms, both keys become 0 and then Arms gets the new ID, which
    // leaves Body to the defaults. Redressing is put off until the whole change is recorded.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        const Ref<GameItemSkin> other = ItemInSkinSlot(slot).As<GameItemSkin>();
        if (other && other != skin) UnequipSkin(other, true, true);
    }
    for (const SkinSlot slot : skin->OccupiedSlots) Current().Skin[Loadout::KeyFromSkinSlot(slot)] = skin->ID;
    if (const Ref<GameItemClothes> clothes = skin.As<GameItemClothes>()) {
        // Each accessory goes through the same steps and pushes out what is in its own slots;
        // `true` saves a redress per piece, as the one below covers them all.
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) EquipSkin(accessory, true);
    }
    if (!withoutUpdate) RedressPlayer(true);
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(Ref<GameItemSkin> skin, bool withAbility, bool withoutUpdate) {
    if (!skin) return;
    for (const SkinSlot slot : skin->OccupiedSlots) Current().Skin[Loadout::KeyFromSkinSlot(slot)] = GameItem::kNoItem;
    if (const Ref<GameItemClothes> clothes = skin.As<GameItemClothes>()) {
        for (const Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) UnequipSkin(accessory, true, true);
    }
    // Comes after the accessories' slots are cleared as well, so that the models are rebuilt once
    // from the final state.
    if (!withoutUpdate) RedressPlayer(true);
    if (withAbility) {
        // `false` ends the chain: with `true` the ability would try to take off its related skins,
        // this one among them, and come back here.
        for (const Ref<GameItemAbility>& ability : skin->RelatedAbilitys) UnequipAbility(*ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::RedressPlayer(bool withRagdoll) {
    UpdateAllAccesories();
    // The check is needed because the dressing methods take a null helper to mean the player's own
    // model, which would then be dressed a second time.
    if (withRagdoll && CurrentHelperRagdoll()) UpdateAllAccesories(CurrentHelperRagdoll());
    UpdateClothes();
    // The ragdoll's renderers take their meshes while it is put away, so it need not be woken for it.
    if (withRagdoll && CurrentHelperRagdoll()) UpdateClothes(CurrentHelperRagdoll());
}

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(const GameItem& item) const {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<Ref<GameItem>> conflicts;
    // Starts at the second slot, since replacing what is in the first is an ordinary swap. For an
    // item over Body and Arms, a worn piece whose first slot is Arms is a conflict, while one
    // whose first slot is Body is not. A worn piece that meets the item in two of the later slots
    // is listed twice.
    for (std::size_t i = 1; i < skin->OccupiedSlots.size(); ++i) {
        const Ref<GameItemSkin> other = ItemInSkinSlot(skin->OccupiedSlots[i]).As<GameItemSkin>();
        if (other && other->PrimarySlot() != skin->PrimarySlot()) conflicts.push_back(other);
    }
    return conflicts;
}

int StuffManager::IDInSkinSlot(SkinSlot slot) const { return Current().Skin.at(Loadout::KeyFromSkinSlot(slot)); }

Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) const { return Item(IDInSkinSlot(slot)); }

void StuffManager::EquipAbility(GameItemAbility& abilityItem, int slotIndex) {
    PlayerAbilityManager::AddAbility(abilityItem, slotIndex);
    // Each related skin is put on with all that `EquipSkin` entails, so it may push out other
    // skins and, with them, their abilities.
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) EquipSkin(skin, false);
}

void StuffManager::UnequipAbility(GameItemAbility& abilityItem, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(abilityItem);
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : abilityItem.RelatedSkins) {
        // The ability manager is asked about each skin before it goes. The first `false` keeps the
        // skin from unequipping its abilities in turn, which would lead back here.
        if (PlayerAbilityManager::SkinCanBeRemoved(*skin, abilityItem)) UnequipSkin(skin, false, false);
    }
}

void StuffManager::UpdateClothes(Ref<StuffHelper> customHelper, const Loadout* customLoadout) {
    const Ref<StuffHelper> helper = customHelper ? customHelper : CurrentHelper();
    const Loadout& loadout = customLoadout ? *customLoadout : Current();
    if (!helper) return;
    const SlotRenderer& renderers = helper->SlotRenderers;
    // Worn clothes come first and the defaults then fill what is left. An item over several slots
    // is shown once per key, which is harmless as each pass sets the same state. Accessories share
    // this map and are skipped by the cast.
    for (const auto& [key, id] : loadout.Skin) {
        if (id == GameItem::kNoItem) continue;
        if (const Ref<GameItemClothes> clothes = Item(id).As<GameItemClothes>()) Show(*clothes, renderers, false);
    }
    for (const Ref<GameItemClothes>& clothes : helper->DefaultClotheses) {
        // A default is shown only if all its slots are free. That keeps a default for the Arms
        // from switching their renderer back on under a worn piece that covers Body and Arms.
        if (AllEmpty(*clothes, loadout)) Show(*clothes, renderers, clothes->HideByDefault);
    }
}

void StuffManager::UpdateAllAccesories(Ref<StuffHelper> customHelper, const Loadout* customLoadout) {
    const Ref<StuffHelper> helper = customHelper ? customHelper : CurrentHelper();
    const Loadout& loadout = customLoadout ? *customLoadout : Current();
    if (!helper) return;
    for (const SkinSlot slot : kAttachmentOrder) {
        const Ref<Object> placeholder = helper->GetPlaceholder(slot);
        if (!placeholder) continue;
        // The point is cleared before the loadout is looked at, so a removed accessory disappears
        // even if nothing takes its place.
        for (const Ref<Object>& child : placeholder->Children()) child->Destroy();
        const Ref<GameItemAccessory> accessory =
            Item(loadout.Skin.at(Loadout::KeyFromSkinSlot(slot))).As<GameItemAccessory>();
        // An accessory over both bracelet slots stands under both keys, but its model is made only
        // at the first of its slots. Clothes that occupy this point fail the cast, so it stays
        // empty.
        if (!accessory || accessory->PrimarySlot() != slot) continue;
        if (!accessory->ModelPrefab) {
            Log::Error("Accesorry model doesn't exist.");
            continue;
        }
        Object& model = accessory->ModelPrefab.Instantiate(*placeholder);
        // Puts the model exactly on its placeholder, with no offset, rotation or scaling of its
        // own.
        model.SetLocalPose(kZero, kNoRotation);
        model.SetLocalScale(kOne);
    }
}

void StuffManager::CalculateBonusStats(UpgradeList& upgradeValues) {
    // The reset makes the method repeatable: without it every refresh would add the same bonuses
    // again. The ID list names each item once, so a skin over two slots with a bonus of 5 adds 5,
    // not 10. Attributes without a matching stat are ignored.
    upgradeValues.ResetBonusValues();
    for (const int id : Current().GetEquipedSkinIDs()) {
        const Ref<GameItemSkin> skin = Item(id).As<GameItemSkin>();
        if (!skin) continue;
        for (const StatAttribute& attribute : skin->StatAttributes) {
            if (StatsMas* stat = upgradeValues.GetStatMas(attribute.StatType))
                stat->bonusvalue += attribute.GetStatValue;
        }
    }
}

}  // namespace Game
