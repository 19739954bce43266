/*
 * Drives rigid bodies through whole scenes and compares where they end, or how far they strayed on
 * the way, with figures worked out by hand. A case builds its scene with the fixture's helpers,
 * sets velocities or forces, and lets RunSteps or RunFrames carry them out. Cases that loop over
 * variants call Restart first, so that no body of the last variant is left in the scene. Where a
 * fault could show for one step and then heal, the loop keeps the worst value of all steps instead
 * of looking at the last one.
 */
#include "physics_test.h"

namespace Testing {
namespace {

using PhysicsBodies = PhysicsTest;

// The length of one physics step, 0.02 s by the figures below: 50 steps of gravity give 9.81 m/s,
// which is one second's worth.
constexpr float kStep = Time::kPhysicsStep;

TEST_F(PhysicsBodies, FallingAndDragFollowTheClosedForm) {
    Rigidbody &free = AddBody(kZero), &braked = AddBody({5, 0, 0});
    braked.SetDrag(2);
    RunSteps(50);
    EXPECT_NEAR(free.Velocity().y, -9.81f, 1e-3f);
    // The exact fall is 4.905 m. Adding speed before position in 50 steps of 0.02 s gives 9.81 ×
    // 0.0004 × 1275 = 5.003 m, so the tolerance has to let about 0.1 m through.
    EXPECT_NEAR(free.Position().y, -9.81f / 2, 0.11f);
    // With drag 2 the speed nears 9.81 / 2 = 4.905 m/s, and after one second it has reached 1 -
    // e^-2 = 0.865 of that, about 4.24 m/s.
    EXPECT_NEAR(braked.Velocity().y, -9.81f / 2 * (1 - std::exp(-2.0f)), 0.05f);
}

TEST_F(PhysicsBodies, EachForceModeIsQueuedPastAVelocityWrite) {
    // A solid ball's inertia is 2/5 m r²; with a radius of 0.5 m that is 0.4 × 4 × 0.25 = 0.4.
    constexpr float kMass = 4, kInertia = 0.4f * kMass * 0.25f;
    // The speed and spin that one unit of push gives in each mode. Force uses both time and mass,
    // 0.02 / 4 = 0.005 m/s; Acceleration only time, 0.02; Impulse only mass, 0.25; VelocityChange
    // neither, 1.
    const struct {
        ForceMode Mode;
        float Speed, Spin;
    } cases[] = {{ForceMode::Force, kStep / kMass, kStep / kInertia},
                 {ForceMode::Acceleration, kStep, kStep},
                 {ForceMode::Impulse, 1 / kMass, 1 / kInertia},
                 {ForceMode::VelocityChange, 1, 1}};
    for (const auto& [mode, speed, spin] : cases) {
        Restart();
        Rigidbody& body = AddFloater();
        // Turned by 90 degrees, the body's own forward is the world's right, so the relative and
        // the world push add up to 2 × speed along x.
        body.Host().SetRotation(Yaw(90));
        body.SetMass(kMass);
        body.SetAngularDrag(0);
        body.AddRelativeForce(kForward, mode);
        body.AddForce(kRight, mode);
        body.AddTorque(kUp, mode);
        // Comes after the pushes and must not wipe them: the velocity is replaced now, while the
        // pushes wait for the step and are added on top.
        body.SetVelocity(kUp);
        // The second step shows that a queued push acts once and is then gone; otherwise speed and
        // spin would double.
        RunSteps(2);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(2 * speed, 1, 0), 1e-4f));
        EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * spin, 1e-4f));
    }
}

