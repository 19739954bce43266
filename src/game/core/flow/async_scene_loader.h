#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
struct SceneRequest;
namespace Ui {
class Slider;
}
}  // namespace Engine

namespace Game {

/// Loads a scene behind the loading screen. The name of a game mode chooses that mode and loads the city.
class AsyncSceneLoader : public Component {
public:
    static constexpr float kWaitBeforeLoading = 5;  ///< Seconds.

    Ref<Ui::Slider> m_Slider;
    Ref<Object> m_Panel;  ///< Optional.
    Ref<Animator> anim;   ///< Optional; stopped when the work begins.
    float progress = 0;
    bool loading = false;
    std::string sceneName;

    void ChooseScene(std::string name) { sceneName = std::move(name); }
    void Load();
    void LoadScene(std::string scene);

private:
    Routine Loading(std::string scene);
};

/// Loads a scene at once when it is enabled, and only shows the progress.
class LoadingGamePlay : public Component {
public:
    std::string scene;
    float progress = 0;
    Ref<Ui::Slider> ProgressBar;

private:
    void OnEnable() override;
    void OnFrame() override;

    std::shared_ptr<SceneRequest> async;
};

}  // namespace Game
