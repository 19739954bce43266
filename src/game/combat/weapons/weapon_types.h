#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

enum class WeaponArchetype { Ranged, Grenade, Melee };
enum class WeaponTypes { None = -1, Melee, Pistol, Rifle, Heavy, Shotgun, SMG };
enum class WeaponSlotTypes { None = -1, Melee, Additional, Main, Heavy, Universal };

enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery,
};
BOOST_DESCRIBE_ENUM(AmmoTypes, None, mm9, Magnum357, NATO556mm, mm762, cal12, Rocket, HomingRocket, Grenade, Battery,
                    HVBattery)

}  // namespace Game
