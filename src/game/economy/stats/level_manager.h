#pragma once

#include "game/core/singleton.h"

namespace Game {

/// Turns experience into levels. The experience counter holds only the progress within the present level.
class LevelManager : public Component, public Singleton<LevelManager, Lookup::Search> {
public:
    int ExpForFirstLevel = 1000;           ///< Needed at level 0.
    float PercenOfExpForNextLevel = 0.1f;  ///< The share by which the need grows with each level.
    int ExpForNextLevel = 0;               ///< The need of the present level.
    Event<> OnLevelUpAction;

    /// One large gain may give several levels.
    void AddExperience(int exp, bool useVIPmult = false);
    /// The need of level `lvl`, when level 0 needs `exp`.
    int CalculateExpForLvl(int lvl, int exp) const;
    void LevelUp();

private:
    void OnCreate() override;
    void UpdateNeed();
};

}  // namespace Game
