#pragma once

#include "engine/ui/sprite.h"

/// The symbols on the controls; the comments give their names in the icon font.
namespace Content::ControlIcons {

inline constexpr Engine::Ui::Icon Attack{0xEA2C};      // sports_mma
inline constexpr Engine::Ui::Icon Balloon{0xE2BD};     // cloud
inline constexpr Engine::Ui::Icon Bicycle{0xE52F};     // directions_bike
inline constexpr Engine::Ui::Icon Bite{0xE91D};        // pets
inline constexpr Engine::Ui::Icon Boat{0xE532};        // directions_boat
inline constexpr Engine::Ui::Icon Boost{0xEFD8};       // air
inline constexpr Engine::Ui::Icon Bubble{0xE6DD};      // bubble_chart
inline constexpr Engine::Ui::Icon Car{0xE531};         // directions_car
inline constexpr Engine::Ui::Icon Climb{0xEACF};       // keyboard_double_arrow_up
inline constexpr Engine::Ui::Icon Copter{0xE539};      // flight
inline constexpr Engine::Ui::Icon Descend{0xEAD0};     // keyboard_double_arrow_down
inline constexpr Engine::Ui::Icon Flame{0xEF55};       // local_fire_department
inline constexpr Engine::Ui::Icon GetOut{0xE9BA};      // logout
inline constexpr Engine::Ui::Icon Gun{0xE1B3};         // gps_fixed
inline constexpr Engine::Ui::Icon Kick{0xEAE9};        // sports_martial_arts
inline constexpr Engine::Ui::Icon Land{0xE904};        // flight_land
inline constexpr Engine::Ui::Icon Laser{0xE3E4};       // flare
inline constexpr Engine::Ui::Icon Look{0xE9EC};        // swipe
inline constexpr Engine::Ui::Icon Mech{0xF06C};        // smart_toy
inline constexpr Engine::Ui::Icon Motorbike{0xE9F9};   // two_wheeler
inline constexpr Engine::Ui::Icon Move{0xE89F};        // open_with
inline constexpr Engine::Ui::Icon Ride{0xE511};        // skateboarding
inline constexpr Engine::Ui::Icon Rocket{0xEB9B};      // rocket_launch
inline constexpr Engine::Ui::Icon Rope{0xF1CD};        // anchor
inline constexpr Engine::Ui::Icon Slap{0xE766};        // waving_hand
inline constexpr Engine::Ui::Icon SpinLeft{0xE419};    // rotate_left
inline constexpr Engine::Ui::Icon SpinRight{0xE41A};   // rotate_right
inline constexpr Engine::Ui::Icon Sprint{0xE566};      // directions_run
inline constexpr Engine::Ui::Icon SteerLeft{0xE5CB};   // chevron_left
inline constexpr Engine::Ui::Icon SteerRight{0xE5CC};  // chevron_right
inline constexpr Engine::Ui::Icon TakeOff{0xE905};     // flight_takeoff
inline constexpr Engine::Ui::Icon Transform{0xE863};   // autorenew
inline constexpr Engine::Ui::Icon Tank{0xEA3F};        // military_tech
inline constexpr Engine::Ui::Icon Web{0xE9F4};         // hub

}  // namespace Content::ControlIcons
