/*
 * Carries out the taking of a pickup. A trigger entry passes the taken flag and the collider
 * check, then calls the virtual TakePickUp, where each kind applies its effect, logs a line and
 * ends in the base version, which tells PickUpManager and puts the object away. The effects
 * therefore run while the object is still in place. A pickup whose sector is no longer active
 * leaves through ReturnPickup alone, without an effect.
 */
#include "game/economy/pickups/pick_up.h"

#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/serial/enum_names.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

void LogLine(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) log->RegisterNewMessage(type, text);
}

Player& Hero() { return *PlayerManager::Instance()->Player; }

}  // namespace

bool PickUp::CanBeTakenBy(const Collider& other) {
    // Only the hero carries a sensor for vehicles; the passers-by have none.
    if (const Ref<Player> player = other.Host().GetInParents<Player>(); player && player->CharacterSensor) return true;
    const Ref<VehicleStatus> vehicle = other.Host().GetInParents<VehicleStatus>();
    return vehicle && vehicle->Faction == Faction::Player;
}

void PickUp::OnTriggerEnter(Collider& other) {
    if (taken || !CanBeTakenBy(other)) return;
    TakePickUp();
}

void PickUp::TakePickUp() {
    // Set here and not in OnTriggerEnter, so that an override which returns before reaching the
    // base, as HealthPickup does, leaves the pickup open to a later try.
    taken = true;
    PickUpManager::Instance()->OnTakedPickup(*this);
    ReturnPickup();
}

void QuestPickUp::TakePickUp() {
    LogLine(MessageType::QuestItem, EnumName(type));
    // The event needs RelatedTask, which DeInit clears, so it goes out before the base puts the
    // pickup away.
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny())
        hub->Event->PickedQwestItemEvent(Position(), type, RelatedTask);
    PickUp::TakePickUp();
}

void PickUp::ReturnPickup() {
    // Covers the ways out that skip OnTakedPickup, such as a quiet sector; after a taking the
    // entry is already gone and this finds nothing. InstanceIfAny avoids creating a manager just
    // to forget a pickup.
    if (const Ref<PickUpManager> manager = PickUpManager::InstanceIfAny()) manager->ForgetDropped(*this);
    if (!PoolManager::Instance()->ReturnToPool(Host())) Host().Destroy();
}

void PickUp::OnFrame() {
    if (RotateCenter) RotateCenter->Rotate(Yaw(kTurnPerFrame));
}

void PickUp::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

// This way out does not add the pickup to the manager's taken set, so going quiet does not count
// as being taken.
void PickUp::CheckSector() {
    const Ref<SectorManager> sectors = SectorManager::InstanceIfAny();
    if (sectors && !sectors->IsInActiveSector(Position())) ReturnPickup();
}

void MoneyPickup::TakePickUp() {
    // The upper end of the range is left out, hence the + 1: the amounts run from 80 to 120.
    const int amount = Dice().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, true);
    LogLine(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    LogLine(MessageType::Bullets, boost::describe::enum_to_string(BulletType, ""));
    PickUp::TakePickUp();
}

// Random asks the manager to choose a size and is not a size itself, so it has no share and gives
// 0.
float HealthPickup::HealthShare(Game::HealthPackType type) {
    switch (type) {
        case Game::HealthPackType::Small: return 0.2f;
        case Game::HealthPackType::Medium: return 0.4f;
        case Game::HealthPackType::Large: return 0.8f;
        case Game::HealthPackType::Random: break;
    }
    return 0;
}

void HealthPickup::TakePickUp() {
    Player& hero = Hero();
    const CharacterStat& health = hero.HealthStat();
    if (health.Current >= health.Max) return;
    const float share = HealthShare(HealthPackType);
    // Whole points, with the fraction dropped: a small pack and a maximum of 128 make 25.6, so 25.
    // The log line gives the share in per cent instead, here 20.
    hero.AddHealth(std::trunc(share * health.Max));
    LogLine(MessageType::HealthPack, std::to_string(static_cast<int>(share * 100)));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Hero().stats.stamina.SetAmount(enegryCountInPickUp);
    LogLine(MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    // Resolved first, so that an unknown id throws before anything is given and while the pickup
    // still lies there.
    WeaponItem = ItemsManager::Instance()->GetItem(GameItemWeaponId).As<GameItemWeapon>();
    if (!WeaponItem) throw std::runtime_error(fmt::format("No weapon item {} for a pickup", GameItemWeaponId));
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (shop->BoughtAlredy(*WeaponItem)) {
        const Ref<RangedWeapon> gun = WeaponItem->Weapon ? WeaponItem->Weapon.Get<RangedWeapon>() : nullptr;
        if (gun && gun->AmmoType != AmmoTypes::None) AmmoManager::Instance()->AddAmmo(gun->AmmoType);
    } else {
        shop->Give(*WeaponItem, false);
    }
    // Both branches lead here, so a weapon he already owns is put on as well; a new one has to be
    // given first.
    shop->Equip(WeaponItem, true);
    LogLine(MessageType::Item, WeaponItem->ShopVariables.Name);
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(Position(), PickUpManager::Instance()->WeaponItemPickupSound, 1);
    if (const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::InstanceIfAny())
        collections->ElementWasTaken(Host());
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    if (const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::InstanceIfAny())
        collections->ElementWasTaken(Host());
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, kReward, true);
    LogLine(MessageType::Money, std::to_string(kReward));
    const Ref<PointSoundManager> sounds = PointSoundManager::Instance();
    // The clip only decides whether there is a sound at all; the one requested goes by name and
    // plays at the hero, not at the pickup.
    if (collectionPickupSound && sounds) sounds->PlaySoundAtPoint(Hero().Position(), "GetCollectionItem");
    PickUp::TakePickUp();
}

}  // namespace Game
