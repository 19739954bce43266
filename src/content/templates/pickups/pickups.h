#pragma once

#include "content/content.h"

namespace Game {
enum class AmmoTypes;
enum class HealthPackType;
}  // namespace Game

namespace Content {

Template MoneyPickupTemplate();
Template EnergyPickupTemplate();
Template HealthPickupTemplate(Game::HealthPackType size);
Template BulletsPickupTemplate(Game::AmmoTypes type);
/// One of the guns that lie about the city, by its item.
Template WeaponPickupTemplate(int weaponItemId);

/// The factory of pickups, with every template and the sounds of taking them.
void AddPickUpManager(Scene& scene);
/// Guns, their rounds and first-aid kits that come back a while after they were taken.
void AddPickupSpawnPoints(Object& root);

}  // namespace Content
