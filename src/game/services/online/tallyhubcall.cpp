/*
 * Brings up the analytics service in a chain of callbacks and copies the remote advert switch into
 * adShow at its end. The chain runs from the dependency check through initialisation, defaults and
 * fetch to activation, and each step starts the next. Events from the rest of the game go through
 * a static call that needs both a live instance and the initialised flag. Sorel_RemoteConfig runs
 * apart from this chain, as a routine that waits for its own service's start and sign-in before it
 * asks for values.
 */
#include "game/services/online/tallyhubcall.h"

namespace Game {
namespace {

constexpr const char* kLevelStart = "level_start";

}  // namespace

void tallyhubcall::OnCreate() {
    Host().MakePersistent();
    RegisterInstance();
    // The answer may come after this component is gone, so the callback holds a Ref and does
    // nothing once that is empty. The later callbacks that call a member do the same.
    Online::Analytics::CheckAndFixDependencies([self = Ref<tallyhubcall>(*this)](Dependencies status) {
        if (self) self->DependenciesChecked(status);
    });
}

// Only Available carries the chain on. With another status the flag stays false, so Event drops
// what it is given, and adShow is not fetched.
void tallyhubcall::DependenciesChecked(Dependencies status) {
    dependencyStatus = status;
    if (status == Dependencies::Available) {
        InitializeTallyhub();
    } else {
        Engine::Log::Error("Could not resolve all analytics dependencies: {}",
                           status == Dependencies::UnavailableOther ? "UnavailableOther" : "Available");
    }
}

void tallyhubcall::InitializeTallyhub() {
    Engine::Log::Info("Enabling data collection.");
    Online::Analytics::SetCollectionEnabled(true);
    Engine::Log::Info("Set user properties.");
    Online::Analytics::SetUserProperty("sign_up_method", "Store");
    *tallyhubInitialized = true;
    Online::Analytics::LogEvent(kLevelStart);
    Online::RemoteConfig::SetDefaults({{"Ads_Status", false}}, [self = Ref<tallyhubcall>(*this)] {
        if (self) self->FetchDataAsync();
    });
    // This passes the check in Event only because the flag was set earlier in this method.
    Event("tallyhub_Initialize_Done");
}

void tallyhubcall::FetchDataAsync() {
    // FetchComplete runs for every outcome handed back here, not only for a successful one.
    Online::RemoteConfig::Fetch(std::chrono::seconds{0}, [self = Ref<tallyhubcall>(*this)](auto outcome) {
        if (self) self->FetchComplete(outcome);
    });
}

void tallyhubcall::FetchComplete(Online::RemoteConfig::FetchOutcome outcome) {
    using Outcome = Online::RemoteConfig::FetchOutcome;
    using Status = Online::RemoteConfig::FetchStatus;
    // The outcome only picks a log line. Whether values are activated depends on the last fetch
    // status, read separately below.
    if (outcome == Outcome::Canceled) {
        Engine::Log::Info("Fetch canceled.");
    } else if (outcome == Outcome::Faulted) {
        Engine::Log::Info("Fetch encountered an error.");
    } else {
        Engine::Log::Info("Fetch completed successfully!");
    }
    switch (Online::RemoteConfig::LastFetchStatus()) {
        case Status::Success:
            Online::RemoteConfig::Activate([] {
                // The switch is read inside the activation callback, so it sees the activated
                // values. In the other cases adShow keeps what it had.
                Engine::Log::Info("Remote data loaded and ready (last fetch time {}).",
                                  Online::RemoteConfig::LastFetchTime());
                *adShow = Online::RemoteConfig::GetBool("adShow");
            });
            break;
        case Status::FailureThrottled:
            Engine::Log::Info("Fetch throttled until {}", Online::RemoteConfig::ThrottledUntil());
            break;
        case Status::FailureError: Engine::Log::Info("Fetch failed for unknown reason"); break;
        case Status::FailureOther: break;
        case Status::Pending: Engine::Log::Info("Latest Fetch call still pending."); break;
    }
}

void tallyhubcall::Event(std::string name) {
    if (*tallyhubInitialized) Online::Analytics::LogEvent(std::move(name));
}

void tallyhubcall::LogGAEvent(std::string Event) {
    if (const Ref<tallyhubcall> instance = Instance()) instance->Event(std::move(Event));
}

void Sorel_RemoteConfig::OnStart() { StartRoutine(Start()); }

Routine Sorel_RemoteConfig::Start() {
    // Without a connection the start and the sign-in are skipped, but the fetch below is still
    // asked for.
    if (Online::RemoteSettings::IsInternetReachable()) {
        // The answers may come after this routine has died with its object.
        const auto ready = std::make_shared<bool>(false);
        Online::RemoteSettings::InitializeCore([ready] { *ready = true; });
        co_await Until([&ready] { return *ready; });
        if (!Online::RemoteSettings::IsSignedIn()) {
            const auto signedIn = std::make_shared<bool>(false);
            Online::RemoteSettings::SignInAnonymously([signedIn] { *signedIn = true; });
            co_await Until([&signedIn] { return *signedIn; });
        }
    }
    Online::RemoteSettings::Fetch([self = Ref<Sorel_RemoteConfig>(*this)](auto values) {
        if (self) self->ApplyRemoteSettings(values);
    });
}

void Sorel_RemoteConfig::ApplyRemoteSettings(const std::map<std::string, std::string>& values) {
    Engine::Log::Info("Remote settings fetched: {} values", values.size());
    // Only the exact text "true" turns the switch on: "True", "1" and an absent key all give
    // false.
    const auto found = values.find("ads_Status");
    *ads_Status = found != values.end() && found->second == "true";
    Engine::Log::Info("ads_Status....{}", *ads_Status);
}

}  // namespace Game