TEST_F(PhysicsBodies, OffCentrePushesSpinItWithinItsFrozenAxesAndCap) {
    Rigidbody &free = AddFloater(), &upright = AddFloater({9, 0, 0}), &blasted = AddFloater({0, 0, 25});
    upright.SetFrozenRotation({.X = true, .Z = true});
    // The arm is 1 m up and the push 5 forward, so the torque impulse is 5 about x. Over an
    // inertia of 0.1 that would be 50 rad/s, and the cap holds it at 7.
    free.AddForceAtPosition(kForward * 5.0f, kUp, ForceMode::Impulse);
    // The arm from the centre is (-1, 1, 0), so a push of 0.1 forward gives (0.1, 0.1, 0), or 1
    // rad/s about x and about y. The x part is frozen and only the turn about y is left.
    upright.AddForceAtPosition(kForward * 0.1f, {8, 1, 0}, ForceMode::Impulse);
    // The strength falls off with the distance from the blast: 5 m of a radius of 20 leaves 8 × (1
    // - 5 / 20) = 6.
    blasted.AddExplosionForce(8, {0, 0, 20}, 20, 0, ForceMode::Impulse);
    RunSteps();
    EXPECT_THAT(free.AngularVelocity(), IsNear(kRight * 7.0f, 1e-3f));
    EXPECT_THAT(upright.AngularVelocity(), IsNear(kUp, 0.01f));
    EXPECT_THAT(blasted.Velocity(), IsNear(kForward * 6.0f, 1e-3f));
}

TEST_F(PhysicsBodies, ASlipperyBodyCrossesSeamsAndFollowsAWallWithoutCatching) {
    // Away from the origin floats are coarser, so rounding at the seams has its chance to show.
    const Vec3 corner{400, 0, 300};
    for (const bool isMesh : {false, true}) {
        for (const bool isBox : {false, true}) {
            for (const float speed : {1.3f, 7.0f, 31.0f}) {
                SCOPED_TRACE(fmt::format("mesh {} box {} speed {}", isMesh, isBox, speed));
                Restart();
                Object& floor = Object::Create("Floor");
                floor.SetPosition(corner);
                if (isMesh) floor.Add<MeshCollider>(Grid(70, 1));
                // The wall is made of blocks in either case, with its face at x = 3. The floor
                // under it is one mesh or 1 m blocks with their tops at 0, so a seam comes every
                // metre.
                for (float z = 0.5f; z < 70; ++z) {
                    AddBlock(corner + Vec3(3.5f, 2, z), {1, 4, 1});
                    for (float x = 0.5f; x < 4 && !isMesh; ++x) AddBlock(corner + Vec3(x, -0.5f, z), kOne);
                }
                const Vec3 start = corner + Vec3(1.6f, 0.9f, 1);
                Rigidbody& hero = isBox ? AddBody<BoxCollider>(start, Vec3(0.6f, 1.8f, 0.6f))
                                        : AddBody<CapsuleCollider>(start, 0.3f, 1.8f);
                hero.Get<Collider>()->Material.Friction = 0;
                // A box that turned would reach further towards the wall, so its yaw is frozen.
                // The capsule is left free to turn, and the check at the end demands that it
                // doesn't.
                hero.SetFrozenRotation({.X = true, .Y = isBox, .Z = true});
                float worstHop = 0, worstCheck = 0;
                // At 31 m/s for 2 s he covers 62 m from z = 1, which keeps him on the 70 m of
                // floor.
                for (int step = 0; step < 100; ++step) {
                    // Presses him against the wall at every step. The vertical speed is passed
                    // through unchanged, so a kick from a seam is not hidden by this write.
                    hero.SetVelocity({2, hero.Velocity().y, speed});
                    RunSteps();
                    worstHop = std::max(worstHop, std::abs(hero.Position().y - 0.9f));
                    worstCheck = std::max(worstCheck, std::abs(hero.Velocity().z - speed));
                }
                EXPECT_LT(worstHop, 0.001f);
                EXPECT_LT(worstCheck, 0.01f);
                // Both shapes are 0.3 m wide from the middle, so against the face at 3 they stand
                // at 2.7.
                EXPECT_NEAR(hero.Position().x, corner.x + 2.7f, 0.005f);
                EXPECT_LT(Angle(hero.Rotation(), kNoRotation), 0.1f);
            }
        }
    }
}

