/*
 * Watches the menu's opening from the hero's drop to the moment the menu takes him over, then how
 * his camera gives way to other screens. Both tests poll for the scene object before touching it,
 * because it need not exist when the driver returns. The handover is judged by which animator is
 * enabled, whether the canvas is active and where the hips are.
 */
#include <gtest/gtest.h>

#include "content/art/people/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/missions/cutscenes/start_cut_scene.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

Ref<StartCutScene> Opening() { return Scenes::Find<StartCutScene>(); }

// World position of the hips bone, so it follows the pose itself, even where the character's own
// object stays put.
Vec3 HipsOf(const StartCutScene& opening) {
    return opening.character->Find(Content::BonePath(HumanBone::Hips))->Position();
}

TEST(MenuOpening, TheHeroDropsOntoHisStandStrikesHisPoseAndHandsTheMenuOver) {
    GameDriver game = GameDriver::InMenu(false);
    game.WaitUntil([] { return Opening() && Opening()->characterAnim->IsInitialized(); }, 20s);
    const StartCutScene& opening = *Opening();
    const Object& stand = *opening.character->Parent();
    EXPECT_FALSE(opening.mainAnim->IsEnabled());
    EXPECT_FALSE(game.Shows("Home")) << "the menu waits for him";
    EXPECT_GT(HipsOf(opening).y, stand.Position().y + 3) << "he comes down from above";

    // Each wait counts from the shot before, so the pictures fall about 330, 580, 1450, 1950 and
    // 2350 ms after the checks above.
    const std::pair<Duration, const char*> moments[] = {
        {330ms, "opening-1-dropping"}, {250ms, "opening-2-landed"}, {870ms, "opening-3-rising"},
        {500ms, "opening-4-turning"},  {400ms, "opening-5-pose"},
    };
    for (const auto& [wait, shot] : moments) {
        game.Wait(wait);
        game.Screenshot(shot);
    }
    Vec3 lastHips = HipsOf(opening);
    // The hips are sampled before each frame, so on leaving the loop lastHips holds the pose from
    // just before the frame that switched the canvas on. The main animator must stay off until
    // then.
    while (!opening.uiCanvas->IsActiveSelf()) {
        ASSERT_FALSE(opening.mainAnim->IsEnabled());
        lastHips = HipsOf(opening);
        game.RunFrames(1);
    }
    game.RunFrames(1);
    EXPECT_TRUE(opening.mainAnim->IsEnabled());
    EXPECT_FALSE(opening.characterAnim->IsEnabled());
    EXPECT_EQ(opening.character->LocalPosition(), kZero);
    EXPECT_NEAR(Distance(stand.Position(), StartCutScene::kStagePlace), 0, 1e-3f);
    EXPECT_NEAR(Angle(stand.Rotation(), Yaw(StartCutScene::kStageTurn)), 0, 0.1f);
    EXPECT_LT(Distance(HipsOf(opening), lastHips), 0.03f) << "the menu's stance takes over where the clip ends";
    EXPECT_NEAR(HipsOf(opening).y - stand.Position().y, 0.97f, 0.05f) << "standing on his stand";

    game.WaitToShow("Home");
    game.Screenshot("opening-6-menu");
    const Camera& eye = *opening.character->Parent()->GetInChildren<Camera>();
    EXPECT_TRUE(eye.IsEnabled());
    game.Click("OpenSettings");
    game.WaitToShow("Settings");
    EXPECT_FALSE(eye.IsEnabled()) << "he does not peep over a card";
    game.Press(Key::Escape);
    game.WaitToShow("Home");
    EXPECT_TRUE(eye.IsEnabled());
    game.Click("OpenCharacters");
    game.Wait(500ms);
    EXPECT_FALSE(eye.IsEnabled()) << "he makes way for the characters on show";
    game.Click("CloseCharacters");
    game.Wait(500ms);
    EXPECT_TRUE(eye.IsEnabled());
}

TEST(MenuOpening, APromptThatPausesTheGameDoesNotHoldTheMenuBack) {
    GameDriver game = GameDriver::InMenu(false);
    game.WaitUntil([] { return static_cast<bool>(Opening()); }, 20s);
    // With scaled time stopped, the menu can only appear if the opening does not depend on it. The
    // scale is global, so it goes back to 1 afterwards.
    Time::SetScale(0);
    game.WaitToShow("Home", 5s);
    Time::SetScale(1);
}

}  // namespace
}  // namespace Testing
