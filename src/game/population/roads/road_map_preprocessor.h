#pragma once

#include <map>
#include <unordered_set>

#include "game/camera/config/config.h"
#include "game/population/roads/node.h"
#include "game/population/roads/road_point.h"

namespace Game {

/// Holds one bake record; the bake copies the positions of these into the graph.
class PointGenerator : public Component {
public:
    using RoadPoint = Game::RoadPoint;
    using RoadLink = Game::RoadLink;

    std::shared_ptr<RoadPoint> roadpoint = std::make_shared<RoadPoint>();
};

/// Bakes an authored graph of `Node`s into the points that the game loads: repairs one-way links, converts the nodes,
/// splits links that are too long, and writes the result as text.
///
///     RoadMapPreprocessor::CureNodes(nodes);
///     for (Node* node : nodes) bake.NodeBypass(*node);
///     // give the points their positions, then
///     for (const auto& point : RoadPoints(bake.Points())) bake.RoadPointDistanceBypass(*point);
///     std::string text = bake.PrebuildRoadPoints(&bake.Points());
class RoadMapPreprocessor : public Component {
public:
    /// The bake is no camera: it has no settings of its own.
    class MyConfig : public Config {
        void BuildModes() override;
    };

    static constexpr float NodesMaxDistance = 50;  ///< Metres of the longest link left whole.

    std::vector<Ref<PointGenerator>> PointGen;
    RoadPoints Mynodes;  ///< The baked graph.

    /// Drops links to nowhere or to the node itself and adds the missing way back of every other link.
    static void CureNodes(std::span<Node* const> nodes);
    /// Converts the node, and depth first everything that it links to.
    void NodeBypass(Node& node);
    /// Splits each long link of the point into a chain of links no longer than `NodesMaxDistance`.
    void RoadPointDistanceBypass(RoadPoint& point);
    /// Keeps `nodes` as the baked graph and gives its text; empty for none. Forgets the bake's working state.
    std::string PrebuildRoadPoints(const RoadPoints* nodes);
    /// Copies the positions of `PointGen` into `Mynodes`, three links deep.
    void AssignLinkPoint();
    static RoadPoints Decoder(std::string_view text) { return DeserializeRoadPoints(text); }

    /// Every point made so far, converted or split off, in the order made.
    const RoadPoints& Points() const { return points; }
    RoadPoint* PointOf(const Node& node) const;

private:
    RoadPoint& MakePoint(int lineCount, float speedLimit, std::size_t linkCount);
    void SplitLink(RoadPoint& from, RoadLink& link);

    RoadPoints points;  ///< Owns what the bake made.
    std::unordered_set<const RoadPoint*> usedRPs;
    std::unordered_set<const Node*> usedNodes;
    std::map<const Node*, RoadPoint*> nodeToPoints;
};

}  // namespace Game