TEST_F(PhysicsBodies, ACapsuleClimbsARampAndFrictionHoldsItThere) {
    AddGround();
    // The block's centre is turned by the same angle as the block, about the origin, so the top
    // face starts at the ground's height at z = 0 and rises from there with no lip.
    AddBlock(Euler(-15, 0, 0) * Vec3(0, -0.5f, 10), {4, 1, 20}, Euler(-15, 0, 0));
    Rigidbody& hero = AddBody<CapsuleCollider>({0, 0.9f, -2}, 0.3f, 1.8f);
    hero.SetFrozenRotation(FrozenAxes::All());
    for (int step = 0; step < 100; ++step) {
        // Upward speed is dropped each step, so that the climb comes from the contact with the
        // ramp and not from momentum that would lift him off it.
        hero.SetVelocity({0, std::min(hero.Velocity().y, 0.0f), 5});
        RunSteps();
    }
    hero.SetVelocity(kZero);
    const Vec3 stop = hero.Position();
    EXPECT_GT(stop.z, 5);
    // The lower ball's centre lies 0.6 m below the middle and 0.3 / cos 15° = 0.31 m above the
    // slope, measured straight up. That makes 0.91 m and not the 0.9 of level ground.
    EXPECT_NEAR(stop.y, stop.z * std::tan(15 * kDegToRad) + 0.91f, 0.01f);
    // Nothing sets his velocity from here on, so friction alone keeps him from sliding down.
    RunSteps(100);
    EXPECT_THAT(hero.Position(), IsNear(stop, 0.005f));
}

TEST_F(PhysicsBodies, ThingsComeToRestAndWakeWhenTheirSupportGoes) {
    Object& floor = Object::Create("Floor");
    floor.SetPosition({-20, 0, -20});
    floor.Add<MeshCollider>(Grid(2, 25));
    Rigidbody& tumbler = AddBody<BoxCollider>({4, 3, 0});
    tumbler.Host().SetRotation(Euler(20, 30, 10));
    Rigidbody& pyramid = AddBody<MeshCollider>({-4, 1, 0}, Pyramid());
    Rigidbody& log = AddBody<CapsuleCollider>({0, 1, 4}, 0.3f, 2.0f, kZero, CapsuleAxis::X);
    // A stack of three, dropped with 0.1 m between them and slightly out of line, so that it has
    // to settle before it can sleep.
    AddBody<BoxCollider>({0, 0.5f, 0});
    AddBody<BoxCollider>({0.1f, 1.6f, 0});
    Rigidbody& top = AddBody<BoxCollider>({0, 2.7f, 0.1f});
    RunSteps(250);
    // The resting height of each middle: half a cube, the pyramid's origin in its base, the radius
    // of a capsule lying down, and 2.5 for the third cube of the stack.
    for (const auto& [body, height] : {std::pair{&tumbler, 0.5f}, {&pyramid, 0.0f}, {&log, 0.3f}, {&top, 2.5f}}) {
        EXPECT_NEAR(body->Position().y, height, 0.01f);
        EXPECT_TRUE(body->IsSleeping()) << height;
    }
    // Nothing touches the sleepers themselves. They must wake because what carried them is gone; a
    // body left asleep would hang in the air at 2.5.
    floor.SetActive(false);
    RunSteps(25);
    // Half a second of free fall is about 1.2 m, which brings the top cube to about 1.3.
    EXPECT_LT(top.Position().y, 1.5f);
}

