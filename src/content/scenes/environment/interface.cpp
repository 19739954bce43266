#include "content/scenes/environment/areas.h"
#include "content/screens/game_screen.h"
#include "game/core/audio/local_sound_manager.h"

namespace Content::Environment {

void AddInterface(Scene& scene) { AddGameScreen(scene.Add("UI"), *scene.Get<LocalSoundManager>()); }

}  // namespace Content::Environment
