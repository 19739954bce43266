/*
 * Builds the shared upgrade list from one constant table, which has a row for each stat with its
 * name, its key and its values per level. Rows that grow alike share an array.
 */
#include "content/tables/upgrades.h"

namespace Content {
namespace {

using enum StatsList;

// The first value is 1 and the last 1.3, so the top level stands 30 percent above the first.
constexpr std::array<float, StatsMas::kLevels> kGentleGain{1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f};
constexpr std::array<float, StatsMas::kLevels> kStrongGain{1, 1.15f, 1.3f, 1.5f, 1.75f, 2};
constexpr std::array<float, StatsMas::kLevels> kSaving{1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// Starts at 0 where the other shared rows start at 1, so the first level carries no armour.
constexpr std::array<float, StatsMas::kLevels> kArmour{0, 0.08f, 0.16f, 0.24f, 0.32f, 0.4f};

const StatsMas kStats[] = {
    {"Health", Health, {400, 500, 600, 720, 850, 1000}},
    {"Healing", HealthRegeneration, {2, 3, 4, 5, 6.5f, 8}},
    {"Stamina", Stamina, {100, 120, 140, 160, 180, 200}},
    {"Recovery", StaminaRegeneration, kStrongGain},
    {"Top speed", DrivingMaxSpeed, kGentleGain},
    {"Acceleration", CarAcceleration, kGentleGain},
    {"Melee damage", MeleeWeaponDamage, kStrongGain},
    {"Melee speed", MeleeWeaponAttackSpeed, kGentleGain},
    {"Accuracy", ScatterBullets, kSaving},
    {"Energy damage", SpecialWeaponDamage, kStrongGain},
    {"Energy saving", SpecialWeaponStaminaCost, kSaving},
    {"Flight speed", SuperFlySpeedMult, kStrongGain},
    {"Flight endurance", SuperFlySprintStaminaCost, {0.4f, 0.36f, 0.32f, 0.28f, 0.24f, 0.2f}},
    {"Blast damage", ExplosionDamageMult, kStrongGain},
    {"Blast force", ExplosionForceMult, kStrongGain},
    {"Bullet armour", BulletsDefence, kArmour},
    {"Energy armour", EnergyDefence, kArmour},
    {"Blast armour", ExplosionsDefence, kArmour},
    {"Special I", SpecialStat1, kStrongGain},
    {"Special II", SpecialStat2, kStrongGain},
    {"Special III", SpecialStat3, kStrongGain},
};

}  // namespace

Ref<UpgradeList> Upgrades() {
    return DataAsset::Shared<UpgradeList>("UpgradeList", [](UpgradeList& list) {
        // Rows go in as they stand in kStats, so moving one there moves it in the list.
        for (const StatsMas& stat : kStats) list.Add(stat);
    });
}

}  // namespace Content
