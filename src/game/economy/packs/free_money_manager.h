#pragma once

#include <optional>

#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine::Ui {
class Button;
}

namespace Game {

/// A button that asks the helpful-offer manager for free coins, or gems, whenever it is ready to offer them.
class FreeMoneyManager : public Component {
public:
    bool ByGems = false;
    Ref<Object> MoneyButton;

    /// The helpful-offer manager's time between offers; 0 without one.
    float UpdateTime() const;
    virtual void ButtonClick();

protected:
    void OnCreate() override;
    virtual void SlowUpdate();
    /// Whether the helpful-offer manager would make an offer now.
    static bool OfferReady();

private:
    static constexpr float kRefreshPeriod = 1;  ///< Seconds.

    void OnPhysicsStep() override;
    /// A panel that opens in the paused shop gets no steps: it shows the offer's state at once.
    void OnEnable() override { SlowUpdate(); }
    /// Nor does it while it stays open, where another of the shop's buttons may take the offer.
    void OnFrame() override;

    std::optional<SlowUpdateProc> slowUpdateProc;
};

/// The same, which greys its button out while no offer can be made, or hides it.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    bool HideOnDeactivate = false;
    Ref<Ui::Button> button;

    void ButtonClick() override;

private:
    void OnCreate() override;
    void SlowUpdate() override;
};

}  // namespace Game
