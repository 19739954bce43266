#include "content/content.h"
#include "content/scenes/tutorial_scene.h"
#include "content/templates/pickups/air_drops.h"
#include "engine/scene/scenes.h"
#include "game/missions/career/career_level.h"

// The city loads one of these on top of itself: each holds only what its game mode adds.

namespace Content {
namespace {

void BuildTutorial(Scene& scene) { AddTutorial(scene); }

void BuildCareer(Scene& scene) {
    // Its quest comes with the city's event hub, which reads it by the level before this scene loads.
    scene.Add("Career").Add<CareerLevel>();
}

void BuildOpenWorld(Scene& scene) {
    // Its quests come with the city's event hub, which reads them by the mode before this scene loads.
    scene.Add("OpenWorld");
    AddAirDrops(scene);
}

const Registration kModeScenes([] {
    Scenes::Define("Tutorial", BuildTutorial);
    Scenes::Define("Career", BuildCareer);
    Scenes::Define("OpenWorld", BuildOpenWorld);
});

}  // namespace
}  // namespace Content
