#pragma once

#include "game/camera/input/controls_type.h"
#include "game/core/singleton.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

/// The scene's game-wide switches.
class GameManager : public Component, public Singleton<GameManager, Lookup::Search> {
public:
    /// Gates the debug log lines of the whole game.
    static bool ShowDebugs() { return *showDebugs; }
    static void SetShowDebugs(bool show) { *showDebugs = show; }

    bool IsTransformersGame = false;                ///< Robots transform.
    std::vector<ControlsType> TransformationTypes;  ///< The control panels of their forms.
    Ref<LineRenderer> line;                         ///< Draws the route on the map.

private:
    void OnCreate() override { RegisterInstance(); }
    void OnStart() override;

    static inline PerRun<bool> showDebugs;
};

}  // namespace Game
