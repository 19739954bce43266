#pragma once

#include "game/camera/input/controls_type.h"
#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The on-screen controls for one way of moving.
class ControlPanel : public Component {
public:
    Game::ControlsType ControlsType = Game::ControlsType::None;

    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// Once open in place of `previous`: a finger still held on one of its controls goes on with the same one here.
    virtual void TakeFingersFrom(const ControlPanel& previous) {}

    Game::ControlsType GetPanelType() const { return ControlsType; }
    Ref<Animator> GetPanelAnimator() const;
};

/// A panel within a `SubPanelsController`; the manager does not know it.
class SubPanel : public ControlPanel {};

/// A panel that shows one of several layouts, and remembers which while it is closed.
class SubPanelsController : public ControlPanel {
public:
    std::vector<Ref<Object>> ControlPanels;  ///< The first is taken to be open from the start.

    using ControlPanel::OnOpen;
    /// An index that names no layout is ignored.
    void OnOpen(int index);

private:
    int currentPanelIndex = 0;
};

}  // namespace Game
