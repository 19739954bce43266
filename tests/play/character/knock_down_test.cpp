/*
 * Plays the hero's falls into a ragdoll in a running city and checks how he lies, rises, is hurt,
 * dies, revives and floats. Apart from the crate test, which leaves the fall to a collision, the
 * tests call ReplaceOnRagdoll themselves. They then let game time pass until the ragdoll's handler
 * reaches a given state or the hero's own body is active again. The fixture shares one driver and
 * one hero, and its lookups go through the current ragdoll, so they need him to be down when they
 * are called.
 */
#include <gtest/gtest.h>

#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/flight_effects.h"
#include "game/character/player/player.h"
#include "game/population/ragdoll/ragdoll_damage_reciever.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Notes, after animation and before the ragdoll's own pass there, as the camera sees them, how far his hips ever stand
/// from where he lay.
class HipsWatch : public Component {
public:
    // While this is empty the watch measures nothing, so it can be added long before there is a
    // ragdoll.
    Ref<Object> Hips;
    Vec3 Lay;
    float Farthest = 0;

private:
    void OnAfterAnimation() override {
        // Keeps the peak, so a single frame in the wrong place still shows when the test reads it
        // at the end.
        if (Hips && Hips->IsActive()) Farthest = std::max(Farthest, Distance(Hips->Position(), Lay));
    }
};

struct KnockDown : testing::Test {
    // The members below are built before this body runs, so there is already a game to wait in.
    KnockDown() { game.Wait(1s); }

    // Looked up afresh at each call, through whatever ragdoll is current. A test that needs the
    // handler after he has risen must keep the Ref.
    Ref<RagdollWakeUper> Handler() { return hero.CurrentRagdoll()->GetInChildren<RagdollWakeUper>(); }
    // The bone must exist and carry a receiver, as both are dereferenced unchecked. A hit on it
    // takes the way of a hit on the ragdoll, not on the hero's own body.
    HitEntity& Bone(std::string_view name) {
        return *hero.CurrentRagdoll()->FindDeep(name)->Get<RagdollDamageReciever>();
    }
    // The match is exact, so it has to be called before the state has passed.
    void WaitFor(RagdollState state) {
        game.WaitUntil([&] { return Handler()->CurrentState == state; }, 8s);
    }
    void WaitUntilHeStands() {
        game.WaitUntil([&] { return hero.Host().IsActive(); }, 10s);
    }

    // Must stay above the hero, who is taken from it.
    GameDriver game = GameDriver::InCity();
    Player& hero = game.Hero();
};

TEST_F(KnockDown, HeGetsUpWhereHeLiesWithoutAJump) {
    // A push against his forward direction lays him on his back, one along it on his chest, and
    // each has its own way of getting up.
    for (const auto& [name, push] : {std::pair{"back", -9.0f}, {"chest", 9.0f}}) {
        SCOPED_TRACE(name);
        const float ground = hero.Position().y, knockedAt = Time::Now();
        const Ref<Object> ragdoll = hero.ReplaceOnRagdoll(true, false);
        ragdoll->FindDeep("rig:Spine1")->Get<Rigidbody>()->AddForce(hero.Forward() * push, ForceMode::VelocityChange);
        const Object &hips = *hero.GetRagdollHips(), &head = *ragdoll->FindDeep("rig:Head");
        WaitFor(RagdollState::BlendToAnim);
        EXPECT_GE(Time::Now() - knockedAt, 1.99f);
        // Lying on his back his hips face the sky: with -9 both sides are true, with 9 both are
        // false.
        EXPECT_EQ(hips.Forward().y > 0, push < 0);
        // Taken as the blend begins, to compare with the spot where he stands in the end.
        const Vec3 lay = hips.Position();

        Vec3 lastHead = head.Position();
        // Runs until his own body takes over. The limit of 180 frames ends the test if he never
        // rises.
        for (int frame = 0; !hero.Host().IsActive(); ++frame) {
            ASSERT_LT(frame, 180);
            if (frame % 15 == 0) game.Screenshot(fmt::format("get-up-{}-{}", name, frame / 15));
            // The exchange hands back the head's place of the frame before and stores the present
            // one, so a jump of 15 cm in one step fails. The first step measures zero.
            EXPECT_LT(Distance(head.Position(), std::exchange(lastHead, head.Position())), 0.15f);
            game.RunFrames();
        }
        // Holds the swap from ragdoll to model to the same limit, as a jump could also hide in the
        // change of bodies.
        EXPECT_LT(Distance(hero.rootModel->FindDeep("rig:Head")->Position(), lastHead), 0.15f);
        EXPECT_LT(Length(XZ(hero.Position() - lay)), 1);
        EXPECT_NEAR(hero.Position().y, ground, 0.25f);
        EXPECT_FALSE(ragdoll->IsActive());
        EXPECT_EQ(CameraManager::Instance()->CameraTarget.Get(), &hero.Host());
        game.Wait(1s);
    }
}

