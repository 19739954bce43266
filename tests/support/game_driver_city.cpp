#include "content/scenes/persistent_managers.h"
#include "engine/scene/scenes.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "support/game_driver.h"

namespace Testing {

GameDriver GameDriver::InCity(LaunchOptions options, std::function<void()> beforeLoad) {
    options.Start = [beforeLoad] {
        // As on a device that the benchmark found capable, unless the save knows better.
        if (!Game::BaseProfile::HasKey("QualityLevel")) {
            Game::QualityManager::ChangeQuality(Game::QualityLvls::High, false);
        }
        if (beforeLoad) beforeLoad();
        Content::AddPersistentManagers(Scenes::Current());
        Scenes::Load("Environment");
    };
    GameDriver game(std::move(options));
    game.WaitUntil([] { return !Scenes::IsLoading() && !Game::WaitingPanelController::Instance()->IsWaiting(); }, 1s);
    return game;
}

}  // namespace Testing
