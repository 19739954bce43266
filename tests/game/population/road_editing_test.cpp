/*
 * Drives the road editing components through their public fields and methods. TrafficPointClick
 * takes back placed nodes and clears links, TrafficNodeClick makes and deletes a link between two
 * chosen nodes, and DrawRoad turns its points and writes them to a file. The tests fill the fields
 * first, because the methods work on whatever those hold when called.
 */
#include "game/population/roads/road_editing.h"

#include <fstream>
#include <sstream>

#include "engine/device/device.h"
#include "engine/physics/collider.h"
#include "game/population/roads/road_point.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class RoadEditing : public SceneTest {};

TEST_F(RoadEditing, PlacedNodesAreTakenBackAndLinkedByHand) {
    Object& vehicles = Build([](Object& root) { root.SetName("VehicleNodes"); });
    vehicles.SetName("VehicleNodes");
    TrafficPointClick& click = Spawn<TrafficPointClick>();
    EXPECT_EQ(TrafficPointClick::Get().Get(), &click);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 3; ++i) {
        Object& node = vehicles.AddChild(fmt::format("Node {}", i));
        nodes.push_back(node.Add<Node>());
        click.tmpArray.push_back(node);
    }
    // Of nodes 0, 1 and 2 the last goes, and node 1 becomes the current one.
    click.CtrlZ();
    RunFrames();
    EXPECT_FALSE(nodes[2]) << "the last one is gone";
    EXPECT_EQ(click.CarsNode, nodes[1]);

    TrafficNodeClick& linker = Spawn<TrafficNodeClick>();
    linker.sourceNode = nodes[0];
    linker.linkedNode = nodes[1];
    linker.newLink.SpacerLineWidth = 2;
    linker.CreateLink();
    ASSERT_EQ(nodes[0]->NodeLinks.size(), 1u);
    EXPECT_EQ(nodes[0]->NodeLinks[0].Link, nodes[1]);
    EXPECT_EQ(nodes[0]->GetSpaceLineWidthToNode(*nodes[1]), 2);
    EXPECT_FALSE(linker.sourceNode) << "ready for the next pair";
    // CreateLink emptied the source, so it has to be chosen again before the link can be deleted.
    linker.sourceNode = nodes[0];
    linker.DeleteLink();
    EXPECT_TRUE(nodes[0]->NodeLinks.empty());
    // With node 1 dropped, node 0 is the last one placed, and its links are the ones to be
    // cleared.
    click.tmpArray.pop_back();
    nodes[0]->NodeLinks.push_back({nodes[1], 0});
    click.ClearLastLinks();
    EXPECT_TRUE(nodes[0]->NodeLinks.empty());
}

TEST_F(RoadEditing, ADrawnRoadFacesAlongItselfAndSavesAsAGraph) {
    Build([](Object& root) { root.Add<BoxCollider>(Vec3{100, 1, 100}, Vec3{0, -0.5f, 0}); });
    DrawRoad& road = Spawn<DrawRoad>();
    for (const Vec3& at : {Vec3{0, 1, 0}, Vec3{10, 1, 0}, Vec3{10, 1, 10}}) {
        Object& point = Build([](Object& root) { root.Add<RoadPointObject>(); }, at);
        road.Points.push_back(point);
    }
    RunFrames();
    // Each point turns towards the next: from (0, 1, 0) to (10, 1, 0) is +x, and from there to
    // (10, 1, 10) is +z.
    road.RefreshDirection();
    EXPECT_THAT(road.Points[0]->Forward(), IsNear(Vec3{1, 0, 0}, 1e-4f));
    EXPECT_THAT(road.Points[1]->Forward(), IsNear(Vec3{0, 0, 1}, 1e-4f));

    road.Path = Device::DataFolder() / "drawn-road.json";
    road.SaveToFile();
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, and DeserializeRoadPoints throws on
    // that.
    text << std::ifstream(road.Path).rdbuf();
    const RoadPoints saved = DeserializeRoadPoints(text.str());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2]->Point, (Vec3{10, 1, 10}));
}

}  // namespace
}  // namespace Testing
