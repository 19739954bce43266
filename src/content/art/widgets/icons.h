#pragma once

#include "engine/ui/sprite.h"

/// Symbols of the Material Icons font; the comments give their names there.
namespace Content::Icons {

inline constexpr Engine::Ui::Icon Back{0xE5C4};      // arrow_back
inline constexpr Engine::Ui::Icon Career{0xEA3F};    // military_tech
inline constexpr Engine::Ui::Icon Cheat{0xE868};     // bug_report
inline constexpr Engine::Ui::Icon Check{0xE5CA};     // check
inline constexpr Engine::Ui::Icon Close{0xE5CD};     // close
inline constexpr Engine::Ui::Icon Credits{0xF233};   // groups
inline constexpr Engine::Ui::Icon Danger{0xE002};    // warning
inline constexpr Engine::Ui::Icon Day{0xE430};       // wb_sunny
inline constexpr Engine::Ui::Icon Exit{0xE8AC};      // power_settings_new
inline constexpr Engine::Ui::Icon Failure{0xEAC2};   // heart_broken
inline constexpr Engine::Ui::Icon Gem{0xEAD5};       // diamond
inline constexpr Engine::Ui::Icon Health{0xE87D};    // favorite
inline constexpr Engine::Ui::Icon Home{0xE88A};      // home
inline constexpr Engine::Ui::Icon Lock{0xE897};      // lock
inline constexpr Engine::Ui::Icon Money{0xEF63};     // payments
inline constexpr Engine::Ui::Icon Music{0xE405};     // music_note
inline constexpr Engine::Ui::Icon MusicOff{0xE440};  // music_off
inline constexpr Engine::Ui::Icon Next{0xE5CC};      // chevron_right
inline constexpr Engine::Ui::Icon Night{0xEA46};     // nights_stay
inline constexpr Engine::Ui::Icon Pause{0xE034};     // pause
inline constexpr Engine::Ui::Icon Person{0xE7FD};    // person
inline constexpr Engine::Ui::Icon Play{0xE037};      // play_arrow
inline constexpr Engine::Ui::Icon Restart{0xF053};   // restart_alt
inline constexpr Engine::Ui::Icon Settings{0xE8B8};  // settings
inline constexpr Engine::Ui::Icon Sound{0xE050};     // volume_up
inline constexpr Engine::Ui::Icon SoundOff{0xE04F};  // volume_off
inline constexpr Engine::Ui::Icon Speed{0xE9E4};     // speed
inline constexpr Engine::Ui::Icon Stamina{0xEA0B};   // bolt
inline constexpr Engine::Ui::Icon Star{0xE838};      // star
inline constexpr Engine::Ui::Icon Upgrade{0xE8E5};   // trending_up
inline constexpr Engine::Ui::Icon Trophy{0xEA23};    // emoji_events
inline constexpr Engine::Ui::Icon Tutorial{0xE80C};  // school
inline constexpr Engine::Ui::Icon View{0xE8F4};      // visibility
inline constexpr Engine::Ui::Icon World{0xE80B};     // public

}  // namespace Content::Icons
