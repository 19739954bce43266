/*
 * Passes scene names, a waiting time and preference calls to the partner plug-in through
 * Online::PartnerBridge. The component starts the listening when it is created and repeats the
 * handler call on timers. Bridge's constructor makes the three opening calls once, when the bridge
 * is first used, and a flag in it limits the saved-statistics step to once a run. The scene
 * listener belongs to a run-long owner, not to the component.
 */
#include "game/services/online/use_of_pref_listner.h"

#include "engine/online/partner_bridge.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace Game {
namespace {

constexpr const char* kActivity = Quellmark::PrefListner::mActivity;
constexpr const char* kInitializer = "sorelInitializer";
constexpr const char* kPreferences = "appPreferences";
constexpr const char* kSavedStatistics = "isSavedStatistis";

/// What the bridge took on first use.
struct Bridge {
    Bridge() {
        Online::PartnerBridge::Invoke("HarborPlayer", kActivity);
        Online::PartnerBridge::Invoke("Initializer", "getInstance", {kActivity});
        Online::PartnerBridge::Invoke("Preferences", "getInstance", {kActivity});
    }
    bool Listening = false;
};
PerRun<Bridge> bridge;

/// An owner for the scene-loaded listener that lasts for the run.
struct ListenerOwner : Tracked {};
PerRun<ListenerOwner> listenerOwner;

// Both level arguments are "-2" whatever the scene, since the two getters return that constant.
// Only the scene name differs between calls.
void TellLoadedScene(const std::string& scene) {
    Online::PartnerBridge::Invoke(
        kInitializer, "CurrentLoadedScene",
        {kActivity, scene, Quellmark::PrefListner::getLoadedLevel(), Quellmark::PrefListner::getUnlockedLevels()});
}

/// Made on first use, as the plug-in's own initializer is.
Bridge& TheBridge() { return *bridge; }

// The flag is set before the preference is read, so the body runs once a run. A stored 0 or a
// missing value becomes 1 and is saved; another value is left as it is.
void UseBridge() {
    if (TheBridge().Listening) return;
    bridge->Listening = true;
    if (AppPreferences::GetInt(kSavedStatistics, 0) == 0) {
        AppPreferences::SetInt(kSavedStatistics, 1);
        AppPreferences::Save();
    }
}

}  // namespace

// The plug-in is told of the read, but the value returned comes from the bridge's own GetInt.
int AppPreferences::GetInt(std::string key, int defaultValue) {
    TheBridge();
    Online::PartnerBridge::Invoke(kPreferences, "getInt", {key, std::to_string(defaultValue)});
    return Online::PartnerBridge::GetInt(key, defaultValue);
}

void AppPreferences::SetInt(std::string key, int value) {
    TheBridge();
    Online::PartnerBridge::Invoke(kPreferences, "putInt", {key, std::to_string(value)});
    Online::PartnerBridge::PutInt(key, value);
}

void AppPreferences::Save() {
    Online::PartnerBridge::Invoke(kPreferences, "apply");
    Online::PartnerBridge::Apply();
}

namespace Quellmark {

void PrefListner::StartListening() {
    UseBridge();
    // The current scene has loaded already, so it is reported by hand; the listener below covers
    // the later ones.
    TellLoadedScene(Scenes::Current().Name());
    Scenes::Loaded().Add(&*listenerOwner, [](Scene& scene, LoadMode) { TellLoadedScene(scene.Name()); });
}

void PrefListner::SetHandler() {
    UseBridge();
    Online::PartnerBridge::Invoke(kInitializer, "SetHandler", {kActivity});
}

void PrefListner::UpdateWaitTime(std::int64_t milliseconds) {
    UseBridge();
    Online::PartnerBridge::Invoke(kInitializer, "updateWaitTime", {std::to_string(milliseconds)});
}

void UseOfPrefListner::OnCreate() {
    Host().MakePersistent();
    PrefListner::StartListening();
    PrefListner::SetHandler();
    // SetHandler is called four times in all: at once, after 1 second together with the waiting
    // time, and after 2 and 3 seconds.
    CallAfter(1, &UseOfPrefListner::SetWaitTimer);
    CallAfter(2, &UseOfPrefListner::SetHandler);
    CallAfter(3, &UseOfPrefListner::SetHandler);
}

void UseOfPrefListner::SetWaitTimer() {
    PrefListner::UpdateWaitTime(kWaitTime);
    PrefListner::SetHandler();
}

}  // namespace Quellmark
}  // namespace Game
