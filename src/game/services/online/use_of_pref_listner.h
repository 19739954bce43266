#pragma once

#include <string>

#include "game/game.h"

namespace Game {

/// Calls into the partner plug-in's preference store.
struct AppPreferences {
    static int GetInt(std::string key, int defaultValue);
    static void SetInt(std::string key, int value);
    static void Save();
};

namespace Quellmark {

/// Tells the partner plug-in the name of every scene that loads, and a waiting time.
struct PrefListner {
    static constexpr const char* appId = "1";
    /// The platform's current activity, by its name.
    static constexpr const char* mActivity = "currentActivity";

    static void StartListening();
    static void SetHandler();
    static void UpdateWaitTime(std::int64_t milliseconds);
    static std::string getLoadedLevel() { return "-2"; }
    static std::string getUnlockedLevels() { return "-2"; }
    static void SaveStatistics() {}
};

/// Starts the bridge and keeps its object for the whole run.
class UseOfPrefListner : public Component {
public:
    static constexpr std::int64_t kWaitTime = 2300;

private:
    void OnCreate() override;
    void SetWaitTimer();
    void SetHandler() { PrefListner::SetHandler(); }
};

}  // namespace Quellmark
}  // namespace Game
