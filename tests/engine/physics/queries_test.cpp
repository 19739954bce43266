/*
 * Compares casts and overlaps with surfaces worked out by hand. One test puts shapes of several
 * kinds at a new pose and queries them at once, with no physics step between. The others check
 * which collider, object and body a hit names, and that searches by layer keep up when blocks
 * change layer.
 */
#include "physics_test.h"

namespace Testing {
namespace {

using PhysicsQueries = PhysicsTest;

TEST_F(PhysicsQueries, CastsAndOverlapsFindEachKindOfShapeWhereItWasJustPut) {
    // Each point lies on the surface and each normal leaves it there. The capsule of radius 1 and
    // height 6 has straight sides up to y = 2, so (1, 1.5, 0) is on its side and (0, 3, 0) on its
    // cap.
    const struct {
        const char* Kind;
        void (*Add)(Object&);
        Vec3 Point, Normal;  ///< Before the object is doubled in size and moved.
    } cases[] = {
        {"box", [](Object& o) { o.Add<BoxCollider>(Vec3(900, 2, 900), kUp); }, {3, 2, 1}, kUp},
        {"sphere", [](Object& o) { o.Add<SphereCollider>(1.0f); }, {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
        {"capsule's side", [](Object& o) { o.Add<CapsuleCollider>(1.0f, 6.0f); }, {1, 1.5f, 0}, kRight},
        {"capsule's cap", [](Object& o) { o.Add<CapsuleCollider>(1.0f, 6.0f); }, {0, 3, 0}, kUp},
        {"mesh", [](Object& o) { o.Add<MeshCollider>(Grid(3, 1)); }, {1, 0, 2}, kUp},
        {"hull's face",
         [](Object& o) { o.Add<MeshCollider>(Pyramid(), true); },
         {0.5f, 0.5f, 0},
         Normalized(kUp + kRight)},
        {"hull's base", [](Object& o) { o.Add<MeshCollider>(Pyramid(), true); }, {0.2f, 0, 0}, kDown},
    };
    // With time stopped no physics step runs, so the queries themselves must take account of the
    // new scale and pose.
    Time::SetScale(0);
    for (const auto& [kind, add, localPoint, localNormal] : cases) {
        SCOPED_TRACE(kind);
        Object& object = Object::Create(kind);
        add(object);
        RunFrames();
        object.SetLocalScale(Vec3(2));
        object.SetPose({100, 5, -40}, Euler(10, 70, 0));
        const Vec3 point = object.PointToWorld(localPoint), normal = object.DirectionToWorld(localNormal);

        for (const float radius : {0.0f, 0.4f}) {
            // The direction is three units long on purpose: distances must still come out in world
            // units, 5 for the ray and 4.6 for the sphere of radius 0.4.
            const auto hit = Physics::SphereCast(point + normal * 5.0f, radius, normal * -3.0f);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->Distance, 5 - radius, 0.01f);
            EXPECT_THAT(hit->Point, IsNear(point, 0.01f));
            EXPECT_THAT(hit->Normal, IsNear(normal, 0.01f));
            // A reach of 4.5 ends just short of both distances.
            EXPECT_FALSE(Physics::SphereCast(point + normal * 5.0f, radius, -normal, 4.5f));
        }
        // A ray that starts 0.1 beneath the surface and heads outwards reports neither the shape
        // around it nor a surface met from behind.
        EXPECT_FALSE(Physics::Raycast(point - normal * 0.1f, normal));
        EXPECT_FALSE(Physics::Raycast(point + normal, kZero));
        // Each volume reaches 0.5 back towards the surface, so it touches at a height of 0.45 and
        // misses at 0.55. The box is turned to the normal, or its corners would reach farther.
        for (const auto& [height, count] : {std::pair{0.1f, 1u}, {0.45f, 1u}, {0.55f, 0u}}) {
            const Vec3 center = point + normal * height;
            EXPECT_EQ(Physics::OverlapSphere(center, 0.5f).size(), count);
            EXPECT_EQ(Physics::OverlapBox(center, Vec3(0.5f), LookRotation(normal)).size(), count);
            EXPECT_EQ(Physics::OverlapCapsule(center, center + normal, 0.5f).size(), count);
        }
        // The next shape goes to the same place, where this one would spoil its counts.
        object.SetActive(false);
    }
}

TEST_F(PhysicsQueries, CastsGoByMaskHitTriggersAndNameTheBody) {
    AddBlock(kZero, kOne);
    BoxCollider& water = AddBlock({0, 0, 3}, kOne);
    water.SetTrigger(true);
    water.Host().SetLayer(Layer::Water);
    Rigidbody& body = Object::Create("Body").Add<Rigidbody>();
    Collider& part = body.Host().AddChild("Limb", {0, 0, 6}).Add<SphereCollider>();

    for (const float radius : {0.0f, 0.2f}) {
        // The cast starts inside the first block, which is therefore not among the two hits.
        std::vector<RaycastHit> hits = Physics::SphereCastAll(kZero, radius, kForward);
        Physics::SortNearestFirst(hits);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_TRUE(hits[0].Owner == &water.Host() && !hits[0].Body);
        // The sphere sits on a child, yet the hit's owner is the object that carries the
        // Rigidbody.
        EXPECT_TRUE(hits[1].Collider == &part && hits[1].Owner == &body.Host());
    }
    EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 9})->Collider, &water);
    EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 9}, Layer::Default)->Collider, &part);
    EXPECT_EQ(Physics::OverlapSphere(kZero, 20, Layer::Water).size(), 1u);
    // The answer lies on the bounding box. On the sphere itself x and y would be about 0.35.
    EXPECT_THAT(part.ClosestPointOnBounds({9, 9, 6}), IsNear(Vec3(0.5f, 0.5f, 6), 1e-4f));
}

TEST_F(PhysicsQueries, SearchesByLayerFollowShapesThatChangeLayer) {
    // Enough blocks that searches right after a change, and those after many, go about it differently.
    std::vector<BoxCollider*> blocks;
    for (int i = 0; i < 300; ++i) blocks.push_back(&AddBlock({static_cast<float>(i) * 2, 0, 0}, kOne));
    const auto found = [](LayerMask mask) {
        std::size_t along = 0;
        for (int i = 0; i < 70; ++i) along = Physics::SphereCastAll({-5, 0, 0}, 0.1f, kRight, 1000, mask).size();
        // The box spans the whole row, so it must count as many blocks as the last of the 70 casts
        // did.
        EXPECT_EQ(Physics::OverlapBox({300, 0, 0}, {700, 5, 5}, kNoRotation, mask).size(), along);
        return along;
    };
    EXPECT_EQ(found(Layer::Default), 300u);
    EXPECT_EQ(found(Layer::Water), 0u);

    // The first, a middle and the last block change layer; block 150 stands at x = 300, where the
    // ray below looks for it.
    for (const int i : {0, 150, 299}) blocks[i]->Host().SetLayer(Layer::Water);
    EXPECT_EQ(found(Layer::Water), 3u);
    EXPECT_EQ(found(Layer::Default), 297u);
    EXPECT_EQ(found(LayerMask{Layer::Default, Layer::Water}), 300u);
    EXPECT_EQ(Physics::Raycast({300, 5, 0}, kDown, 10, Layer::Water)->Collider, blocks[150]);
}

}  // namespace
}  // namespace Testing
