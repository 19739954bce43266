#pragma once

#include "engine/navigation/nav_geometry.h"
#include "game/core/singleton.h"

namespace Engine {
class LineRenderer;
class NavAgent;
}  // namespace Engine

namespace Game {

/// The route on the maps: a line along the streets from its own object, the waypoint, to the hero. It is planned
/// again every few frames; a plan that finds no way clears it, and while the waypoint lies off the streets it keeps
/// the last route it found.
class DrawMapPath : public Component, public Singleton<DrawMapPath, Lookup::Search> {
public:
    static constexpr float SampleDistance = 2;  ///< Metres from the streets at which the route still starts.

    Ref<Object> Target;  ///< Where the route ends; the hero when unset at the start.
    Ref<LineRenderer> line;
    Ref<NavAgent> agent;
    int waitTime = 2;  ///< Frames between plans.
    float LineWidth = 4;
    bool isTaxi = false;

    void ResetTarget() { isTaxi = true; }
    /// Plans from `from` to the target at once.
    void SetDestinationAtFirst(const Object& from);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void DrawFrom(const Object& start);
    void Show(const std::vector<Vec3>& corners);

    NavAreaMask RoadArea = NavArea::Terrain;
    std::vector<Vec3> lastCorners;
    int counter = 0;
};

}  // namespace Game
