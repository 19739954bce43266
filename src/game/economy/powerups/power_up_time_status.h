#pragma once

#include <map>

#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine::Ui {
class AspectFitter;
class Grid;
class Image;
class Rectangle;
class Text;
}  // namespace Engine::Ui

namespace Game {

class GameItemPowerUp;

/// One running power-up on the head-up display: its icon, the time it has left and a bar that fills as it runs out.
class PowerUpTimeStatusItem : public Component {
public:
    static constexpr float MaxTimeDiff = 4;            ///< Seconds that the shown time may drift from the real one.
    static constexpr float DescriptionShowedTime = 3;  ///< Seconds.

    Ref<Ui::Image> ShowedImage;
    Ref<Ui::Image> Filler;
    Ref<Ui::Text> TimerText;
    bool ShowDescriptionOnClick = false;

    Ref<GameItemPowerUp> CurrentPowerUp() const { return currentPowerUp; }
    void Init(GameItemPowerUp& powerUp);
    /// The item's description and its time, for a few seconds, over the item.
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

private:
    void OnFrame() override;

    Ref<GameItemPowerUp> currentPowerUp;
    float remainingTime = 0;
    int lastRemMin = -1, lastRemSec = -1;
};

/// Lists the power-ups that run, in the order they were switched on, and grows with them.
class PowerUpTimeStatusPanel : public Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;  ///< Seconds.

    Ref<Ui::Rectangle> ContentContainer;
    Template StatusItemPrefab;
    Ref<Ui::AspectFitter> RatioFitter;
    Ref<Ui::Grid> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< Below 1: no limit.
    int MinRemainingDurationToShow = 0;  ///< Seconds; below 1 shows all, else only those this close to their end.

    int ShownCount() const { return static_cast<int>(trackedPowerUps.size()); }

private:
    void OnCreate() override;
    void OnEnable() override { CheckActualPowerUps(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void CheckActualPowerUps();
    void Fill();

    std::vector<Ref<GameItemPowerUp>> trackedPowerUps;
    std::map<Ref<GameItemPowerUp>, Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdateProc{this, &PowerUpTimeStatusPanel::CheckActualPowerUps, CheckActualPowerUpPeriod};
    Ref<Ui::Image> image;
    float lastAspectRatio = 0;
};

}  // namespace Game
