/*
 * Bakes a list of linked ways into the text of a traffic graph, by way of temporary nodes and the
 * game's own preprocessor. The steps depend on their order: nodes, links, curing, points, then the
 * splitting of distances. Roads and sidewalks each keep their text in a cache for the run, filled
 * on first request.
 */
#include "content/city/city_graphs.h"

#include <optional>

#include "engine/scene/object.h"
#include "game/population/roads/road_map_preprocessor.h"

namespace Content {
namespace {

using namespace Game;

PerRun<std::optional<std::string>> roadGraph, sidewalkGraph;

const std::string& Baked(PerRun<std::optional<std::string>>& cache, Ways (*ways)()) {
    // The optional tells "not baked yet" from a text that came out empty.
    if (!*cache) *cache = BakeGraph(ways());
    return **cache;
}

}  // namespace

std::string BakeGraph(const Ways& ways) {
    // The bake works on the same nodes as a hand-made graph, on a scratch object that goes at the end of the frame.
    Object& scratch = Object::Create("Graph Bake");
    scratch.SetActive(false);
    std::vector<Node*> nodes;
    for (const WayNode& way : ways) {
        Node& node = scratch.AddChild("Node", way.Position).Add<Node>();
        node.LineCount = way.Lanes;
        nodes.push_back(&node);
    }
    // A second pass, because a link is an index into the list and may name a node further on.
    for (std::size_t i = 0; i < ways.size(); ++i) {
        for (const int linked : ways[i].Links) nodes[i]->NodeLinks.push_back({*nodes[linked], 0});
    }

    RoadMapPreprocessor& bake = scratch.Add<RoadMapPreprocessor>();
    RoadMapPreprocessor::CureNodes(nodes);
    for (Node* node : nodes) bake.NodeBypass(*node);
    for (Node* node : nodes) {
        if (RoadPoint* point = bake.PointOf(*node)) point->Point = node->Host().Position();
    }
    // Walks a copy of the list, since splitting a long link adds points to the original. The list
    // is fetched again afterwards to include them.
    for (const auto& point : RoadPoints(bake.Points())) bake.RoadPointDistanceBypass(*point);
    const RoadPoints baked = bake.Points();
    std::string text = bake.PrebuildRoadPoints(&baked);
    scratch.Destroy();
    return text;
}

const std::string& RoadGraphText() { return Baked(roadGraph, RoadWays); }
const std::string& SidewalkGraphText() { return Baked(sidewalkGraph, SidewalkWays); }

}  // namespace Content
