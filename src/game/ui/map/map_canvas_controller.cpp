/*
 * Finds the scene's one radar, turns its map or arrow with the player, and works out where a
 * marker belongs on it. Creation gathers the parts from the children and measures the usable
 * radius, which Locate needs for its positions. A missing part is logged, and the turning code
 * then skips it.
 */
#include "game/ui/map/map_canvas_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"

namespace Game {

Ui::Rectangle& RadarPart::Frame() const {
    if (!rectTransform) rectTransform = Host().Get<Ui::Rectangle>();
    return *rectTransform;
}

Ref<MapCanvasController> MapCanvasController::Instance() { return Find(true); }

Ref<MapCanvasController> MapCanvasController::InstanceIfAny() { return Find(false); }

Ref<MapCanvasController> MapCanvasController::Find(bool report) {
    if (instance) return instance;
    // The radar may sit in a panel that is hidden for now.
    const std::vector<Ref<MapCanvasController>> found = Scenes::FindAll<MapCanvasController>(Inactive::Include);
    // With none or several, `instance` stays empty, so the next call searches the whole scene
    // again.
    if (found.size() == 1) {
        instance = found.front();
    } else if (report && found.empty()) {
        Log::Error("There is no radar in the scene: its markers have nowhere to show");
    } else if (report) {
        Log::Error("There are {} radars in the scene, and none is used: there must be one", found.size());
    }
    return instance;
}

void MapCanvasController::OnCreate() {
    mapRect = Get<Ui::Rectangle>();
    innerMap = GetInChildren<InnerMap>(Inactive::Include);
    mapArrow = GetInChildren<MapArrow>(Inactive::Include);
    markerGroup = innerMap ? innerMap->GetInChildren<MarkerGroup>(Inactive::Include) : Ref<MarkerGroup>{};
    if (!playerTransform) Log::Error("You must specify the player transform");
    if (!innerMap) Log::Error("InnerMap component is missing from children");
    if (!mapArrow) Log::Error("MapArrow component is missing from children");
    if (!markerGroup) Log::Error("MerkerGroup component is missing. It must be a child of InnerMap");
    if (innerMap) {
        const Vec2 corner = innerMap->Frame().LocalRect().Min();
        // The smaller side gives the circle that fits inside: a corner at (-100, -80) makes the
        // radius 80.
        innerMapRadius = std::min(std::abs(corner.x), std::abs(corner.y));
    }
}

void MapCanvasController::OnAfterAnimation() {
    if (!playerTransform) return;
    const float heading = Heading(playerTransform->Forward());
    // Either the map turns under a fixed arrow, or the arrow turns the opposite way over a fixed
    // map.
    if (rotateMap) {
        if (innerMap) innerMap->Host().SetLocalEulerAngles({0, 0, heading});
        if (mapArrow) mapArrow->Host().SetLocalEulerAngles(kZero);
    } else if (mapArrow) {
        mapArrow->Host().SetLocalEulerAngles({0, 0, -heading});
    }
}

std::optional<RadarSpot> MapCanvasController::Locate(Vec2 offset, float markerSize) {
    const float reach = radarDistance * scale;
    const float distance = Length(offset);
    // Half the marker's size is taken off so that it stays inside the edge. With radius 80, size
    // 10 and a reach of 100, an offset of (30, 40) has its rim at (45, 60) and, at half the reach,
    // lands on (22.5, 30).
    const Vec2 rim = Normalized(offset) * (innerMapRadius - markerSize / 2);
    if (distance <= reach) return RadarSpot{.Position = rim * (reach > 0 ? distance / reach : 0)};
    if (hideOutOfRadius) return std::nullopt;

    const float range = maxRadarDistance * scale;
    // The fade below divides by range - reach, which must be above zero. The error is logged once,
    // not for every marker in every frame.
    if (useOpacity && range <= reach) {
        if (!std::exchange(reportedRange, true)) Log::Error("Max radar distance should be bigger than radar distance");
        return std::nullopt;
    }
    if (distance > range) return std::nullopt;
    // With a reach of 100 and a range of 200, a marker 150 away gets 0.5; minimalOpacity is the
    // floor.
    const float fade = useOpacity ? std::max(1 - (distance - reach) / (range - reach), minimalOpacity) : 1;
    return RadarSpot{.Position = rim, .Opacity = fade};
}

}  // namespace Game