TEST_F(PhysicsBodies, FastBodiesHitThinWallsAndEachOtherButNotWhatTheyMiss) {
    AddBlock({0, 0, 20.37f}, {4, 4, 0.2f});
    Object::Create("Ground").Add<MeshCollider>(Grid(1, 50)).Host().SetPosition({20, -50, -20});
    const auto launch = [&](Vec3 from, Vec3 velocity) -> Rigidbody& {
        Rigidbody& body = AddBody<SphereCollider>(from, 0.1f);
        body.SetUsesGravity(false);
        body.SetVelocity(velocity);
        return body;
    };
    // At 50 m/s a ball moves 1 m a step, five times the wall's thickness, so looking only at the
    // end of each step could miss it. The second ball passes the wall's side at x = 2 with 0.05 m
    // to spare.
    Rigidbody &rocket = launch(kZero, {0, 0, 50}), &nearMiss = launch({2.15f, 0, 0}, {0, 0, 50});
    // Covers 2.2 m a step towards a surface that has no thickness at all.
    Rigidbody& faller = launch({30, 0, 0}, {0, -110, 0});
    // The two close in on each other by 2 m a step, 9 m up and so clear of the wall.
    Rigidbody &left = launch({-10.3f, 9, 0}, {50, 0, 0}), &right = launch({10.3f, 9, 0}, {-50, 0, 0});
    RunSteps(50);
    // The wall's near face is at 20.37 - 0.1 = 20.27, and the ball's radius takes off another 0.1.
    EXPECT_NEAR(rocket.Position().z, 20.17f, 0.01f);
    EXPECT_THAT(nearMiss.Position(), IsNear(Vec3(2.15f, 0, 50), 0.01f));
    EXPECT_NEAR(faller.Position().y, -49.9f, 0.01f);
    EXPECT_NEAR(right.Position().x - left.Position().x, 0.2f, 0.01f);
}

TEST_F(PhysicsBodies, AnInterpolatedBodyMovesEvenlyWhileFramesTurnIt) {
    Rigidbody& body = AddFloater();
    body.SetInterpolated(true);
    body.SetVelocity({6, 0, 0});
    // A kinematic body on a child, which has to keep its place under the parent while that one is
    // shown between steps.
    Rigidbody& rider = body.Host().AddChild("Rider", kUp).Add<Rigidbody>();
    rider.SetKinematic(true);
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.Position().x;
        // Writing the rotation every frame must not disturb the blending of the position, though
        // both belong to the same pose.
        body.Host().Rotate(Yaw(1));
        RunFrames();
        // At 6 m/s and 60 frames a second each frame is due 0.1 m. Physics makes 50 steps a
        // second, so without blending some frames would show no movement and others 0.12 m.
        EXPECT_NEAR(body.Position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(Heading(body.Forward()), 30, 0.01f);

    body.Host().SetPosition({0, 50, 0});
    RunFrames();
    // A position that is set takes effect at once, with no glide from the old place. The tolerance
    // allows for up to a frame's travel along x, and the velocity is kept.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0.05f, 50, 0), 0.06f));
    EXPECT_EQ(body.Velocity(), Vec3(6, 0, 0));
    EXPECT_EQ(rider.Host().LocalPosition(), kUp);
}

TEST_F(PhysicsBodies, CollidersJoinTheNearestBodyAsThingsChange) {
    AddGround();
    Rigidbody& body = AddBody<BoxCollider>({0, 3, 0});
    BoxCollider& leg = AddBlock({0, 2, 0}, kOne);
    EXPECT_FALSE(leg.Body());
    leg.Host().SetParent(body.Host());
    EXPECT_EQ(leg.Body(), &body);
    // Two equal cubes, one at the body's origin and one a metre below it, balance halfway.
    EXPECT_THAT(body.CenterOfMass(), IsNear(Vec3(0, -0.5f, 0), 1e-4f));
    RunSteps(100);
    // The leg now carries the body: its underside is 1 + 0.5 m below the origin. At a height of 2
    // m it reaches 2 m down, and switched off it leaves the body's own cube with 0.5.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.01f);
    leg.SetSize({1, 2, 1});
    RunSteps(100);
    EXPECT_NEAR(body.Position().y, 2, 0.01f);
    leg.SetEnabled(false);
    RunSteps(100);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.01f);

    Object& object = body.Host();
    body.DestroyComponent();
    RunSteps();
    // Without a body the object stays where it is put: 0.5 + 1 = 1.5, and ten steps of gravity
    // change nothing.
    object.Move(kUp);
    RunSteps(10);
    EXPECT_FALSE(object.Get<Collider>()->Body());
    EXPECT_NEAR(object.Position().y, 1.5f, 0.01f);
}

