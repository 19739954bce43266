#pragma once

#include "game/game.h"

namespace Game {

class HitEntity;

/// Actions for a test scene's buttons: they hurt someone or knock him down. They throw when there is nobody to do it
/// to.
class TestsHelper : public Component {
public:
    Ref<HitEntity> CurrentHitEntity;  ///< The player unless set.
    float dmg = 0;
    bool CanWakeUp = false;

    void SetDamage();
    void ChangeOnRagdoll();
    /// Lets the helpful adverts come without waiting.
    void HelpfulAds();

private:
    void OnCreate() override;
};

}  // namespace Game
