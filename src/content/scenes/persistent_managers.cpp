/*
 * Adds the player info, the main-thread executer and the menu audio, with the first two on objects
 * of their own, so that one can go without the other.
 */
#include "content/scenes/persistent_managers.h"

#include "content/scenes/audio/scene_audio.h"
#include "game/core/main_thread_executer.h"
#include "game/core/profile/player_info_manager.h"

namespace Content {

void AddPersistentManagers(Scene& scene) {
    scene.Add("PlayerInfoManager").Add<PlayerInfoManager>();
    scene.Add("MainThreadExecuter").Add<MainThreadExecuter>();
    AddMenuAudio(scene);
}

}  // namespace Content
