/*
 * Edits a road graph by hand: nodes are taken back, linked and unlinked, and a drawn chain of
 * points is turned along the road and written to a file. CreateLink and DeleteLink change only the
 * source node's list, so the way back needs a link of its own, which
 * RoadMapPreprocessor::CureNodes can add.
 */
#include "game/population/roads/road_editing.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/population/roads/road_point.h"

namespace Game {
namespace {

constexpr std::string_view kVehicleNodes = "VehicleNodes";
constexpr std::string_view kPedestrianNodes = "PedestrianNodes";

}  // namespace

Ref<TrafficPointClick> TrafficPointClick::Get() {
    const Ref<TrafficPointClick> found = Instance() ? Instance() : Scenes::Find<TrafficPointClick>();
    if (!found) Log::Error("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене");
    return found;
}

void TrafficPointClick::CtrlZ() {
    // Empty refs go first, so that back() below is a node that still exists.
    std::erase_if(tmpArray, [](const Ref<Object>& node) { return !node; });
    if (tmpArray.empty()) return;
    tmpArray.back()->Destroy();
    tmpArray.pop_back();
    if (tmpArray.empty()) return;
    // The node that is now last becomes the last placed of its graph; its parent's name tells
    // which graph that is.
    Object& last = *tmpArray.back();
    const Ref<Object> parent = last.Parent();
    if (!parent) return;
    if (parent->Name() == kVehicleNodes) CarsNode = last.Get<Node>();
    if (parent->Name() == kPedestrianNodes) PedestrainNode = last.Get<Node>();
}

void TrafficPointClick::ClearLastLinks() {
    if (tmpArray.empty() || !tmpArray.back()) return;
    if (const Ref<Node> node = tmpArray.back()->Get<Node>()) node->NodeLinks.clear();
}

void TrafficNodeClick::CreateLink() {
    if (!sourceNode || !linkedNode) return;
    // Only the target is filled in here: the divider width is whatever newLink already holds.
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Host().Name(), linkedNode->Host().Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = linkedNode = {};
    sourceNodeIsSet = linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNode) return;
    const std::string& name = sourceNode->Host().Name();
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", name);
        return;
    }
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", name);
}

void DrawRoad::RefreshDirection() {
    // Written as i + 1 because size() - 1 would wrap around for an empty list. The last point has
    // no next one and keeps its rotation.
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        Object& point = *Points[i];
        point.LookAt(Points[i + 1]->Position());
        if (const auto hit = Physics::Raycast(point.Position(), -point.Up()))
            point.SetRotation(FromToRotation(point.Up(), hit->Normal) * point.Rotation());
    }
}

void DrawRoad::SaveToFile() {
    RoadPoints road;
    for (const Ref<Object>& point : Points) {
        if (const Ref<RoadPointObject> placed = point ? point->Get<RoadPointObject>() : nullptr)
            road.push_back(placed->Point);
    }
    const std::string text = VorlaSerializier::JSONSerialize(road);
    if (text.empty()) return;
    // The flush comes before the test, so that a failed write shows in the stream's state as well
    // as a failed open.
    if (!(std::ofstream(Path) << text << std::flush)) Log::Error("Could not write {}", Path.string());
}

}  // namespace Game
