/*
 * Checks how a cut-scene manager steps through its frames and how it reports the end. Each test
 * queues frames of actions, calls Play, and lets the game run for chosen times; Init's two
 * callbacks count a normal finish and a forced one separately. Timed actions end by their own
 * clock or never, so the waits are picked to fall between the expected changes of frame.
 */
#include <gtest/gtest.h>

#include "content/templates/camera/cut_scene_camera.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player.h"
#include "game/missions/cutscenes/cutscene_actions.h"
#include "game/missions/cutscenes/cutscene_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Ends by itself after its time, or never.
class Timed : public Cutscene {
public:
    // A negative time means that the action goes on until something else ends it.
    float Seconds = -1;
    Ref<CameraMode> ModeAtStart;

    void StartScene() override {
        Cutscene::StartScene();
        left = Seconds;
        // Noted at the start, so a test can tell which camera mode was in force before later
        // actions of the same frame began.
        ModeAtStart = CameraManager::Instance()->GetCurrentCameraMode();
    }

private:
    void OnFrame() override {
        // The second condition covers actions without a time as well as those whose time has run
        // out, so EndScene is called once per start.
        if (!IsPlaying || left < 0) return;
        left -= Time::Delta();
        if (left < 0) EndScene(true);
    }

    float left = -1;
};

/// Over as soon as it starts, as a walk to where he already stands is.
class Instant : public Cutscene {
public:
    void StartScene() override {
        Cutscene::StartScene();
        EndScene(true);
    }
};

class Cutscenes : public ::testing::Test {
protected:
    // Runs after the members are initialised, so the game is already in the city when the
    // manager's object is created.
    Cutscenes() { scene = Object::Create("Cut-scene").Add<CutsceneManager>(); }

    Timed& Action(float seconds, bool isMain = false) {
        Timed& action = scene->Host().AddChild("Action").Add<Timed>();
        action.Seconds = seconds;
        action.IsMainAction = isMain;
        return action;
    }

    void Play() {
        scene->Init([this] { ++finished; }, [this] { ++forced; });
    }

    GameDriver game = GameDriver::InCity();
    Ref<CutsceneManager> scene;
    int finished = 0, forced = 0;
};

TEST_F(Cutscenes, FramesFollowEachOtherAndAMainActionMayEndItsFrame) {
    Timed& slow = Action(-1);
    // The slow action never ends by itself; the frame ends only because its main action does after
    // 0.5 seconds, and slow is stopped with it.
    scene->Scenes.push_back({.Name = "Both", .Scenes = {Action(0.5f, true), slow}, .EndMainAction = true});
    scene->Scenes.push_back({.Name = "Last", .Scenes = {Action(0.3f)}});
    Play();
    EXPECT_EQ(scene->CurrentIndex(), 0);
    // 0.7 seconds lies after the first frame's end at 0.5 and before the second's at about 0.8.
    game.Wait(700ms);
    EXPECT_EQ(scene->CurrentIndex(), 1);
    EXPECT_FALSE(slow.IsPlaying);
    game.Wait(500ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_FALSE(scene->Inited());
    // The index stays on the last frame after the end and does not run past the list.
    EXPECT_EQ(scene->CurrentIndex(), 1);
}

TEST_F(Cutscenes, AFrameWithNothingToPlayMovesOnAtOnce) {
    scene->Scenes.push_back({.Name = "Main", .Scenes = {Action(0.3f, true), Action(-1)}, .EndMainAction = true});
    // Has a time of 5 seconds but no actions. The 0.6 second wait is only enough if that time is
    // not sat out.
    scene->Scenes.push_back({.Name = "Pause", .Time = 5});
    Play();
    game.Wait(600ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(forced, 0);
}

TEST_F(Cutscenes, AFrameThatOverrunsIsGivenUpNotFinished) {
    Timed& endless = Action(-1);
    // The limit is 2 seconds: still running at 1.5, given up by 2.5, and reported as forced.
    scene->Scenes.push_back({.Name = "Endless", .Scenes = {endless}, .Time = 2});
    Play();
    game.Wait(1500ms);
    EXPECT_TRUE(scene->Inited());
    game.Wait(1s);
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(endless.IsPlaying);
}

TEST_F(Cutscenes, TheHerosDeathStopsEverything) {
    Timed& endless = Action(-1);
    scene->Scenes.push_back({.Name = "Endless", .Scenes = {endless}});
    Play();
    game.Wait(200ms);
    game.Hero().Die();
    game.Hero().GoDie();
    game.RunFrames(2);
    // Both death calls were made, yet the end is reported once.
    EXPECT_EQ(forced, 1);
    EXPECT_FALSE(endless.IsPlaying);
}

TEST_F(Cutscenes, TwoCameraHoldsInARowKeepTheCameraBetweenThem) {
    const auto hold = [&](Vec3 at) -> CustscenCameraControl& {
        auto& camera = scene->Host().AddChild("Hold").Add<CustscenCameraControl>();
        camera.CameraMode = Content::CutSceneCameraTemplate();
        // The eye is placed relative to the hero, wherever the city put him.
        camera.CameraPosition = scene->Host().AddChild("Eye", game.Hero().Position() + at);
        camera.IsMainAction = true;
        return camera;
    };
    CameraManager& rig = *CameraManager::Instance();
    Timed& spy = Action(0.3f, true);
    scene->Scenes.push_back({.Name = "One", .Scenes = {hold({4, 3, 4}), Action(0.3f, true)}, .EndMainAction = true});
    // The spy is listed before the hold, so it starts before this frame's hold can take the
    // camera. A mode other than the default at that moment means that the first frame's hold was
    // not released in between.
    scene->Scenes.push_back({.Name = "Two", .Scenes = {spy, hold({-4, 3, 4})}, .EndMainAction = true});
    Play();
    game.Wait(200ms);
    EXPECT_NE(rig.GetCurrentCameraMode(), rig.ActivateModeOnStart);
    game.Wait(200ms);
    ASSERT_EQ(scene->CurrentIndex(), 1);
    EXPECT_NE(spy.ModeAtStart, rig.ActivateModeOnStart);
    EXPECT_NE(rig.GetCurrentCameraMode(), rig.ActivateModeOnStart);
    game.Wait(400ms);
    EXPECT_EQ(finished, 1);
    // Only after the last frame does the camera go back to its starting mode.
    EXPECT_EQ(rig.GetCurrentCameraMode(), rig.ActivateModeOnStart);
}

TEST_F(Cutscenes, AMainActionOverAtItsStartLeavesNothingOfItsFramePlaying) {
    Instant& instant = scene->Host().AddChild("Instant").Add<Instant>();
    instant.IsMainAction = true;
    Timed& endless = Action(-1);
    // The instant action ends inside its own StartScene, while the frame is still being started.
    // The endless one, listed after it, must not be left running by that.
    scene->Scenes.push_back({.Name = "Gone", .Scenes = {instant, endless}, .EndMainAction = true});
    scene->Scenes.push_back({.Name = "Last", .Scenes = {Action(0.3f)}, .Time = 2});
    Play();
    // No game time has passed since Play, so the move to the next frame happened within Init.
    EXPECT_EQ(scene->CurrentIndex(), 1);
    EXPECT_FALSE(endless.IsPlaying);
    game.Wait(500ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(forced, 0);
    EXPECT_FALSE(endless.IsPlaying);
}

}  // namespace
}  // namespace Testing
