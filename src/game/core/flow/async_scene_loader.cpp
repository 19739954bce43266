/*
 * Starts asynchronous loads with activation held back, and releases each from a per-frame step
 * that copies its progress to a slider. One component does this in a routine, after a wait and an
 * ad; the other starts the load in `OnEnable` and steps it in `OnFrame`. Mode names turn into
 * flags in `GlobalContants`, which `EnableEnvironment` reads when it is enabled.
 */
#include "game/core/flow/async_scene_loader.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "game/core/session/global_contants.h"
#include "game/services/ads_shower.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {
namespace {

/// Notes the game mode that `name` stands for, if any, and gives the scene to load.
std::string ChooseMode(std::string name) {
    // A mode name sets one flag and clears the other, so an earlier choice does not linger; other
    // names leave both alone.
    const bool isCareer = name == "Career";
    if (!isCareer && name != "OpenWorld") return name;
    GlobalContants->loadCareerMode = isCareer;
    GlobalContants->loadOpenWorldMode = !isCareer;
    tallyhubcall::LogGAEvent(isCareer ? "Career Mode Selected" : "OpenWorld Mode Selected");
    return "Environment";
}

std::shared_ptr<SceneRequest> BeginHeldLoad(std::string_view scene) {
    const std::shared_ptr<SceneRequest> request = Scenes::LoadAsync(scene);
    request->AllowActivation = false;
    return request;
}

/// Returns the progress.
float ShowAndRelease(SceneRequest& request, Ui::Slider& bar) {
    bar.SetValue(request.Progress);
    if (request.Progress >= SceneRequest::kBuilt) request.AllowActivation = true;
    return request.Progress;
}

}  // namespace

void AsyncSceneLoader::Load() {
    // `LoadScene` chooses again, but by then a mode's name has become "Environment", which passes
    // through unchanged, so the event is logged once.
    sceneName = ChooseMode(sceneName);
    LoadScene(sceneName);
}

void AsyncSceneLoader::LoadScene(std::string scene) {
    progress = 0;
    loading = true;
    if (m_Panel) m_Panel->SetActive(true);
    StartRoutine(Loading(ChooseMode(std::move(scene))));
}

Routine AsyncSceneLoader::Loading(std::string scene) {
    co_await Seconds{kWaitBeforeLoading};
    ADsShower::ShowInterstital(true);
    const std::shared_ptr<SceneRequest> request = BeginHeldLoad(scene);
    if (anim) anim->SetEnabled(false);
    // The step that releases the scene also ends this loop, one frame later.
    while (!request->AllowActivation) {
        progress = ShowAndRelease(*request, *m_Slider);
        co_await NextFrame{};
    }
    loading = false;
}

void LoadingGamePlay::OnEnable() { async = BeginHeldLoad(scene); }

void LoadingGamePlay::OnFrame() { progress = ShowAndRelease(*async, *ProgressBar); }

}  // namespace Game
