#pragma once

#include "game/game.h"

namespace Game {

/// A zone that offers its pickup for a rewarded advert: entering it opens the in-game screen's pickup offer, leaving
/// it withdraws the offer, so that a late advert no longer pays for it. A weapon zone's sign names the weapon.
class OnTriggerPlayer : public Component {
public:
    bool isCash = false, isGems = false, isHealth = false, isGun = false;
    bool isDragon = false, isDinosaur = false, isHorse = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
    void Withdraw();

    int visitors = 0;  ///< His colliders inside.
};

}  // namespace Game
