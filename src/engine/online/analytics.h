#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The analytics services and their remote configuration. Our own local providers stand behind them: events go to a
// size-capped file of JSON lines in the data folder, remote values come from the service settings, and every answer
// comes on the main thread in a later frame. Tests can script them to fail.
namespace Engine::Online {

/// One typed parameter of an event; an event keeps them in order.
struct Parameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

/// Where events are written, and how large that file may grow before it starts afresh (the previous one is kept).
namespace EventLog {
inline constexpr const char* kFileName = "analytics.jsonl";
inline constexpr const char* kPreviousFileName = "analytics.previous.jsonl";
inline constexpr std::uintmax_t kMostBytes = 256 * 1024;

void Write(std::string_view service, std::string_view kind, std::string_view name,
           const std::vector<Parameter>& parameters = {});
}  // namespace EventLog

/// What the local providers answer; a test changes it before the game asks.
struct ServiceScript {
    enum class Dependencies { Available, UnavailableOther };
    enum class FetchOutcome { Completed, Canceled, Faulted };
    enum class FetchStatus { Success, FailureThrottled, FailureError, FailureOther, Pending };

    Dependencies DependencyCheck = Dependencies::Available;
    FetchOutcome Fetch = FetchOutcome::Completed;
    FetchStatus LastFetch = FetchStatus::Success;
    bool ReviewFails = false;
    bool SecondServiceOffline = false;
};
ServiceScript& Script();

/// The main analytics service, with its remote configuration.
namespace Analytics {
using Dependencies = ServiceScript::Dependencies;

void CheckAndFixDependencies(std::function<void(Dependencies)> done);
/// The first call starts the service: switched on, it writes the events that were held until then.
void SetCollectionEnabled(bool enabled);
void SetUserProperty(std::string name, std::string value);
/// Held until collection is first switched on or off, then written while it is on and dropped while it is off.
void LogEvent(std::string name, std::vector<Parameter> parameters = {});
}  // namespace Analytics

namespace RemoteConfig {
using FetchOutcome = ServiceScript::FetchOutcome;
using FetchStatus = ServiceScript::FetchStatus;

void SetDefaults(std::map<std::string, bool> defaults, std::function<void()> done);
/// The values stay pending until activated.
void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> done);
FetchStatus LastFetchStatus();
std::string LastFetchTime();
/// Seconds that a throttled fetch waits.
std::string ThrottledUntil();
void Activate(std::function<void()> done);
/// The active value, else the default; false when neither exists.
bool GetBool(std::string_view key);
}  // namespace RemoteConfig

/// The second analytics service, which takes design and progression events only.
namespace DesignAnalytics {
enum class Progression { Start, Complete, Fail };

void Initialize();
void DesignEvent(std::string text);
void ProgressionEvent(Progression status, std::string text);
}  // namespace DesignAnalytics

/// The second remote-configuration service, with anonymous sign-in.
namespace RemoteSettings {
bool IsInternetReachable();
void InitializeCore(std::function<void()> done);
bool IsSignedIn();
void SignInAnonymously(std::function<void()> done);
/// Its values as text; a missing key is absent.
void Fetch(std::function<void(std::map<std::string, std::string>)> done);
}  // namespace RemoteSettings

}  // namespace Engine::Online
