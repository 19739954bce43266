#include "content/art/sky/skies.h"
#include "content/city/city.h"
#include "content/scenes/environment/areas.h"
#include "game/core/environment/light_maps_manager.h"
#include "game/core/environment/material_modifier.h"
#include "game/core/session/global_contants.h"

namespace Content::Environment {
namespace {

/// The menu's choice then lasts for more than eight minutes.
constexpr float kSecondsInDay = 24 * 60;

void AddCycle(Object& clock, Light& sun, bool night) {
    DayNightManager& cycle = clock.Add<DayNightManager>();
    cycle.secondsInDay = kSecondsInDay;
    cycle.m_Daystatus = night ? DayNightManager::DayStatus::Night : DayNightManager::DayStatus::Day;
    cycle.DirLight = sun;
    cycle.RefPoint = clock;
    cycle.DayLightColor = kSunlight;
    cycle.NightLightColor = kMoonlight;
}

void AddNightGlow(Object& clock, bool night) {
    MaterialModifier& modifier = clock.Add<MaterialModifier>();
    modifier.dayColor = kDaySkyTint;
    modifier.nightColor = kNightSkyTint;
    modifier.tempSkyColor = night ? kNightSkyTint : kDaySkyTint;
    modifier.tempEmissionColor = night ? Colors::White : Colors::Black;
}

}  // namespace

void AddDayAndNight(Scene& scene) {
    // The cycle itself knows nothing of the menu's choice: for a night, the scene is built half a turn on.
    const bool night = GlobalContants->mode == "night";
    scene.Add("Lighting").Add<SceneLighting>().Settings.Sky = MakeSky(night);

    Object& clock = scene.Add("Day And Night");
    AddCycle(clock, AddSun(scene, night), night);
    AddNightGlow(clock, night);
    for (const MaterialPtr& material : CityNightMaterials()) {
        GlowAtNight(scene, material, material->GetTexture(Property::kEmissionMap));
    }
    // A night begins before the lamps' hour, so for one both sets are the night map.
    clock.Add<LightMapsManager>().Infos = {LightMapInfo({CityLightMap(night)}), LightMapInfo({CityLightMap(true)})};
}

void GlowAtNight(Scene& scene, MaterialPtr material, TexturePtr emissionMap) {
    MaterialModifier& modifier = *scene.Get<MaterialModifier>();
    modifier.Mats.push_back({.mat = material, .tex = emissionMap, .tempColor = modifier.tempEmissionColor});
}

}  // namespace Content::Environment
