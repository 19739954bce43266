/*
 * Records which trigger and collision hooks are raised, in what order and with what data. A
 * Listener turns the calls it gets into a string, so a whole history is compared at once: with one
 * contact, a step adds at most one letter. Cases build a body and a static collider, put listeners
 * on both sides, run a few steps, change something and run a few more.
 */
#include "physics_test.h"

namespace Testing {
namespace {

/// Writes a letter for each hook: Enter, stay, eXit.
struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { Hear('E'); }
    void OnTriggerStay(Collider& other) override { Hear('s'); }
    void OnTriggerExit(Collider& other) override { Hear('X'); }
    // Keeps the data of the latest entering collision, so a second contact would overwrite the
    // first.
    void OnCollisionEnter(const Collision& collision) override { First = collision, Hear('E'); }
    void OnCollisionStay(const Collision& collision) override { Hear('s'); }
    void OnCollisionExit(const Collision& collision) override { Hear('X'); }

    // The letter is written before OnEnter is called, and nothing is touched after it. OnEnter may
    // switch off or destroy the very object this listener sits on.
    void Hear(char letter) {
        Heard += letter;
        if (letter == 'E' && OnEnter) OnEnter();
    }

    std::string Heard;
    Collision First;
    std::function<void()> OnEnter;
};

using PhysicsHooks = PhysicsTest;

/// A static trigger, and in it a ball on a child of a body.
struct Stage {
    Collider& Zone;
    Rigidbody& Body;
    Collider& Ball;
};

TEST_F(PhysicsHooks, TriggerRules) {
    using Act = void (*)(Stage);
    // Lambdas without captures turn into plain function pointers, so each rule can only reach the
    // scene through its Stage.
    const Act nothing = [](Stage) {};
    // Before runs ahead of the first two steps and Midway between them and the last two. Unbroken
    // contact thus reads "Esss", an end at midway "EsX", since the fourth step adds nothing, and a
    // start at midway "Es".
    const struct {
        const char* Rule;
        Act Before, Midway;
        const char* Heard;
    } cases[] = {
        {"stay comes every step", nothing, nothing, "Esss"},
        {"leaving", nothing,
         [](Stage s) {
             // 9 m is far outside the zone, which reaches 1 m from the origin.
             s.Body.Host().Move({9, 0, 0});
         },
         "EsX"},
        {"two triggers", [](Stage s) { s.Ball.SetTrigger(true); }, nothing, "Esss"},
        {"kinematic", [](Stage s) { s.Body.SetKinematic(true); }, nothing, "Esss"},
        {"asleep", nothing, [](Stage s) { s.Body.Sleep(); }, "Esss"},
        {"switched on over a sleeper", [](Stage s) { s.Zone.SetEnabled(false); },
         [](Stage s) { s.Body.Sleep(), s.Zone.SetEnabled(true); }, "Es"},
        {"moved onto a sleeper",
         [](Stage s) {
             // Out of reach for the first two steps; Midway then puts the zone back over a body
             // that is already asleep.
             s.Zone.Host().Move({9, 0, 0});
         },
         [](Stage s) { s.Body.Sleep(), s.Zone.Host().SetPosition(kZero); }, "Es"},
        {"re-used at once", nothing, [](Stage s) { s.Zone.Host().SetActive(false), s.Zone.Host().SetActive(true); },
         "EsEs"},
        {"no exit on deactivation", nothing, [](Stage s) { s.Body.Host().SetActive(false); }, "Es"},
        {"not its own body", [](Stage s) { s.Zone.Host().SetParent(s.Body.Host()); }, nothing, ""},
        {"layers that do not meet", [](Stage) { Physics::SetLayersCollide(Layer::Water, Layer::Default, false); },
         [](Stage s) { s.Zone.Host().SetLayer(Layer::Water); }, "EsX"},
        {"only the bounds overlap",
         [](Stage s) {
             // The ball's bounds overlap the zone's by 0.1 m on both axes, but its centre is
             // √(0.4² + 0.4²) = 0.57 m from the zone's corner, more than its radius of 0.5.
             s.Body.Host().Move({1.4f, 1.4f, 0});
         },
         nothing, ""},
    };
    for (const auto& [rule, before, midway, heard] : cases) {
        Restart();
        Rigidbody& body = Object::Create("Body").Add<Rigidbody>();
        body.SetUsesGravity(false);
        const Stage stage{AddBlock(kZero, {2, 2, 2}), body, body.Host().AddChild("Ball").Add<SphereCollider>()};
        stage.Zone.SetTrigger(true);
        // The zone, the ball's own object and the body's object: all three must hear the same
        // letters.
        const Listener* listeners[] = {&stage.Zone.Host().Add<Listener>(), &stage.Ball.Host().Add<Listener>(),
                                       &body.Host().Add<Listener>()};
        // A listener that is switched off still gets its hooks, as the comparison below demands of
        // this one too.
        body.Get<Listener>()->SetEnabled(false);
        before(stage);
        RunSteps(2);
        midway(stage);
        RunSteps(2);
        for (const Listener* listener : listeners) EXPECT_EQ(listener->Heard, heard) << rule;
    }
}

TEST_F(PhysicsHooks, ATriggerOnABodyFindsScenery) {
    Object::Create("Ground").Add<MeshCollider>(Grid(4, 1));
    Rigidbody& thrown = AddBody({2, 1, 2});
    // As a trigger it is not held up by the ground but falls through, which gives an enter, some
    // stays and an exit. Here the trigger is on the moving side and the ground is an ordinary
    // collider.
    thrown.Get<Collider>()->SetTrigger(true);
    const Listener& listener = thrown.Host().Add<Listener>();
    RunSteps(50);
    EXPECT_THAT(listener.Heard, testing::MatchesRegex("Es+X"));
}

TEST_F(PhysicsHooks, ACollisionTellsBothSidesOfTheWholeImpact) {
    // A step covers 20 × 0.02 = 0.4 m, so the three starts place the impact at different moments
    // within a step. What is reported must not depend on that.
    for (const float start : {0.0f, 0.13f, 0.29f}) {
        Restart();
        BoxCollider& wall = AddBlock({0, 0, 3}, {4, 4, 1});
        Rigidbody& body = Object::Create("Body").Add<Rigidbody>(10.0f);
        Collider& ball = body.Host().AddChild("Ball", {0, 0, start}).Add<SphereCollider>();
        body.SetUsesGravity(false);
        body.SetVelocity({0, 0, 20});
        const Listener &mover = body.Host().Add<Listener>(), &struck = wall.Host().Add<Listener>();
        const Listener& child = ball.Host().Add<Listener>();
        RunSteps(10);
        // Backing away ends the contact, which brings the exit.
        body.SetVelocity({0, 0, -5});
        RunSteps(3);

        EXPECT_THAT(mover.Heard, testing::MatchesRegex("Es+X"));
        EXPECT_EQ(struck.Heard, mover.Heard);
        // Unlike a trigger's, a collision's hooks go to the body's object and not to the child
        // that holds the collider.
        EXPECT_EQ(child.Heard, "");
        ASSERT_EQ(mover.First.Contacts.size(), 1u);
        EXPECT_THAT(mover.First.Contacts[0].Point, IsNear(Vec3(0, 0, 2.5f), 0.01f));
        // Each side sees the impact from its own end: the normal points towards the listener, and
        // the other's velocity is taken relative to its own. The impulse is that of a full stop,
        // 10 kg × 20 m/s = 200.
        for (const auto& [collision, normal] : {std::pair{mover.First, kBack}, {struck.First, kForward}}) {
            EXPECT_THAT(collision.Contacts[0].Normal, IsNear(normal, 1e-3f));
            EXPECT_THAT(collision.RelativeVelocity, IsNear(normal * 20.0f, 1e-3f));
            EXPECT_THAT(collision.Impulse, IsNear(normal * 200.0f, 1.0f));
        }
        // The wall has no body, so the mover gets a null OtherBody; the wall is told both the ball
        // and the body it belongs to.
        EXPECT_TRUE(mover.First.Other == &wall && !mover.First.OtherBody);
        EXPECT_TRUE(struck.First.Other == &ball && struck.First.OtherBody == &body);
    }
}

TEST_F(PhysicsHooks, AHookMayChangeTheCollidersThatRaisedIt) {
    using Act = void (*)(Collider&);
    // Each change ends the contact from within its own enter hook. The ground's listener must
    // still hear the E, and an X only where the ball lives on without its body.
    const struct {
        const char* Rule;
        Act Change;
        const char* Heard;
    } cases[] = {
        {"switched off", [](Collider& ball) { ball.SetEnabled(false); }, "E"},
        {"pooled", [](Collider& ball) { ball.Host().Root().SetActive(false); }, "E"},
        {"destroyed", [](Collider& ball) { ball.Host().Root().Destroy(); }, "E"},
        {"made static", [](Collider& ball) { ball.Host().SetParent(nullptr), ball.Body(); }, "EX"},
    };
    for (const bool isTrigger : {false, true}) {
        for (const auto& [rule, change, heard] : cases) {
            Restart();
            Rigidbody& body = Object::Create("Body").Add<Rigidbody>();
            // At 0.49 m a ball of radius 0.5 is already 0.01 m into the ground, so the first step
            // raises the hook.
            Collider& ball = body.Host().AddChild("Ball", {0, 0.49f, 0}).Add<SphereCollider>();
            // Runs inside RunSteps below, within the same pass, so the references it holds are
            // still good.
            body.Host().Add<Listener>().OnEnter = [&, change = change] { change(ball); };
            BoxCollider& ground = AddGround();
            ground.SetTrigger(isTrigger);
            const Listener& witness = ground.Host().Add<Listener>();
            RunSteps(4);
            EXPECT_EQ(witness.Heard, heard) << rule << (isTrigger ? " in a trigger" : " in a collision");
        }
    }
}

}  // namespace
}  // namespace Testing
