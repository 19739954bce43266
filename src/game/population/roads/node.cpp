/*
 * Looks up links in a node's own list by plain search, without touching the lists of the nodes
 * they lead to.
 */
#include "game/population/roads/node.h"

namespace Game {

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> linked;
    linked.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) linked.push_back(link.Link);
    return linked;
}

float Node::GetSpaceLineWidthToNode(const Node& node) const {
    for (const NodeLink& link : NodeLinks) {
        if (link.Link == &node) return link.SpacerLineWidth;
    }
    return 0;
}

NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& links, const Node& node) {
    // Runs backwards, so of several links to the same node the last one wins, while
    // GetSpaceLineWidthToNode takes the first.
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        if (link->Link == &node) return &*link;
    }
    return nullptr;
}

}  // namespace Game
