#pragma once

#include "game/core/singleton.h"

namespace Game {

/// Covers the hitch of a quality change with a panel.
class WaitingPanelController : public Component, public Singleton<WaitingPanelController> {
public:
    static constexpr int kFramesShown = 10;

    Ref<Object> PanelWaiting;

    /// The callback runs at the end of the next frame, when the panel has surely been drawn.
    void StartWaiting(std::function<void()> callback);
    bool IsWaiting() const { return timer != 0; }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnAfterAnimation() override;

    std::int64_t timer = 0;  ///< The frame in which the panel hides.
};

}  // namespace Game
