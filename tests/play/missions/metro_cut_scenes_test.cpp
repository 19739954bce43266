/*
 * Takes the hero down into a metro station and back up, following the cut scene of each way
 * through its manager's index and Inited flag. Alongside it checks the camera mode, his controls,
 * the buttons and the fade. The order matters: the way down has to end at the metro map before
 * Escape can start the way up.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player.h"
#include "game/missions/cutscenes/cutscene_manager.h"
#include "game/vehicles/metro/metro_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

Vec3 CameraPlace() { return CameraManager::Instance()->SorelCamera->Host().Position(); }
// Any mode other than the one the rig starts in counts as a cut scene.
bool IsInCutSceneMode() {
    const CameraManager& rig = *CameraManager::Instance();
    return rig.GetCurrentCameraMode() != rig.ActivateModeOnStart;
}

TEST(MetroCutScenes, TheHeroIsWalkedDownAndUpWhileTheCameraWatchesAndTheScreenFades) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& place = Content::PlaceNamed("Metro Downtown");
    // Set down 5 cm above the place and turned half round from its heading, so that holding W
    // walks him in.
    game.PlaceHero(place.Position + kUp * 0.05f, place.Heading + 180);
    game.Wait(1s);
    game.KeyDown(Key::W);
    game.WaitUntil([] { return MetroManager::Instance()->InMetro; }, 8s);
    game.KeyUp(Key::W);

    // InMetro is already true while the walk down is still playing, so the station's manager can
    // be fetched here and watched from its first step.
    const CutsceneManager& down = *MetroManager::Instance()->CurrentMetro->MainEnterCutsceneManager;
    // Taken after W is released, so the half metre checked below is covered by the scene and not
    // by the key.
    const Vec3 stepIn = game.Hero().Position();
    game.Wait(500ms);
    game.Screenshot("metro-cut-scene-walk");
    ASSERT_TRUE(down.Inited());
    EXPECT_EQ(down.CurrentIndex(), 0);
    EXPECT_FALSE(game.Hero().IsEnabled()) << "his controls are off while he is walked";
    EXPECT_TRUE(game.Shows("Cutscene"));
    const Ui::Image& fade = *Scenes::FindObject("Cutscene")->Get<Ui::Image>();
    EXPECT_FALSE(game.Shows("Walking/Jump"));
    EXPECT_TRUE(IsInCutSceneMode());
    const Vec3 watchedFrom = CameraPlace();
    game.Wait(500ms);
    EXPECT_LT(Distance(CameraPlace(), watchedFrom), 0.01f) << "the camera holds still";
    EXPECT_GT(Distance(game.Hero().Position(), stepIn), 0.5f) << "he walks on by himself";

    game.WaitUntil([&] { return down.CurrentIndex() == 1; }, 8s);
    EXPECT_TRUE(IsInCutSceneMode()) << "the second hold keeps the camera";
    // Waits for the fade to pass 0.8 alpha, so the picture is taken while the screen is nearly
    // black.
    game.WaitUntil([&] { return fade.Color.a > 0.8f; }, 3s);
    game.Screenshot("metro-cut-scene-dark");
    game.WaitUntil([&] { return game.Shows("Metro/Column/Map"); }, 4s);
    EXPECT_FALSE(down.Inited());
    EXPECT_TRUE(MetroManager::Instance()->InMetro) << "finished, not given up";

    game.Press(Key::Escape);
    game.Wait(600ms);
    const CutsceneManager& up = *MetroManager::Instance()->CurrentMetro->MainExitCutsceneManager;
    EXPECT_TRUE(up.Inited());
    EXPECT_TRUE(IsInCutSceneMode());
    game.Screenshot("metro-cut-scene-coming-up");
    // InMetro turns false at the end of the way up; the short wait after it leaves time for
    // controls, camera and fade to be restored.
    game.WaitUntil([] { return !MetroManager::Instance()->InMetro; }, 12s);
    game.Wait(300ms);
    EXPECT_TRUE(game.Hero().IsEnabled());
    EXPECT_FALSE(IsInCutSceneMode());
    EXPECT_EQ(fade.Color.a, 0);
    EXPECT_TRUE(game.Shows("Walking/Jump")) << "the game screen is back";
}

}  // namespace
}  // namespace Testing
