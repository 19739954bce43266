/*
 * Sets the menu's sun, stars, clouds and light maps to match one choice of day or night, made once
 * at the start.
 */
#include "game/ui/menus/main_menu_switcher.h"

#include "engine/render/lighting.h"
#include "game/core/environment/light_maps_manager.h"
#include "game/core/session/global_contants.h"

namespace Game {

void MainMenuSwitcher::OnStart() {
    const std::string& chosen = GlobalContants->mode;
    // Only "night" gives night; any other mode that is not empty gives day.
    if (!chosen.empty()) return Show(chosen == "night" ? kNight : kDay);
    Show(Dice().Range(0, static_cast<int>(Get<LightMapsManager>()->Infos.size())));
}

void MainMenuSwitcher::Show(int lightMapSet) {
    if (lightMapSet != kDay && lightMapSet != kNight) return;
    const bool isDay = lightMapSet == kDay;
    Sun->Host().SetActive(isDay);
    Stars->SetActive(!isDay);
    Clouds->SetActive(isDay);
    Get<LightMapsManager>()->Switch(lightMapSet);
}

}  // namespace Game
