/*
 * Builds the game screen under a new root first, because the mini map and the target marks look up
 * their parent "Game" inside that root.
 */
#include "content/scenes/environment/areas.h"
#include "content/screens/game_screen.h"
#include "content/screens/hud/mini_map.h"
#include "content/screens/hud/target_marks.h"
#include "game/core/audio/local_sound_manager.h"

namespace Content::Environment {

void AddInterface(Scene& scene) {
    Object& root = scene.Add("UI");
    AddGameScreen(root, *scene.Get<LocalSoundManager>());
    AddMiniMap(scene, *root.FindDeep("Game"));
    AddTargetMarks(*root.FindDeep("Game"), root.FindDeep("Dialog"));
}

}  // namespace Content::Environment
