/*
 * Plays the debug buttons by touch in a running city and checks each by the game state it leaves
 * behind. The first test follows one session in order: money, then the quest, then a waypoint set
 * on the full map, which gives the teleport button its goal. The second holds on to the camera
 * configuration that is current when it begins, so the view must stay the same between its two
 * touches.
 */
#include <gtest/gtest.h>

#include "../missions/quest_play.h"
#include "content/city/layout/places.h"
#include "engine/render/camera.h"
#include "engine/ui/rectangle.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/camera/config/config.h"
#include "game/character/player/player.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/missions/game_event_manager.h"
#include "game/ui/map/mini_map.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

TEST(Cheats, OnlyADebugRunHasThemAndTheyPayMoveTheQuestOnAndCarryTheHeroToHisMark) {
    {
        // The braces end this ordinary game before the debug one below is begun.
        GameDriver game = GameDriver::InCity();
        EXPECT_FALSE(game.Shows("Cheats"));
    }
    GameDriver game = GameDriver::InCity({.Debug = true}, [] { GlobalContants->loadOpenWorldMode = true; });
    game.Wait(1s);
    ASSERT_TRUE(game.Shows("Cheats"));

    const int money = PlayerInfoManager::Money();
    game.Touch("Cheats/Weapon");
    EXPECT_GT(PlayerInfoManager::Money(), money);

    GameEventManager& quests = *GameEventManager::Instance();
    ASSERT_FALSE(quests.availableQwests.empty());
    const Ref<Qwest> quest = quests.availableQwests.front();
    StartQuest(game, quest->Name);
    Settle(game);
    ASSERT_EQ(quests.MarkedQwest, quest);
    const Ref<BaseTask> first = quest->currentTask;
    game.Touch("Cheats/Task");
    EXPECT_NE(quest->currentTask, first);
    Settle(game);

    // A waypoint on the far side of the city, set on the full map.
    const Vec3 far = Content::PlaceNamed("Cargo Port").Position;
    MiniMap& map = *MiniMap::Instance();
    game.Press(Key::M);
    game.Wait(300ms);
    const Rect shown = Scenes::FindObject("FullMap/Map")->Get<Ui::Rectangle>()->ScreenRect();
    // The way to the mark, in metres, is divided by the map's full span of twice its size and then
    // scaled to pixels. With a size of 200, a place 100 metres east lies 100 / 400, a quarter of
    // the picture's width, right of its centre.
    game.ClickAt(shown.Center() + (Ground(far) - Ground(map.Host().Position())) / (2 * map.Size()) * shown.Size());
    game.RunFrames(4);
    ASSERT_TRUE(map.UserMarkShown());
    game.Press(Key::M);
    game.Wait(300ms);
    game.Touch("Cheats/Teleport");
    game.Wait(1s);
    game.Screenshot("cheat-teleport");
    EXPECT_LT(Distance(Ground(game.Hero().Position()), Ground(map.UserMark->Position())), 3);
    // On the quay, not high above it.
    EXPECT_LT(game.Hero().Position().y, 5);
}

TEST(Cheats, TheCameraButtonOpensTheLiveEditorOfTheRunningViewAndClosesIt) {
    GameDriver game = GameDriver::InCity({.Debug = true});
    game.Wait(1s);
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    // A cast to a reference throws when the configuration is not an editable one, so the test
    // fails here.
    auto& config = dynamic_cast<EditableConfig&>(*mode->Configuration());
    const float fieldOfView = Camera::Main()->FieldOfView;
    game.Touch("Cheats/Camera");
    EXPECT_TRUE(config.view);
    game.KeyDown(Key::LeftAlt);
    game.RunFrames(3);
    game.Screenshot("cheat-camera-editor");
    // The editor's rows lie on the left, over the game; the first is the field of view, widest at its right end.
    game.ClickAt({340, 720 - 50});
    // From 60 the click must bring the view above 80, and from 90 above 90.
    EXPECT_GT(Camera::Main()->FieldOfView, std::max(fieldOfView, 80.0f));
    game.KeyUp(Key::LeftAlt);
    game.Touch("Cheats/Camera");
    EXPECT_FALSE(config.view);
}

}  // namespace
}  // namespace Testing