TEST_F(PhysicsBodies, WhatIsNotFiniteIsRefusedByName) {
    Rigidbody& body = AddFloater();
    body.Host().SetName("Crate");
    body.SetVelocity(kRight);
    // One vector bad in every component and one bad in a single component, so a check of only some
    // of them would not do.
    for (const Vec3& bad : {Vec3(std::nanf("")), Vec3(kInfinity, 0, 0)}) {
        body.AddForce(bad);
        body.AddTorque(bad);
        body.AddForceAtPosition(kUp, bad);
        body.SetVelocity(bad);
        body.SetAngularVelocity(bad);
        body.Host().SetPosition(bad);
        // One error for each of the six calls, under the object's name. The second pass expects
        // six again, so taking the errors must also clear them.
        EXPECT_EQ(log.TakeErrors("Crate"), 6);
        EXPECT_FALSE(Physics::Raycast(bad, kUp));
    }
    RunSteps(50);
    // After a second at the 1 m/s set before the loop: none of the refused values left a trace.
    EXPECT_THAT(body.Position(), IsNear(kRight, 1e-4f));
}

/// A road and, to the west of it, a sidewalk 0.14 m higher, the kerb's face between them looking east: a street's
/// ground, with nothing under its surface.
CollisionMesh Kerb(float height) {
    // Three quads: road, sidewalk and kerb face. Each triangle is wound so that its first edge
    // crossed with the edge to its third corner points to the open side: 0, 1, 2 gives up and 7,
    // 6, 1 gives +x.
    constexpr float w = 20;
    return {{{0, 0, -w},
             {0, 0, w},
             {w, 0, w},
             {w, 0, -w},
             {-w, height, -w},
             {-w, height, w},
             {0, height, w},
             {0, height, -w}},
            {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 7, 6, 1, 7, 1, 0}};
}

TEST_F(PhysicsBodies, WhatIsSetIntoTheGroundRisesOutOfItInsteadOfSinkingThrough) {
    constexpr float kKerb = 0.14f, kSkid = 0.16f;
    // A plank put down with its middle just under the sidewalk.
    Object::Create("Ground").Add<MeshCollider>(Kerb(kKerb));
    // The middle is 0.02 m below the surface, so the shorter way out, judged by the middle alone,
    // would be down. It has to come up and lie at 0.14 + 0.08 = 0.22.
    Rigidbody& plank = AddBody<BoxCollider>({-2, kKerb - 0.02f, 0}, Vec3{1, kSkid, 1});
    RunSteps(100);
    EXPECT_NEAR(plank.Position().y, kKerb + kSkid / 2, 0.01f);

    // A helicopter on its skids, set down at the road's level across the kerb.
    for (const auto& [heading, across] : {std::pair{0.0f, -0.9f}, {0.0f, 0.0f}, {30.0f, -0.5f}, {30.0f, 0.9f}}) {
        SCOPED_TRACE(fmt::format("heading {} at {} m", heading, across));
        Restart();
        Object::Create("Ground").Add<MeshCollider>(Kerb(kKerb));
        Object& copter = Object::Create("Copter");
        copter.SetPose({across, 0, 0}, Yaw(heading));
        // The skids' undersides are level with the road, so one over the sidewalk starts 0.14 m
        // deep in it, nearly its whole 0.16 m.
        for (const float side : {-0.9f, 0.9f})
            copter.AddChild("Skid").Add<BoxCollider>(Vec3{kSkid, kSkid, 4}, Vec3{side, kSkid / 2, 0});
        // Its underside is at 1.43 - 0.875 = 0.555 m, so on level skids only they touch the
        // ground.
        copter.AddChild("Cabin").Add<BoxCollider>(Vec3{1.9f, 1.75f, 4.2f}, Vec3{0, 1.43f, 0});
        Rigidbody& body = copter.Add<Rigidbody>(2200.0f);
        float lowest = kInfinity;
        for (int step = 0; step < 200; ++step) {
            RunSteps();
            lowest = std::min(lowest, body.Position().y);
        }
        // Taken over all steps, so that a dip that later recovers still counts.
        EXPECT_GT(lowest, -0.01f);
        EXPECT_GT(copter.Up().y, std::cos(5 * kDegToRad));
    }
}