TEST_F(KnockDown, FallenFromAHeightHeIsNeverSeenUpThereAsHeGetsUp) {
    // Joins the frame's hooks before his ragdoll does.
    HipsWatch& watch = Object::Create("Hips Watch").Add<HipsWatch>();
    hero.Host().Move(kUp * 4.0f);
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1500ms);
    // Set together with the resting place, with no frame between, so no distance is taken from an
    // unset point. The wait before it has to outlast the fall.
    watch.Hips = hero.GetRagdollHips();
    watch.Lay = watch.Hips->Position();
    WaitUntilHeStands();
    // Rising, his hips come up from the ground and no further.
    EXPECT_LT(watch.Farthest, 1.5f);
}

TEST_F(KnockDown, KnockedOutOfTheSkyHeFallsWithHisWingsOnAndWithoutThemOnFoot) {
    const auto wingsOn = [&] {
        // Wings that are switched off are found too, so the answer rests on whether they are
        // active and not on the search missing them.
        const Ref<RagdollWingsHelper> wings =
            hero.CurrentRagdoll()->GetInChildren<RagdollWingsHelper>(Inactive::Include);
        return wings && wings->Host().IsActive();
    };
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(100ms);
    EXPECT_FALSE(wingsOn());
    WaitUntilHeStands();
    game.Wait(1s);

    game.Hold(Key::F, 1s);
    // Without this the second half would only repeat the fall on foot.
    ASSERT_TRUE(hero.Get<AnimationController>()->IsSuperFlying());
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(300ms);
    game.Screenshot("ragdoll-with-wings");
    EXPECT_TRUE(wingsOn());
}

TEST_F(KnockDown, HitsOnTheRagdollAreHisOwnAndTheHeadsCountFiveTimes) {
    const float health = hero.Health.Current;
    hero.ReplaceOnRagdoll(true, false);
    Bone("rig:Head").OnHit(DamageType::MeleeHit, {}, 4);
    Bone("rig:LeftLeg").OnHit(DamageType::MeleeHit, {}, 4);
    // The head's 4 counts as 20 and the leg's as 4, which makes 24. No frame has run since the
    // hits, so the sum can be exact.
    EXPECT_FLOAT_EQ(hero.Health.Current, health - 24);
    WaitUntilHeStands();
    // The loss goes with him into his own body. The slack leaves room for health that comes back
    // meanwhile.
    EXPECT_NEAR(hero.Health.Current, health - 24, 0.5f);
}

TEST_F(KnockDown, AHardFallHurtsTheRagdoll) {
    const float health = hero.Health.Current;
    hero.Host().Move(kUp * 3.0f);
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1.5s);
    EXPECT_LT(hero.Health.Current, health - 6);
}

TEST_F(KnockDown, AHeavyCrateThrownAtHimHurtsAndFellsHim) {
    const float health = hero.Health.Current;
    Object& crate = Object::Create("Crate");
    crate.SetLayer(Layer::BigDynamic);
    crate.SetPosition(hero.Position() + hero.Host().Forward() * 4.0f + kUp * 1.0f);
    crate.Add<BoxCollider>(Vec3(1, 1, 1));
    // At 20 metres a second it crosses the 4 metres to him in about 0.2 seconds, well inside the
    // wait below.
    crate.Add<Rigidbody>(400.0f).SetVelocity(-hero.Host().Forward() * 20.0f);
    game.WaitUntil([&] { return static_cast<bool>(hero.CurrentRagdoll()); }, 2s);
    EXPECT_LT(hero.Health.Current, health - 10);
}

TEST_F(KnockDown, KilledOnTheGroundHeComesBackAndCanFallAgain) {
    for (const char* choice : {"Revive/Card/Revive", "GoDie"}) {
        SCOPED_TRACE(choice);
        hero.ReplaceOnRagdoll(true, false);
        // Kept from before his death, so that this very ragdoll can be checked after the choice is
        // made.
        const Ref<RagdollWakeUper> handler = Handler();
        WaitFor(RagdollState::Animated);
        Bone("rig:Hips").OnHit(DamageType::Bullet, {}, 10'000);
        game.Wait(500ms);
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        choice == std::string_view("GoDie") ? game.Click(choice) : ReviveWithAdvert(game, choice);
        EXPECT_FALSE(handler->Host().IsActive());
        WaitUntilHeStands();
        EXPECT_EQ(hero.Health.Current, hero.Health.Max);
        game.Wait(8s);

        // A second fall after the revival shows that nothing of the first is left over: he must
        // rise again and then walk.
        hero.ReplaceOnRagdoll(true, false);
        WaitUntilHeStands();
        const Vec3 before = hero.Position();
        game.Hold(Key::W, 1s);
        EXPECT_GT(Distance(hero.Position(), before), 2);
    }
}

TEST_F(KnockDown, InDeepWaterHeDrownsAndACorpseFloats) {
    const Vec3 openSea = WithY(Content::PlaceNamed("Beach").Position + kLeft * 90.0f, Content::kSeaLevel);
    game.PlaceHero(openSea);
    hero.ReplaceOnRagdoll(true, false);
    // Nothing hits him here, so the water alone has to bring up the revive card.
    game.WaitUntil([&] { return game.Shows("Revive/Card/Revive"); }, 3s);
    ReviveWithAdvert(game);
    game.WaitUntil([&] { return hero.IsSwiming; }, 3s);

    hero.ReplaceOnRagdoll(false, true);
    game.Wait(8s);
    EXPECT_NEAR(hero.GetRagdollHips()->Position().y, Content::kSeaLevel, 1);
}

}  // namespace
}  // namespace Testing
