/*
 * Builds the shortcuts that begin a run in the city or at the menu, and places the hero there.
 * Each shortcut replaces the start callback, which prepares the save before any scene loads, and
 * then waits until the game can be played. The callback runs again at every relaunch, so it fills
 * in only keys that the save lacks.
 */
#include "content/scenes/front/ads_prefab.h"
#include "content/scenes/persistent_managers.h"
#include "engine/device/calendar.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player_manager.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "support/game_driver.h"

namespace Testing {

GameDriver GameDriver::InCity(LaunchOptions options, std::function<void()> beforeLoad) {
    // Captured by value, because the callback outlives this call. A start that the caller put into
    // the options is overwritten.
    options.Start = [beforeLoad] {
        // As on a device that the benchmark found capable, unless the save knows better.
        if (!Game::BaseProfile::HasKey("QualityLevel")) {
            Game::QualityManager::ChangeQuality(Game::QualityLvls::High, false);
        }
        // As a player who has had today's gift, so that its panel covers nothing; a test may clear the key.
        if (!Game::BaseProfile::HasKey(Game::DailyBonusesManager::bonusReceivingTimeKey)) {
            Game::BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                          Game::DailyBonusesManager::bonusReceivingTimeKey);
        }
        // Comes after the defaults, so that it can change or clear them, and before the managers
        // and the scene that may read them.
        if (beforeLoad) beforeLoad();
        Content::AddPersistentManagers(Scenes::Current());
        Content::AddAdsPrefab(Scenes::Current());
        Scenes::Load("Environment");
    };
    GameDriver game(std::move(options));
    // The panel is asked only once loading is over, as its instance may not exist before.
    game.WaitUntil([] { return !Scenes::IsLoading() && !Game::WaitingPanelController::Instance()->IsWaiting(); }, 1s);
    return game;
}

GameDriver GameDriver::InMenu(bool afterOpening) {
    GameDriver game({.Start = [] {
        // Has to be asked before the mark below is set, or the quality would never be chosen. On a
        // relaunch the mark is found, and the player's own quality stays.
        if (!Game::PerformanceDetecting::IsDetected())
            Game::QualityManager::ChangeQuality(Game::QualityLvls::High, false);
        Game::PerformanceDetecting::MarkDetected();
        if (!Game::BaseProfile::HasKey(Game::DailyBonusesManager::bonusReceivingTimeKey)) {
            Game::BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                          Game::DailyBonusesManager::bonusReceivingTimeKey);
        }
        Content::StartGame();
    }});
    if (afterOpening) game.WaitToShow("Home");
    return game;
}

void GameDriver::WaitToShow(std::string_view path, Duration limit) {
    WaitUntil([&] { return Shows(path); }, limit);
    Wait(std::chrono::milliseconds(400));
}

// Looked up at each call, so a change of hero is followed.
Game::Player& GameDriver::Hero() { return *Game::PlayerManager::Instance()->Player; }

void GameDriver::PlaceHero(Vec3 position, float heading) {
    Hero().Host().SetPose(position, Yaw(heading));
    // Speed from before the move would carry him off the spot.
    Hero().MainRigidbody()->SetVelocity(kZero);
    // A hero who has just appeared is not knocked down for the distance that he has covered.
    Hero().SetEnabled(false);
    Hero().SetEnabled(true);
    Game::CameraManager::Instance()->CutToTarget();
    RunFrames(2);
}

}  // namespace Testing
