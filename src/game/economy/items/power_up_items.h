#pragma once

#include <cstdint>

#include "game/economy/items/game_item.h"

namespace Game {

/// Runs for a while once switched on; used up, it needs a cooldown before its time is refilled. Each unit owned
/// adds `Duration`. The time stands still while the shop is open.
class GameItemPowerUp : public GameItem {
public:
    static constexpr float updateCD = 3;  ///< Seconds: the running time falls in steps of this.
    static constexpr auto durationStorePrefix = "duration";
    static constexpr auto cdStartStorePrefix = "cdStart";

    int Duration = 60;            ///< Seconds for each unit owned.
    std::int64_t Cooldawn = 600;  ///< Seconds.

    bool Paused() const { return paused; }
    int RemainingDuration() const { return remainingDuration; }
    /// Whole seconds, for display; negative once over.
    int RemainingCooldawn() const { return remainingCooldawn; }
    bool isActive() const { return active; }

    virtual void Activate();
    virtual void Deactivate();
    void Pause() { paused = true; }
    void Сontinue() { paused = false; }
    void ResetDuration();

    bool CanBeEquiped() const override;
    void UpdateItem() override;
    void OnBuy() override;

protected:
    bool CoolingDown() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    std::string DurationKey() const { return durationStorePrefix + std::to_string(ID); }
    std::string CooldownKey() const { return cdStartStorePrefix + std::to_string(ID); }
    void StoreTimers() const;

    std::int64_t cdStartTime = 0;  ///< A file time.
    float remainingUpdateCD = updateCD;
    int remainingDuration = 0;
    int remainingCooldawn = 0;
    bool paused = false;
    bool active = false;
};

/// Puts another character in the hero's place while it runs.
class GameItemPlayerChanger : public GameItemPowerUp {
public:
    Template NewPlayerPrefab;
    Vec3 ModelSizeVector{1, 2, 1};  ///< Metres of room that the other character needs.

    bool CanBeEquiped() const override;
    void Activate() override;
    void Deactivate() override;
    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override {
        return Parameter<Template>(parameters) == NewPlayerPrefab;
    }

private:
    bool HasRoom() const;
};

}  // namespace Game
