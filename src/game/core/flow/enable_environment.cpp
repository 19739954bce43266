/*
 * Turns the flags and the day or night choice held in `GlobalContants` into an additional scene
 * and a sky material, then rotates whichever sky is current.
 */
#include "game/core/flow/enable_environment.h"

#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "game/core/session/global_contants.h"

namespace Game {
namespace {

// The order matters: the tutorial flag wins over a game mode, and choosing a mode in
// `AsyncSceneLoader` does not clear it.
std::optional<std::string_view> ChosenModeScene() {
    if (GlobalContants->loadTutorial) return "Tutorial";
    if (GlobalContants->loadCareerMode) return "Career";
    if (GlobalContants->loadOpenWorldMode) return "OpenWorld";
    return {};
}

}  // namespace

void EnableEnvironment::OnEnable() {
    environment->SetActive(true);
    if (const auto scene = ChosenModeScene()) Scenes::LoadAsync(*scene, LoadMode::Additive);
    // A mode other than these two leaves the sky as it was.
    if (GlobalContants->mode == "night") Lighting::Current().Sky = NightSky;
    if (GlobalContants->mode == "day") Lighting::Current().Sky = daySky;
}

void EnableEnvironment::OnFrame() {
    if (const MaterialPtr& sky = Lighting::Current().Sky) sky->SetFloat("_Rotation", Time::Now() * speed);
}

}  // namespace Game
