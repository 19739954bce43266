#pragma once

#include <string>

#include "engine/online/analytics.h"
#include "game/core/singleton.h"

namespace Game {

/// The link to the analytics service: it initialises it, fetches the remote switches once a run, holds the advert
/// switch and offers the one-line event call that the rest of the game uses.
class tallyhubcall : public Component, public Singleton<tallyhubcall> {
public:
    using Dependencies = Online::ServiceScript::Dependencies;

    /// The remote advert switch: while false no advert of any kind shows. False until the remote values are fetched
    /// and activated, and when the value is absent.
    static inline PerRun<bool> adShow;
    /// Events raised before this are dropped.
    static inline PerRun<bool> tallyhubInitialized;

    /// Nothing before the service has initialised.
    void Event(std::string name);
    static void LogGAEvent(std::string Event);

    Dependencies dependencyStatus = Dependencies::UnavailableOther;

private:
    void OnCreate() override;
    void DependenciesChecked(Dependencies status);
    void InitializeTallyhub();
    void FetchDataAsync();
    void FetchComplete(Online::RemoteConfig::FetchOutcome outcome);
};

/// The second remote-configuration service. Its value steers nothing.
class Sorel_RemoteConfig : public Component {
public:
    struct userAttributes {};
    struct appAttributes {};

    /// The service's "ads_Status"; nothing reads it.
    static inline PerRun<bool> ads_Status;

private:
    void OnStart() override;
    Routine Start();
    void ApplyRemoteSettings(const std::map<std::string, std::string>& values);
};

}  // namespace Game
