#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// Identifies a weapon for kill combos and the shop. The names are keys in the profile.
enum class WeaponNameList {
    SuperKick = -11,
    Ability,
    Any = -2,
    None,
    Fists,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
    PlasmaBlades,
};
BOOST_DESCRIBE_ENUM(WeaponNameList, SuperKick, Ability, Any, None, Fists, Baton, Bat, SmallKnife, Crowbar, GolfClub,
                    Knife, Axe, Glock, Magnum, DesertEagle, Ak74, M4A1, PKM, Shotgun, ShortShotgun, SPAS, Uzi, Launcher,
                    Blaster, Lasergun, Railgun, FLASH, RPG, Minigun, PlasmaBlades)

}  // namespace Game
