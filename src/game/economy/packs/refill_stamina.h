#pragma once

#include "game/game.h"

namespace Game {

/// The low-stamina popup: an advert fills the stamina, or the player goes on after an interstitial.
class RefillStamina : public Component {
public:
    static constexpr auto kSprint = "Sprint";

    Ref<Object> popUpAd;

    void RefilStamina();
    void ShowIntAD();

private:
    void OnEnable() override;
    static void HideStaminaPanel();
};

}  // namespace Game
