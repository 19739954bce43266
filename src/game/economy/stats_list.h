/*
 * Lists the stats once as an enum and once as a description from which their names can be read at
 * run time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The hero's stats. The names are keys in the profile.
enum class StatsList {
    // Being -1, it leaves 0 for the first real stat.
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
};
// Must repeat the enumerators above. One left out here would get the fallback name "none" as its
// profile key, and renaming one detaches it from its saved level.
BOOST_DESCRIBE_ENUM(StatsList, none, Health, HealthRegeneration, Stamina, StaminaRegeneration, DrivingMaxSpeed,
                    CarAcceleration, MeleeWeaponDamage, MeleeWeaponAttackSpeed, ScatterBullets, SpecialWeaponDamage,
                    SpecialWeaponStaminaCost, SuperFlySpeedMult, SuperFlySprintStaminaCost, ExplosionDamageMult,
                    ExplosionForceMult, BulletsDefence, EnergyDefence, ExplosionsDefence, SpecialStat1, SpecialStat2,
                    SpecialStat3)

}  // namespace Game