TEST_F(PhysicsBodies, WhatRisesIntoARoofFromUnderneathStaysUnderIt) {
    constexpr float kRoof = 3;
    // A canopy's roof, its faces up and nothing under them, tilted as a roof is or flat.
    for (const float tilt : {0.0f, 35.0f}) {
        SCOPED_TRACE(fmt::format("tilted {} degrees", tilt));
        Restart();
        const Quat slope = Euler(0, 0, tilt);
        // A point of the roof's plane, given in the roof's own x and z: turned first, then lifted
        // to its height.
        const auto at = [&](float x, float z) { return slope * Vec3(x, 0, z) + kUp * kRoof; };
        Object::Create("Canopy").Add<MeshCollider>(
            CollisionMesh{{at(-4, -4), at(-4, 4), at(4, 4), at(4, -4)}, {0, 1, 2, 0, 2, 3}});
        Rigidbody& hero = AddBody<CapsuleCollider>({0, 1, 0}, 0.35f, 1.9f);
        hero.SetFrozenRotation(FrozenAxes::All());
        // How far his middle came through to the roof's open side.
        float highest = -kInfinity;
        for (int step = 0; step < 60; ++step) {
            // Rising at 3 m/s for 60 steps he would climb 3.6 m if nothing stopped him, well past
            // the roof.
            hero.SetVelocity({2, 3, 0});
            RunSteps();
            // The distance of his middle from the roof's plane, along its normal: -2 at the start
            // under the flat one, and positive once he is through.
            highest = std::max(highest, Dot(hero.Position() - at(0, 0), slope * kUp));
        }
        EXPECT_LT(highest, 0) << "he was pulled up through the roof";
    }
}

/// A closed box of triangles, each facing out.
CollisionMesh BoxMesh(Vec3 min, Vec3 max) {
    std::vector<Vec3> corners;
    // The bits of i choose the corner: bit 0 the far x, bit 1 the far y, bit 2 the far z. So 5 is
    // far x, near y, far z.
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    return {corners, {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                      2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5}};
}

