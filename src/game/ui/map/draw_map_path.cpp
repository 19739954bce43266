#include "game/ui/map/draw_map_path.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/effects/line_renderer.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/session/game_manager.h"

namespace Game {

void DrawMapPath::OnCreate() {
    RegisterInstance();
    isTaxi = false;
}

void DrawMapPath::OnStart() {
    if (!Target) {
        const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
        if (players && players->Player) Target = players->Player->Host();
    }
    if (const Ref<GameManager> game = GameManager::InstanceIfAny()) line = game->line;
    agent = Get<NavAgent>();
    if (agent) agent->Areas = RoadArea;
    if (line) line->StartWidth = line->EndWidth = LineWidth;
}

// A new waypoint shows its route at once, and a cleared one takes its line away.
void DrawMapPath::OnEnable() {
    counter = waitTime;
    lastCorners.clear();
}

void DrawMapPath::OnDisable() {
    lastCorners.clear();
    Show(lastCorners);
}

void DrawMapPath::OnFrame() {
    ++counter;
    if (!Target || counter <= waitTime) return;
    counter = 0;
    DrawFrom(Host());
}

void DrawMapPath::SetDestinationAtFirst(const Object& from) {
    if (Target) DrawFrom(from);
}

void DrawMapPath::DrawFrom(const Object& start) {
    // Off the streets the line keeps the last route it had; on them it shows what the plan found, nothing too.
    if (!Navigation::SamplePosition(start.Position(), SampleDistance, RoadArea)) return Show(lastCorners);
    const Vec3 end = Target->Position();
    const NavPath path =
        agent && &start == &Host() ? agent->CalculatePath(end) : Navigation::FindPath(start.Position(), end, RoadArea);
    if (!path.Corners.empty()) lastCorners = path.Corners;
    Show(path.Corners);
}

void DrawMapPath::Show(const std::vector<Vec3>& corners) {
    if (line) line->Points = corners;
}

}  // namespace Game
