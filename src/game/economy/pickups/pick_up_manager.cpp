/*
 * Sorts the pickup templates by kind on creation, places pooled copies on request and keeps two
 * records of them: the dropped list, oldest first, and the set of those taken or retired. The
 * Generate methods all go through PlacePickupPrefab, so each of their pickups is registered and
 * the limit applied. A taking comes back through OnTakedPickup, and PickUp::ReturnPickup calls
 * ForgetDropped, so the list lets go of whatever is put away.
 */
#include "game/economy/pickups/pick_up_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/scene/scenes.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

Ref<PickUpManager> PickUpManager::Instance() {
    if (const Ref<PickUpManager> known = InstanceIfAny()) return known;
    return Scenes::Current().Add("PickUpManager").Add<PickUpManager>();
}

void PickUpManager::OnCreate() {
    ReplaceInstance();
    BuildTemplateMaps();
}

void PickUpManager::BuildTemplateMaps() {
    // A bullets or health template goes into that one list; the rest are tested for each remaining
    // kind in turn. A template of a kind not named here, such as a quest item, gets no list.
    for (const Template& prefab : Pickups) {
        if (prefab.Get<BulletsPickup>()) {
            bullets.push_back(prefab);
        } else if (prefab.Get<HealthPickup>()) {
            health.push_back(prefab);
        } else {
            if (prefab.Get<MoneyPickup>()) money.push_back(prefab);
            if (prefab.Get<EnergyPickup>()) energy.push_back(prefab);
            if (prefab.Get<WeaponPickup>()) weapon.push_back(prefab);
        }
    }
}

Ref<PickUp> PickUpManager::GenerateMoneyOnPoint(Vec3 point) {
    if (money.empty()) throw std::runtime_error("Pickup Money not assigned!");
    return PlacePickupPrefab(money.front(), point);
}

Ref<PickUp> PickUpManager::GenerateBulletsOnPoint(Vec3 point, AmmoTypes type) {
    for (const Template& prefab : bullets) {
        if (prefab.Get<BulletsPickup>()->BulletType == type) return PlacePickupPrefab(prefab, point);
    }
    throw std::runtime_error(
        fmt::format("Pickup bullets for weapon {} not assigned!", boost::describe::enum_to_string(type, "")));
}

Ref<PickUp> PickUpManager::GenerateEnergyOnPoint(Vec3 point) {
    if (energy.empty()) throw std::runtime_error("Energy prefab not assigned!");
    // The last energy template is used, whereas money takes the first.
    return PlacePickupPrefab(energy.back(), point);
}

Ref<PickUp> PickUpManager::GenerateHealthPackOnPoint(Vec3 point, HealthPackType type) {
    // The range gives 0, 1 or 2, which are Small, Medium and Large, since the enum starts at -1
    // with Random. The loop below then looks for an exact match.
    if (type == HealthPackType::Random) type = static_cast<HealthPackType>(Dice().Range(0, 3));
    for (const Template& prefab : health) {
        if (prefab.Get<HealthPickup>()->HealthPackType == type) return PlacePickupPrefab(prefab, point);
    }
    throw std::runtime_error(fmt::format("Pickup for Helathpack type of {} not assigned!", static_cast<int>(type)));
}

Ref<PickUp> PickUpManager::PlacePickupPrefab(Template prefab, Vec3 point) {
    const Ref<PickUp> pickup = PoolManager::Instance()->GetFromPool<PickUp>(prefab, point, kNoRotation);
    RegisterPickup(*pickup);
    return pickup;
}

void PickUpManager::RegisterPickup(PickUp& pickup) {
    // Room is made before the new pickup joins, so it can't be the one pushed out. A pooled object
    // may come back after an earlier taking, so its old mark in the taken set has to go.
    ControllPickupsCount();
    dropedPickup.emplace_back(&pickup);
    takedPickup.erase(Ref(&pickup));
}

void PickUpManager::ControllPickupsCount() {
    // The dead ones first, so that they do not count.
    std::erase_if(dropedPickup, [](const Ref<PickUp>& pickup) { return !pickup || !pickup->Host().IsActive(); });
    // With 20 active pickups one is retired, leaving 19, and the new one makes 20 again. A call
    // retires one at most.
    if (static_cast<int>(dropedPickup.size()) < MaxPlacedPickups) return;
    // A copy of the reference, because pop_front destroys the list's own. ReturnPickup calls
    // ForgetDropped in turn, which by then finds nothing to erase.
    const Ref<PickUp> oldest = dropedPickup.front();
    dropedPickup.pop_front();
    takedPickup.insert(oldest);
    oldest->ReturnPickup();
}

void PickUpManager::OnTakedPickup(PickUp& pickup) {
    PickupSound(pickup);
    takedPickup.insert(Ref(&pickup));
    ForgetDropped(pickup);
}

void PickUpManager::ForgetDropped(const PickUp& pickup) { std::erase(dropedPickup, Ref(const_cast<PickUp*>(&pickup))); }

void PickUpManager::PickupSound(const PickUp& pickup) {
    const AudioClip* clip = nullptr;
    if (dynamic_cast<const MoneyPickup*>(&pickup))
        clip = &MoneyPickupSound;
    else if (dynamic_cast<const BulletsPickup*>(&pickup))
        clip = &BulletsPickupSound;
    else if (dynamic_cast<const HealthPickup*>(&pickup))
        clip = &HealthPackPickupSound;
    else if (dynamic_cast<const QuestPickUp*>(&pickup))
        clip = &QuestItemPickupSound;
    // Kinds outside the chain end here without a sound; weapon and collection pickups play theirs
    // in their own TakePickUp.
    if (!clip) return;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(pickup.Position(), *clip, 1);
}

}  // namespace Game
