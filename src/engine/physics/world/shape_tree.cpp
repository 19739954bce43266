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

template <class Test>
void Descend(const btDbvtNode* node, const Test& test, const ShapeVisitor& visit) {
    for (; node && test(node->volume); node = node->childs[1]) {
        if (node->isleaf()) return visit(*static_cast<Shape*>(node->data));
        Descend(node->childs[0], test, visit);
    }
}

}  // namespace

ShapeTree::ShapeTree() : tree(std::make_unique<btDbvt>()) {}

ShapeTree::~ShapeTree() = default;

void ShapeTree::Place(Shape& shape) {
    btDbvtVolume volume = VolumeOf(shape.Reach);
    if (shape.Tree == this) {
        tree->update(shape.Leaf, volume, kSlack);
        return;
    }
    if (shape.Tree) shape.Tree->Remove(shape);
    shape.Tree = this;
    shape.Leaf = tree->insert(volume, &shape);
    ++additions;
}

void ShapeTree::Remove(Shape& shape) {
    tree->remove(shape.Leaf);
    shape.Tree = nullptr;
    shape.Leaf = nullptr;
}

void ShapeTree::Balance() {
    if (additions < std::max(kAdditionsWorthBalancing, tree->m_leaves / 2)) return;
    tree->optimizeTopDown(kSmallBranch);
    additions = 0;
}

void ShapeTree::VisitWithin(const Bounds& region, const ShapeVisitor& visit) const {
    const btDbvtVolume wanted = VolumeOf(region);
    const auto overlaps = [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
    Descend(tree->m_root, overlaps, [&](Shape& shape) {
        if (shape.Reach.Intersects(region)) visit(shape);
    });
}

void ShapeTree::VisitAlong(const Ray& ray, float radius, const float& length, const ShapeVisitor& visit) const {
    // A hair wider and never infinite, so that a ray along a box's side still finds it.
    constexpr float kHair = 1e-3f, kSteepest = 1e20f;
    const Vec3 pace = glm::clamp(1.0f / ray.Direction, -kSteepest, kSteepest);
    const Vec3 fromMin = ray.Origin + (radius + kHair), fromMax = ray.Origin - (radius + kHair);
    const auto isCrossed = [&](const btDbvtVolume& volume) {
        const Vec3 a = (FromBullet(volume.Mins()) - fromMin) * pace, b = (FromBullet(volume.Maxs()) - fromMax) * pace;
        const Vec3 entry = glm::min(a, b), exit = glm::max(a, b);
        return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) <=
               std::min(std::min(exit.x, exit.y), std::min(exit.z, length));
    };
    Descend(tree->m_root, isCrossed, visit);
}

}  // namespace Engine::Detail
