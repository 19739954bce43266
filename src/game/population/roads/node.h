#pragma once

#include "engine/math/color.h"
#include "game/game.h"

namespace Game {

class Node;

/// One direction of a street between two nodes of the editor's graph.
struct NodeLink {
    Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< Metres of divider.
};

/// A point of a road or sidewalk graph as the city's author lays it out; the bake turns these into `RoadPoint`s.
class Node : public Component {
public:
    int LineCount = 1;             ///< Lanes in each direction.
    float SpeedLimit = kInfinity;  ///< Kilometres an hour.
    float DebugSize = 10;
    Color DebugColor{1, 1, 0, 0.5f};
    std::vector<Ref<Node>> Links;  ///< The older form of `NodeLinks`, without widths.
    std::vector<NodeLink> NodeLinks;

    std::vector<Ref<Node>> GetLinkedNodesList() const;
    /// Of the first link to `node`; 0 when there is none.
    float GetSpaceLineWidthToNode(const Node& node) const;
};

struct NodeHelper {
    /// The last link to `node`, or null.
    static NodeLink* FindLink(std::vector<NodeLink>& links, const Node& node);
};

}  // namespace Game
