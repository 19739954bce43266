#include "content/scenes/persistent_managers.h"
#include "engine/scene/scenes.h"
#include "support/game_driver.h"

namespace Testing {

GameDriver GameDriver::InCity(LaunchOptions options, std::function<void()> beforeLoad) {
    options.Start = [beforeLoad] {
        if (beforeLoad) beforeLoad();
        Content::AddPersistentManagers(Scenes::Current());
        Scenes::Load("Environment");
    };
    GameDriver game(std::move(options));
    game.WaitUntil([] { return !Scenes::IsLoading(); }, 1s);
    return game;
}

}  // namespace Testing
