#pragma once

#include <functional>

#include "game/game.h"

namespace Game {

class Cutscene;
class Player;

/// A short scripted sequence: frames of actions that start together. While it plays, the cut-scene panel stands in
/// for the game screen.
class CutsceneManager : public Component {
public:
    using Callback = std::function<void()>;

    struct Frame {
        std::string Name;
        std::vector<Ref<Cutscene>> Scenes;
        float Time = 10;             ///< Seconds after which the whole cut-scene is given up.
        bool EndMainAction = false;  ///< The frame ends with its main action.
    };

    std::vector<Frame> Scenes;
    bool ForcedStop = false;

    /// `cb` runs when it has played to the end, `forcedCallback` when it was cut short.
    void Init(Callback cb, Callback forcedCallback);
    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    /// For an action that has ended by itself.
    void CheckFrame(Cutscene& scene);
    void StopFrame();
    void StopScene();
    void StopAllFrame();

private:
    /// The hero's own death is told by the death manager, not by his alive state.
    void OnPlayerDied(float) { StopAllFrame(); }
    void OnFrame() override;
    void StartFrame();
    void ListenToPlayer(bool listen);

    Callback callback, fCallback;
    int sceneIndex = 0;
    bool init = false;
    Ref<Player> player;
    float timer = 0;
};

}  // namespace Game
