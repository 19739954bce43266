/*
 * Registers the Environment scene as a build in slices: the city comes first and hands over
 * control after each of its slices, then everything else goes up in one stretch with no pause
 * between the steps. Order matters there, since later steps such as AddProgress and AddCombos look
 * up the hero and the screen in the scene.
 */
#include "content/city/city.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/scenes/environment/areas.h"
#include "engine/scene/scenes.h"

namespace Content::Environment {
namespace {

Slices Build(Scene& scene) {
    for (Slices city = BuildCity(scene); city.Advance();) co_yield city.Done();
    AddManagers(scene);
    AddCombatEffects(scene);
    AddHero(scene);
    AddCamera(scene);
    AddDayAndNight(scene);
    AddCityAudio(scene);
    AddClouds(scene);
    AddWater(scene);
    AddMechanisms(scene);
    AddInterface(scene);
    AddControls(scene);
    AddProgress(scene);
    AddCombos(scene);
    AddWeaponChoice(scene);
    AddRides(scene);
    AddBoarding(scene);
    AddMetro(scene);
    AddGameStart(scene);
    AddSpawnPoints(scene);
    AddTraffic(scene);
    AddGarage(scene);
    AddShop(scene);
    AddQuests(scene);
    AddTrainings(scene);
    AddAdverts(scene);
    AddStash(scene);
}

const Registration kScene([] { Scenes::DefineSliced("Environment", Build); });

}  // namespace
}  // namespace Content::Environment
