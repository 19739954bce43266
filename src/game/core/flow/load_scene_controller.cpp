/*
 * Loads a scene named by an enumerator, either through the loading screen or directly after a
 * blocking pause.
 */
#include "game/core/flow/load_scene_controller.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/serial/enum_names.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/session/m_application.h"

namespace Game {

void LoadAfterLastSound(Constants::Scenes scene) {
    constexpr std::chrono::milliseconds kLastSound{500};
    Device::Sleep(kLastSound);
    Scenes::Load(EnumName(scene));
}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(EnumName(SceneToLoad));
    // Must be set before the load; the path through `Loader` has already returned and leaves the
    // application's state alone.
    if (MenuState != Constants::MenuState::None) MApplication->MenuState = MenuState;
    LoadAfterLastSound(SceneToLoad);
}

}  // namespace Game
