#include "content/templates/hero/rides.h"
#include "game/character/props/character_props_controller.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using enum HumanoidBehaiviour;

class Riding : public HeroScene {
protected:
    Object& MountInTheStreet(HumanoidBehaiviour kind) {
        StandAt(street);
        Object& ride = Object::Create("Ride");
        ride.SetPosition(hero.Position() + kForward);
        Content::BuildLyingRide(ride, kind);
        game.WaitUntil([&] { return game.Shows("Walking/Ride"); }, 1s);
        game.Press(Key::E);
        return ride;
    }
};

TEST_F(Riding, EachRideCarriesHimAndIsLeftAMetreBehind) {
    for (const HumanoidBehaiviour kind : {SkateBoard, HoverBoard, Gyro, SmallBicycle}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Object& ride = MountInTheStreet(kind);
        game.Wait(2s);
        EXPECT_TRUE(CharacterPropsController::IsSkating());
        game.Press(Key::F);
        EXPECT_FALSE(hero.IsFlying() || game.Shows("TakeOff/Fly"));

        game.Hold({Key::W, Key::LeftShift}, 3s);
        EXPECT_GT(Distance(hero.Position(), street), 30);
        LookAt(hero.Position() + kRight * 20.0f);
        game.Screenshot(fmt::format("ride-{}", static_cast<int>(kind)));
        game.Press(Key::E);
        EXPECT_THAT(ride.Position(), IsNear(hero.Position() - hero.Forward(), 0.2f));
        EXPECT_TRUE(ride.IsActive() && game.Shows("TakeOff/Fly"));
        ride.Destroy();
    }
}

TEST_F(Riding, AKnockDownCancelsTheMounting) {
    const Object& ride = MountInTheStreet(SkateBoard);
    game.Wait(1500ms);
    hero.ReplaceOnRagdoll(true, false);
    game.WaitUntil([&] { return hero.IsLive(); }, 12s);
    game.Wait(1s);
    EXPECT_FALSE(CharacterPropsController::HasProp() || game.Shows("GetOff"));
    EXPECT_TRUE(ride.IsActive() && body.MainAnimator->CurrentState().IsName("Grounded"));
}

}  // namespace
}  // namespace Testing
