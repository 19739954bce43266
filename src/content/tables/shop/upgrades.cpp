/*
 * Turns two tables into shared assets: the stats with their values per level, and the stats with
 * their icons. The upgrade list gets every row of the stat table in its order. The icon list looks
 * each stat up in that same table for its name, so both lists call a stat by one name.
 */
#include "content/tables/shop/upgrades.h"

namespace Content {
namespace {

using enum StatsList;

// Values go from the lowest level up. A row with fewer than kLevels values compiles and ends in
// zeros, so a larger kLevels needs a new value in every row here.
constexpr std::array<float, StatsMas::kLevels> kGentleGain{1, 1.05f, 1.1f, 1.15f, 1.2f, 1.3f};
constexpr std::array<float, StatsMas::kLevels> kStrongGain{1, 1.15f, 1.3f, 1.5f, 1.75f, 2};
// Falls as the level rises, for stats where less is better: the last level halves the first.
constexpr std::array<float, StatsMas::kLevels> kSaving{1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr std::array<float, StatsMas::kLevels> kArmour{0, 0.08f, 0.16f, 0.24f, 0.32f, 0.4f};

// Health, healing and stamina have values of their own; the rows that share an array start at 1,
// or at 0 for armour. Flight endurance is a cost, so it falls, from 0.4 to 0.2.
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

/// Symbols of the Material Icons font.
constexpr std::pair<StatsList, Ui::Icon> kIcons[] = {
    {Health, Ui::Icon{0xE87D}},                     // favorite
    {HealthRegeneration, Ui::Icon{0xE3F3}},         // healing
    {Stamina, Ui::Icon{0xEA0B}},                    // bolt
    {StaminaRegeneration, Ui::Icon{0xE1A3}},        // battery_charging_full
    {DrivingMaxSpeed, Ui::Icon{0xE9E4}},            // speed
    {CarAcceleration, Ui::Icon{0xE531}},            // directions_car
    {MeleeWeaponDamage, Ui::Icon{0xEB43}},          // fitness_center
    {MeleeWeaponAttackSpeed, Ui::Icon{0xE425}},     // timer
    {ScatterBullets, Ui::Icon{0xE1B3}},             // gps_fixed
    {SpecialWeaponDamage, Ui::Icon{0xE3E7}},        // flash_on
    {SpecialWeaponStaminaCost, Ui::Icon{0xE932}},   // offline_bolt
    {SuperFlySpeedMult, Ui::Icon{0xE539}},          // flight
    {SuperFlySprintStaminaCost, Ui::Icon{0xE8E3}},  // trending_down
    {ExplosionDamageMult, Ui::Icon{0xE80E}},        // whatshot
    {ExplosionForceMult, Ui::Icon{0xE3A8}},         // flare
    {BulletsDefence, Ui::Icon{0xE32A}},             // security
    {EnergyDefence, Ui::Icon{0xE8E8}},              // verified_user
    {ExplosionsDefence, Ui::Icon{0xE32A}},          // security
};

}  // namespace

Ref<StatIconList> StatIcons() {
    return DataAsset::Shared<StatIconList>("StatIcons", [](StatIconList& list) {
        for (const auto& [stat, icon] : kIcons) {
            const auto entry = std::ranges::find(kStats, stat, &StatsMas::stat);
            list.Add({icon, stat, entry->name});
        }
    });
}

Ref<UpgradeList> Upgrades() {
    return DataAsset::Shared<UpgradeList>("UpgradeList", [](UpgradeList& list) {
        for (const StatsMas& stat : kStats) list.Add(stat);
    });
}

}  // namespace Content
