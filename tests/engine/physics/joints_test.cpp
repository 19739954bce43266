/*
 * Puts bodies held by joints, and a sheet of cloth, through hard use and checks that they stay
 * together, keep to their limits and come to rest. Parts are compared in the space of what they
 * hang on, so a joint that gives way shows up as a change of local position however far the whole
 * has moved. Gaps are looked at after every step or frame, since a joint that stretches briefly
 * may look sound at the end.
 */
#include "engine/physics/cloth.h"
#include "physics_test.h"

namespace Testing {
namespace {

using PhysicsJoints = PhysicsTest;

// Looks at linear speed only, and gives 0 for an empty list.
float FastestOf(const std::vector<Ref<Rigidbody>>& bodies) {
    float fastest = 0;
    for (const Ref<Rigidbody>& body : bodies) fastest = std::max(fastest, Length(body->Velocity()));
    return fastest;
}

TEST_F(PhysicsJoints, AThrownRagdollHoldsTogetherAndSettles) {
    for (const Vec3& direction : {kForward, kRight, Vec3(-1, 0.3f, -1), Vec3(0.2f, -1, 0.1f), Vec3(0, 0.2f, 1)}) {
        SCOPED_TRACE(testing::PrintToString(direction));
        Restart();
        AddGround();
        AddBlock({0, 2, 6}, {9, 4, 1});
        // The ragdoll is still inactive here: the local positions are read and the velocities set
        // before the joints first act.
        const std::vector<Ref<Rigidbody>> bodies = AddRagdoll({0, 0.3f, 0});
        std::vector<Vec3> sockets;
        for (const Ref<Rigidbody>& body : bodies) {
            sockets.push_back(body->Host().LocalPosition());
            body->SetVelocity(Normalized(direction) * 20.0f);
        }
        bodies[0]->Host().Root().SetActive(true);
        float widestGap = 0;
        for (int step = 0; step < 200; ++step) {
            RunSteps();
            // Starts at 1 because the first body is the one that the others hang on and is free to
            // travel.
            for (std::size_t i = 1; i < bodies.size(); ++i) {
                widestGap = std::max(widestGap, Distance(bodies[i]->Host().LocalPosition(), sockets[i]));
            }
        }
        EXPECT_LT(widestGap, 0.06f);
        EXPECT_LT(FastestOf(bodies), 0.1f);
        for (const Ref<Rigidbody>& body : bodies) EXPECT_THAT(body->Position().y, testing::FloatNear(0.3f, 0.35f));
    }
}

TEST_F(PhysicsJoints, ARagdollPosedBeyondItsLimitsDoesNotTwitch) {
    const std::vector<Ref<Rigidbody>> bodies = AddRagdoll(kZero);
    for (const Ref<Rigidbody>& body : bodies) {
        // Without gravity or a push, any speed seen afterwards comes from the joints. Limits that
        // are already exceeded must not fling the limbs back.
        body->SetUsesGravity(false);
        body->Host().RotateLocal(Euler(-70, 50, 20));
    }
    bodies[0]->Host().Root().SetActive(true);
    RunSteps(5);
    EXPECT_LT(FastestOf(bodies), 0.01f);
}

TEST_F(PhysicsJoints, ATurretTurnsToItsLimitAndRidesItsHull) {
    AddGround();
    TestVehicle tank(kZero, kNoRotation, 3);
    tank.Body->SetInterpolated(true);
    Object& tower = tank.Body->Host().AddChild("Tower", {0, 1.4f, 0});
    Rigidbody& turret = tower.Add<Rigidbody>(100.0f);
    tower.Add<BoxCollider>();
    HingeJoint& hinge = tower.Add<HingeJoint>();
    hinge.Connect(*tank.Body);
    hinge.Limits = {-160, 160};
    // At 1 rad/s the 160 degrees, 2.79 rad, take almost 3 s of the 5 s run, so the turret reaches
    // its limit and is then pressed against it.
    turret.SetMaxAngularVelocity(1);
    for (const Ref<WheelCollider>& wheel : tank.Wheels) wheel->MotorTorque = 200;
    for (int frame = 0; frame < 300; ++frame) {
        turret.AddRelativeTorque(kUp * 100.0f);
        RunFrames();
        // Checked each frame while the hull drives off and is shown between steps: a turret that
        // lagged behind it would leave its seat.
        ASSERT_THAT(tower.LocalPosition(), IsNear(Vec3(0, 1.4f, 0), 0.01f));
    }
    EXPECT_NEAR(hinge.Angle(), 160, 1);
    EXPECT_LT(Angle(tower.Up(), tank.Body->Host().Up()), 0.5f);
    EXPECT_GT(tank.Speed(), 8);
}

TEST_F(PhysicsJoints, ACapeHangsClearOfTheBodyTrailsAtSpeedAndResets) {
    std::vector<Vec3> rest;
    // Five columns 0.1 m apart and eight rows 0.15 m apart, laid out level behind the shoulders.
    // The division i / 5 is a whole number and gives the row.
    for (int i = 0; i < 5 * 8; ++i) rest.emplace_back((i % 5 - 2) * 0.1f, 1.5f, -0.2f - i / 5 * 0.15f);
    Object& hero = Object::Create("Hero");
    Cloth& cape = hero.Add<Cloth>(5, rest);
    cape.Obstacles = {hero.Add<CapsuleCollider>(0.25f, 1.2f, Vec3(0, 0.7f, 0))};
    // Point 37 is 7 × 5 + 2, the middle of the last row.
    const auto hem = [&] { return cape.Points()[37]; };
    const MeshPtr sheet = cape.Sheet();
    RunSeconds(4);
    // Seven gaps of 0.15 m hang 1.05 m down from 1.5, to 0.45; the z below keeps the hem outside
    // the capsule's radius of 0.25.
    EXPECT_NEAR(hem().y, 0.47f, 0.05f);
    EXPECT_LT(hem().z, -0.27f);
    // What is drawn hangs as the cloth does, with its two sides facing apart.
    const std::vector<Vertex>& drawn = sheet->Data().Vertices;
    ASSERT_EQ(drawn.size(), 2 * rest.size());
    EXPECT_EQ(drawn[37].Position, hem());
    // The back's vertices follow the front's in the same order, so point 37 is drawn again at 37 +
    // 40 = 77.
    EXPECT_EQ(drawn[37 + rest.size()].Position, hem());
    EXPECT_NEAR(Dot(drawn[37].Normal, drawn[37 + rest.size()].Normal), -1, 1e-4f);
    EXPECT_NEAR(Length(drawn[37].Normal), 1, 1e-4f);

    for (int frame = 0; frame < 90; ++frame) {
        // 1 m a frame is 60 m/s, and the jump of 500 m stands for a teleport. Neither may stretch
        // the cape past its 1.05 m from the middle of the top row.
        hero.Move(kForward * (frame == 60 ? 500.0f : 1.0f));
        RunFrames();
        ASSERT_LT(Distance(hem(), rest[2]), 1.06f);
    }
    EXPECT_LT(hem().z, -1);
    cape.SetEnabled(false);
    // Switching it off puts both the points and the drawn sheet back to rest at once, with no
    // frame run in between.
    EXPECT_EQ(hem(), rest[37]);
    EXPECT_EQ(sheet->Data().Vertices[37].Position, rest[37]);
}

}  // namespace
}  // namespace Testing
