/*
 * Creates the object pool, the sector grid and the game manager, each on an object of its own, and
 * gives the game manager a route line made on the same object as itself.
 */
#include "content/scenes/environment/areas.h"
#include "content/screens/hud/mini_map.h"
#include "engine/render/effects/line_renderer.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/game_manager.h"
#include "game/core/world/sector_manager.h"

namespace Content::Environment {
namespace {

/// Others ask for the grid while they are created.
constexpr int kBeforeItsUsers = -100;

}  // namespace

void AddManagers(Scene& scene) {
    scene.Add("PoolManager").Add<PoolManager>();
    scene.Add("SectorManager").Add<SectorManager>().SetCreationOrder(kBeforeItsUsers);
    Object& root = scene.Add("GameManager");
    GameManager& game = root.Add<GameManager>();
    game.line = AddRouteLine(root);
}

}  // namespace Content::Environment