TEST_F(PhysicsBodies, WhatWalksBesideAThinDeckWithItsMiddleBetweenTheFacesKeepsOutOfItsEdge) {
    constexpr float kRadius = 0.35f, kHeight = 1.9f, kEdge = -4.5f;
    // A pier's deck over sand that slopes to the sea, the man beside it as tall as the deck is high above the sand:
    // his middle lies behind both the deck's top and its bottom, though he stands beside them.
    for (const float tilt : {0.0f, 4.0f, -4.0f}) {
        for (const float sand : {-1.15f, -1.0f, -0.9f}) {
            SCOPED_TRACE(fmt::format("sand at {} m, tilted {} degrees", sand, tilt));
            Restart();
            Object::Create("Deck").Add<MeshCollider>(BoxMesh({-50, -0.21f, kEdge}, {50, 0.14f, -kEdge}));
            const auto at = [&](float x, float z) { return Euler(0, 0, tilt) * Vec3(x, 0, z) + kUp * sand; };
            Object::Create("Sand").Add<MeshCollider>(
                CollisionMesh{{at(-40, -40), at(-40, 40), at(40, 40), at(40, -40)}, {0, 1, 2, 0, 2, 3}});
            // Half his height above the sand puts his middle at -0.2, -0.05 or 0.05, each between
            // the deck's bottom at -0.21 and its top at 0.14. He starts 0.35 m clear of the edge.
            Rigidbody& hero = AddBody<CapsuleCollider>({0, sand + kHeight / 2, kEdge - 0.7f}, kRadius, kHeight);
            hero.Get<Collider>()->Material.Friction = 0;
            hero.SetFrozenRotation(FrozenAxes::All());
            float nearest = -kInfinity;
            for (int step = 0; step < 100; ++step) {
                // Walks along the edge while pushing into it. In 2 s he can cover 10 m, over which
                // 4 degrees of slope change the sand's height by about 0.7 m, so the deck meets
                // him at many heights.
                hero.SetVelocity({5, std::min(hero.Velocity().y, 0.0f), 5});
                RunSteps();
                nearest = std::max(nearest, hero.Position().z);
            }
            EXPECT_LT(nearest, kEdge - kRadius + 0.02f) << "he went into the deck's edge";
        }
    }
}

TEST_F(PhysicsBodies, WhatIsPressedIntoTheSideOfADeckWithItsCoreEndingBetweenTheFacesKeepsOutOfIt) {
    constexpr float kEdge = -4.5f, kBottom = -0.21f, kTop = 0.14f, kPressed = 0.004f;
    // A stride takes a walker a few millimetres into the deck's side. The line through his middle ends just over the
    // deck's bottom, or, for a smaller one, just under its top: that face's edge is all he touches of it.
    const struct {
        float Radius, Height, Sand;
    } cases[] = {{0.35f, 1.9f, -0.55f}, {0.35f, 1.9f, -0.52f}, {0.2f, 0.6f, -0.29f}};
    // The first two have the lower end of their middle line at sand + radius, -0.20 and -0.17,
    // just over the bottom at -0.21. The small one has its upper end at -0.29 + 0.6 - 0.2 = 0.11,
    // just under the top at 0.14.
    for (const auto& [radius, height, sand] : cases) {
        SCOPED_TRACE(fmt::format("{} m tall on sand at {} m", height, sand));
        Restart();
        Object::Create("Deck").Add<MeshCollider>(BoxMesh({-50, kBottom, kEdge}, {50, kTop, -kEdge}));
        Object::Create("Sand").Add<MeshCollider>(
            CollisionMesh{{{-40, sand, -40}, {-40, sand, 40}, {40, sand, 40}, {40, sand, -40}}, {0, 1, 2, 0, 2, 3}});
        // Starts 4 mm inside the side, with his feet exactly on the sand.
        Rigidbody& walker = AddBody<CapsuleCollider>({0, sand + height / 2, kEdge - radius + kPressed}, radius, height);
        walker.Get<Collider>()->Material.Friction = 0;
        walker.SetFrozenRotation(FrozenAxes::All());
        // His legs carry him level, as they carry the hero.
        walker.SetUsesGravity(false);
        float nearest = -kInfinity, lowest = kInfinity;
        for (int step = 0; step < 60; ++step) {
            // Presses 0.06 m further in with every step, so the contact has to answer sideways
            // each time.
            walker.SetVelocity({5, 0, 3});
            RunSteps();
            nearest = std::max(nearest, walker.Position().z);
            lowest = std::min(lowest, walker.Position().y - height / 2);
        }
        EXPECT_LT(nearest, kEdge - radius + 0.02f) << "he went into the deck's side";
        // A push along the face's normal instead of out of the side would drive him down, which
        // the check on z alone would not show.
        EXPECT_GT(lowest, sand - 0.02f) << "he was pressed into the sand";
    }
}

}  // namespace
}  // namespace Testing
