/*
 * Turns the editor's node graph into road points and their text. CureNodes repairs the nodes in
 * place, NodeBypass makes the points, RoadPointDistanceBypass cuts long links, and
 * PrebuildRoadPoints keeps the result and clears the working sets that the steps share. NodeBypass
 * copies no positions, so they must be set before the splitting, which measures them. Points link
 * to each other by raw pointer; `points`, and later `Mynodes`, keep them alive.
 */
#include "game/population/roads/road_map_preprocessor.h"

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

/// What the bake gives every point that `AssignLinkPoint` places.
constexpr int kPlacedLineCount = 1;
constexpr float kPlacedSpeedLimit = 15;

bool Lists(const std::vector<Ref<Node>>& nodes, const Node& node) {
    return std::ranges::any_of(nodes, [&](const Ref<Node>& each) { return each == &node; });
}

// Either side may be null, as callers pass link ends unchecked; the target then stays as it is.
void Place(RoadPoint* target, const RoadPoint* source) {
    if (!target || !source) return;
    target->Point = source->Point;
    target->LineCount = kPlacedLineCount;
    target->SpeedLimit = kPlacedSpeedLimit;
}

}  // namespace

void RoadMapPreprocessor::MyConfig::BuildModes() { throw std::logic_error("not implemented"); }

void RoadMapPreprocessor::CureNodes(std::span<Node* const> nodes) {
    for (Node* node : nodes) {
        std::vector<std::size_t> broken;
        for (std::size_t i = 0; i < node->NodeLinks.size(); ++i) {
            const NodeLink link = node->NodeLinks[i];
            if (!link.Link || link.Link == node) {
                broken.push_back(i);
                continue;
            }
            // If A links to B with a width of 2 and B does not list A, B gets a link to A with
            // width 2.
            if (!Lists(link.Link->GetLinkedNodesList(), *node))
                link.Link->NodeLinks.push_back({*node, link.SpacerLineWidth});
        }
        // Erased from the back, so that the indices still to come stay right: of 1 and 3, 3 goes
        // first.
        for (auto i = broken.rbegin(); i != broken.rend(); ++i)
            node->NodeLinks.erase(node->NodeLinks.begin() + static_cast<std::ptrdiff_t>(*i));
    }
}

RoadPoint& RoadMapPreprocessor::MakePoint(int lineCount, float speedLimit, std::size_t linkCount) {
    // Each point has its own heap block, so references to it survive when the vector grows;
    // SplitLink relies on that.
    auto& point = *points.emplace_back(std::make_shared<RoadPoint>());
    point.LineCount = lineCount;
    point.SpeedLimit = speedLimit;
    point.RoadLinks.resize(linkCount);
    return point;
}

void RoadMapPreprocessor::NodeBypass(Node& start) {
    // A frame is a converted node and the next of its links to fill. Streets chain for hundreds of nodes, so the walk
    // keeps its own stack.
    struct Frame {
        Node* Converted;
        std::size_t NextLink = 0;
    };
    std::vector<Frame> stack;
    const auto convert = [&](Node& node) {
        // A node without links gets no point, and PointOf gives null for it.
        if (usedNodes.contains(&node) || node.NodeLinks.empty()) return;
        usedNodes.insert(&node);
        const float limit = node.SpeedLimit == kInfinity ? RoadPoint::NoSpeedLimit : node.SpeedLimit;
        nodeToPoints[&node] = &MakePoint(node.LineCount, limit, node.NodeLinks.size());
        stack.push_back({&node});
    };
    convert(start);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        Node& node = *frame.Converted;
        if (frame.NextLink == node.NodeLinks.size()) {
            stack.pop_back();
            continue;
        }
        const Ref<Node> linked = node.NodeLinks[frame.NextLink].Link;
        if (linked && !usedNodes.contains(linked.Get())) {
            convert(*linked);
            // A push may have moved the frames, so `frame` must not be used after one. The linked
            // node is walked first; when this node is on top again, the same link is filled, as
            // NextLink has not advanced. If nothing was pushed, `frame` is still good.
            if (stack.back().Converted != &node) continue;
        }
        RoadLink& link = nodeToPoints.at(&node)->RoadLinks[frame.NextLink++];
        link.Link = linked ? PointOf(*linked) : nullptr;
        link.SpacerLineWidth = linked ? node.GetSpaceLineWidthToNode(*linked) : 0;
    }
}

