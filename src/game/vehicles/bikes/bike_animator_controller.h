#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeController;
class PlayerInteractionsManager;

/// Hands the rider's body to a bicycle's animator: it bends his bones towards the seated pose, then lets the
/// bicycle's clips pedal him, steer him and lean him.
class BikeAnimatorController : public Component {
public:
    /// It poses the rider after animation, before the camera frames him.
    BikeAnimatorController() { RunFirstIn(Hook::AfterAnimation); }

    static constexpr float maxAnimatorSpid = 4;     ///< The animator's "Speed" at the top speed.
    static constexpr float tweakingTimeout = 0.3f;  ///< Seconds of bending his bones before the swap.

    float TimeToSit = 0.4f;  ///< Seconds from getting on to sitting down.
    bool sit = false;

    void Init(BikeController& owner, Ref<Animator> animator);
    void DeInit();

private:
    void OnFrame() override;
    void OnAfterAnimation() override;
    Routine SitDown(Ref<Animator> target);

    Ref<Animator> animator;
    Ref<BikeController> bikeController;
    Ref<PlayerInteractionsManager> playerInteractionsManager;
    bool isTweaking = false;
    float tweakingTimer = 0;
};

}  // namespace Game
