/*
 * Puts the hero on the dinosaur, the horse and the dragon through the game screen's own calls,
 * then checks which body shows, which animation plays and which camera set is in use. The two
 * walking mounts share one loop driven by a table of member pointers, while the dragon has a test
 * of its own. Mounting hides the hero's model and raises his knocking threshold, and leaving the
 * mount, by choice or by death, has to undo it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_math.h"
#include "game/camera/config/config.h"
#include "game/character/player/player.h"
#include "game/ui/screen/ui_game.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Names the set within the current camera mode, such as "Dino" or "DinoSprint", so a change of
// view can be checked as text.
std::string CameraSet() { return CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetCurrentMode(); }

TEST(Mounts, TheDinosaurAndTheHorseCarryHimWithTheirOwnGaitsAndViews) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    UIGame& screen = *UIGame::Instance();
    Player& hero = game.Hero();
    // Pointers to members let one loop body mount, inspect and dismount either animal.
    struct Case {
        void (UIGame::*mount)();
        void (UIGame::*dismount)();
        Ref<Animator> Player::*body;
        const char *walking, *view, *name;
    };
    for (const auto& [mount, dismount, body, walking, view, name] :
         {Case{&UIGame::ActivateDino, &UIGame::DeactivateDino, &Player::dino, "dowalk", "Dino", "dino"},
          Case{&UIGame::ActivateHorse, &UIGame::DeactivateHorse, &Player::horse, "walk", "Horse", "horse"}}) {
        SCOPED_TRACE(name);
        const Vec3 start = game.Hero().Position();
        (screen.*mount)();
        Animator& creature = *(hero.*body);
        EXPECT_TRUE(creature.Host().IsActive());
        EXPECT_FALSE(hero.rootModel->IsActive());
        // Ten times the 10 that he has on foot, which is checked again after he dismounts.
        EXPECT_EQ(hero.OnCollisionKnockingTreshold, 100);

        game.Hold(Key::W, 1500ms);
        EXPECT_TRUE(creature.GetBool(walking));
        EXPECT_GT(Distance(hero.Position(), start), 3);
        game.Screenshot(fmt::format("{}-walking", name));
        // Astride, the view tilts no more than 50 degrees either way.
        for (const float way : {1.0f, -1.0f}) {
            // The mouse goes far past the limit, so the view has to stop at it: 50 degrees one
            // way, then -50 the other.
            game.MoveMouseBy({0, way * 3000}, 500ms);
            EXPECT_NEAR(Math::ToSpherical(Camera::Main()->Forward()).y * kRadToDeg, way * 50, 0.5f);
        }
        game.KeyDown(Key::W);
        // W stays down throughout, so letting go of it afterwards tests the return from the sprint
        // set to the plain one.
        game.Hold(Key::LeftShift, 1500ms);
        EXPECT_EQ(CameraSet(), std::string(view) + "Sprint");
        game.Screenshot(fmt::format("{}-sprinting", name));
        game.KeyUp(Key::W);
        game.Wait(1s);
        EXPECT_EQ(CameraSet(), view);
        EXPECT_FALSE(creature.GetBool(walking));

        (screen.*dismount)();
        EXPECT_FALSE(creature.Host().IsActive());
        EXPECT_TRUE(hero.rootModel->IsActive());
        EXPECT_EQ(hero.OnCollisionKnockingTreshold, 10);
        // The camera is given half a second to come back before its set is read.
        game.Wait(500ms);
        EXPECT_EQ(CameraSet(), "Default");
    }
}

TEST(Mounts, TheDragonTakesOffWithHimAndBeatsItsWingsFasterAtSpeed) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    UIGame& screen = *UIGame::Instance();
    Player& hero = game.Hero();
    screen.ActivateDragon();
    game.Wait(1s);
    EXPECT_TRUE(hero.IsFlying());
    EXPECT_TRUE(hero.dragon->Host().IsActive());
    EXPECT_FALSE(hero.rootModel->IsActive());
    EXPECT_EQ(CameraSet(), "DragonFly");
    game.Hold({Key::W, Key::LeftShift}, 1500ms);
    EXPECT_EQ(hero.dragon->GetFloat("speed"), 2.5f);
    game.Screenshot("dragon-flying");

    // Death takes him off it.
    hero.Die();
    game.Wait(500ms);
    game.Click("GoDie");
    game.Wait(1s);
    // No dismount is called in this test, so both the flag and the creature must have been cleared
    // by his death.
    EXPECT_FALSE(hero.isDragonActive || hero.dragon->Host().IsActive());
    EXPECT_EQ(hero.OnCollisionKnockingTreshold, 10);
}

}  // namespace
}  // namespace Testing
