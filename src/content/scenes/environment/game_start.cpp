#include "content/art/sky/skies.h"
#include "content/scenes/environment/areas.h"
#include "game/core/flow/enable_environment.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/session/global_contants.h"

namespace Content::Environment {

void AddGameStart(Scene& scene) {
    scene.Add("QualityManager").Add<QualityManager>();

    Object& object = scene.Add("EnableEnvironment");
    EnableEnvironment& start = object.Add<EnableEnvironment>();
    const Ref<Object> city = scene.Find("City");
    start.environment = city ? city : object;
    start.speed = 0.3f;
    // The scene was built with the chosen sky already, and the day cycle tints that very one.
    const bool night = GlobalContants->mode == "night";
    const MaterialPtr sky = scene.Get<SceneLighting>()->Settings.Sky;
    start.daySky = night ? MakeSky(false) : sky;
    start.NightSky = night ? sky : MakeSky(true);
}

}  // namespace Content::Environment
