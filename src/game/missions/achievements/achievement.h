#pragma once

#include <boost/describe/class.hpp>

#include "engine/ui/sprite.h"
#include "game/missions/i_event.h"
#include "game/missions/universal_reward.h"

namespace Game {

/// What an achievement keeps between runs.
struct SaveLoadAchievmentStruct {
    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;
};
BOOST_DESCRIBE_STRUCT(SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget))

/// A long-term goal on a child of the event hub. It hears the same events as quests, but never a purchase of an
/// item, and keeps its progress under its name.
class Achievement : public Component, public IEvent {
public:
    std::string achievementName = "NoNameAchievment";  ///< Shown, and the key of its saved record: unique.
    std::string achievementDiscription = "NoNameAchievment";
    Ui::Sprite achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;

    /// Starts afresh: not done, nothing counted, the kind's goal.
    virtual void Init();
    virtual void SaveAchiev();
    /// Takes the stored record, or stores the present one when there is none.
    virtual void LoadAchiev();
    /// Done for good: saved, shown, heard and paid.
    virtual void AchievComplite();

protected:
    /// Reads the stored record into `achiveParams`; false when there is none or it cannot be read.
    bool ReadStoredParams();
    /// Counts one and completes at the goal.
    void CountOne();
};

}  // namespace Game
