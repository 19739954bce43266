#include "engine/physics/world/shape_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/world/shape.h"

namespace Engine::Detail {
namespace {

/// Metres that a shape which has moved once may move again before the tree must change.
constexpr float kSlack = 0.4f;
constexpr int kAdditionsWorthBalancing = 200;
/// Bullet pairs up branches this small by trying every pair.
constexpr int kSmallBranch = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max)); }

/// A search reads about this many nodes for each that laying out the tree writes.
constexpr int kLeavesPerSearchWorthLayingOut = 64;

/// Visits the leaves of every branch whose bounds pass `test`, child by child.
template <class Test>
void Descend(const btDbvtNode* node, const Test& test, const ShapeVisitor& visit) {
    for (; node && test(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())); node = node->childs[1]) {
        if (node->isleaf()) return visit(*static_cast<Shape*>(node->data));
        Descend(node->childs[0], test, visit);
    }
}

/// The same as `Descend`, in the same order, along the laid-out tree; branches without any of `layers` are skipped.
template <class Route, class Test>
void Follow(const Route& route, const Test& test, const ShapeVisitor& visit, LayerMask layers) {
    for (std::size_t at = 0; at < route.size();) {
        const auto& stop = route[at];
        if ((stop.Layers & layers) == LayerMask{} || !test(stop.Min, stop.Max)) {
            at = stop.After;
            continue;
        }
        if (stop.Leaf) visit(*stop.Leaf);
        ++at;
    }
}

}  // namespace

ShapeTree::ShapeTree() : tree(std::make_unique<btDbvt>()) {}

ShapeTree::~ShapeTree() = default;

void ShapeTree::Place(Shape& shape) {
    btDbvtVolume volume = VolumeOf(shape.Reach);
    if (shape.Tree == this) {
        // Within its slack, a moved leaf leaves the tree as it was.
        const bool isMoved = tree->update(shape.Leaf, volume, kSlack);
        if (isMoved || std::exchange(shape.LayerInTree, shape.GetLayer()) != shape.GetLayer()) Changed();
        return;
    }
    if (shape.Tree) shape.Tree->Remove(shape);
    shape.Tree = this;
    shape.Leaf = tree->insert(volume, &shape);
    shape.LayerInTree = shape.GetLayer();
    Changed();
    ++additions;
}

void ShapeTree::Remove(Shape& shape) {
    tree->remove(shape.Leaf);
    shape.Tree = nullptr;
    shape.Leaf = nullptr;
    Changed();
}

void ShapeTree::Balance() {
    if (additions < std::max(kAdditionsWorthBalancing, tree->m_leaves / 2)) return;
    tree->optimizeTopDown(kSmallBranch);
    Changed();
    additions = 0;
}

void ShapeTree::Changed() {
    isRouteStale = true;
    searchesSinceChange = 0;
}

const std::vector<ShapeTree::Stop>* ShapeTree::Route() const {
    if (isRouteStale) {
        if (++searchesSinceChange * kLeavesPerSearchWorthLayingOut < tree->m_leaves) return nullptr;
        route.clear();
        if (tree->m_root) LayOut(tree->m_root);
        isRouteStale = false;
    }
    return &route;
}

template <class Test>
void ShapeTree::Search(const Test& test, const ShapeVisitor& visit, LayerMask layers) const {
    if (const std::vector<Stop>* laidOut = Route()) {
        Follow(*laidOut, test, visit, layers);
    } else {
        Descend(tree->m_root, test, visit);
    }
}

LayerMask ShapeTree::LayOut(const void* branch) const {
    const auto* node = static_cast<const btDbvtNode*>(branch);
    const std::size_t at = route.size();
    Shape* const leaf = node->isleaf() ? static_cast<Shape*>(node->data) : nullptr;
    route.push_back({.Min = FromBullet(node->volume.Mins()),
                     .After = 0,
                     .Max = FromBullet(node->volume.Maxs()),
                     .Layers = leaf ? LayerMask(leaf->GetLayer()) : LayerMask{},
                     .Leaf = leaf});
    const LayerMask layers = leaf ? route[at].Layers : LayOut(node->childs[0]) | LayOut(node->childs[1]);
    route[at].After = static_cast<std::uint32_t>(route.size());
    route[at].Layers = layers;
    return layers;
}

void ShapeTree::VisitWithin(const Bounds& region, const ShapeVisitor& visit, LayerMask layers) const {
    const auto overlaps = [&](Vec3 min, Vec3 max) {
        return glm::all(glm::lessThanEqual(min, region.Max)) && glm::all(glm::lessThanEqual(region.Min, max));
    };
    Search(
        overlaps,
        [&](Shape& shape) {
            if (shape.Reach.Intersects(region)) visit(shape);
        },
        layers);
}

void ShapeTree::VisitAlong(const Ray& ray, float radius, const float& length, const ShapeVisitor& visit,
                           LayerMask layers) const {
    // A hair wider and never infinite, so that a ray along a box's side still finds it.
    constexpr float kHair = 1e-3f, kSteepest = 1e20f;
    const Vec3 pace = glm::clamp(1.0f / ray.Direction, -kSteepest, kSteepest);
    const Vec3 fromMin = ray.Origin + (radius + kHair), fromMax = ray.Origin - (radius + kHair);
    const auto isCrossed = [&](Vec3 min, Vec3 max) {
        const Vec3 a = (min - fromMin) * pace, b = (max - fromMax) * pace;
        const Vec3 entry = glm::min(a, b), exit = glm::max(a, b);
        return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) <=
               std::min(std::min(exit.x, exit.y), std::min(exit.z, length));
    };
    Search(isCrossed, visit, layers);
}

}  // namespace Engine::Detail