RoadPoint* RoadMapPreprocessor::PointOf(const Node& node) const {
    const auto found = nodeToPoints.find(&node);
    return found == nodeToPoints.end() ? nullptr : found->second;
}

void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint& point) {
    if (!usedRPs.insert(&point).second) return;
    for (std::size_t i = 0; i < point.RoadLinks.size(); ++i) {
        RoadPoint* target = point.RoadLinks[i].Link;
        // A visited target has already dealt with the street from its own side, so it is not split
        // twice. This counts on links running both ways: a long one-way link into a visited point
        // stays whole.
        if (!target || usedRPs.contains(target)) continue;
        if (Distance(point.Point, target->Point) > NodesMaxDistance) SplitLink(point, point.RoadLinks[i]);
    }
}

void RoadMapPreprocessor::SplitLink(RoadPoint& from, RoadLink& link) {
    RoadPoint& to = *link.Link;
    const float length = Distance(from.Point, to.Point);
    // For a length of 120 this gives 2 middle points and 3 segments of 40. The caller passes only
    // links longer than NodesMaxDistance, so there is at least one.
    const int count = static_cast<int>(length / NodesMaxDistance);
    const float width = (to.GetSpaceLineWidthToNode(&from) + from.GetSpaceLineWidthToNode(&to)) * 0.5f;
    const Vec3 along = Normalized(to.Point - from.Point);
    const float segment = length / static_cast<float>(count + 1);

    RoadPoint* previous = &from;
    RoadLink* forward = &link;
    for (int j = 1; j <= count; ++j) {
        RoadPoint& middle = MakePoint(from.LineCount, RoadPoint::NoSpeedLimit, 2);
        middle.Point = from.Point + along * (segment * static_cast<float>(j));
        middle.RoadLinks[0] = {previous, width};
        *forward = {&middle, width};
        // Middle points count as visited, since their links are already short enough.
        usedRPs.insert(&middle);
        previous = &middle;
        forward = &middle.RoadLinks[1];
    }
    // The way back must enter the chain at its far end, or it would still jump straight to `from`.
    for (RoadLink& back : to.RoadLinks) {
        if (back.Link == &from) back = {previous, width};
    }
    *forward = {&to, width};
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const RoadPoints* nodes) {
    if (!nodes) return "";
    // Copied before the clearing, because `nodes` may be this bake's own `points`; the shared
    // pointers then keep the points alive.
    Mynodes = *nodes;
    points.clear();
    usedRPs.clear();
    usedNodes.clear();
    nodeToPoints.clear();
    return SerializeRoadPoints(Mynodes);
}

void RoadMapPreprocessor::AssignLinkPoint() {
    // Records and baked points are paired by index, so both lists must be in the same order; a
    // surplus on either side is ignored.
    const std::size_t count = std::min(PointGen.size(), Mynodes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!PointGen[i]) continue;
        const RoadPoint& source = *PointGen[i]->roadpoint;
        RoadPoint& target = *Mynodes[i];
        Place(&target, &source);
        for (std::size_t j = 0; j < std::min(source.RoadLinks.size(), target.RoadLinks.size()); ++j) {
            const RoadPoint* sourceNext = source.RoadLinks[j].Link;
            RoadPoint* targetNext = target.RoadLinks[j].Link;
            Place(targetNext, sourceNext);
            if (!sourceNext || !targetNext) continue;
            for (std::size_t k = 0; k < std::min(sourceNext->RoadLinks.size(), targetNext->RoadLinks.size()); ++k)
                Place(targetNext->RoadLinks[k].Link, sourceNext->RoadLinks[k].Link);
        }
    }
}

}  // namespace Game
