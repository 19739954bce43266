/*
 * Appends analytics events as JSON lines to one log in the data folder and plays the
 * remote-configuration services from the test script and the service settings. Events pass through
 * LogEvent, which holds them until SetCollectionEnabled has first been called, and then through
 * WriteLine, which makes room in the file and appends. Remote switches move in two steps: Fetch
 * stages them, Activate copies them to where GetBool looks first. Callbacks go through Later, so
 * they run on the main thread in a later frame, in the order asked. The state they share is kept
 * per run.
 */
#include "engine/online/analytics.h"

#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/device/calendar.h"
#include "engine/device/device.h"
#include "engine/online/http.h"
#include "engine/online/services.h"
#include "engine/serial/json.h"

namespace Engine::Online {
namespace {

/// An event logged before collection was first switched on, with the moment it happened.
struct HeldEvent {
    std::string Time;
    std::string Name;
    std::vector<Parameter> Parameters;
};

/// Events logged before the service has started wait for it, up to this many; the oldest make room.
constexpr std::size_t kMostHeldEvents = 256;

struct ServiceState {
    ServiceScript Script;
    /// Unset until the game first switches collection on or off.
    std::optional<bool> Collecting;
    std::deque<HeldEvent> Held;
    // The transparent comparator lets GetBool search with a string_view without building a string.
    std::map<std::string, bool, std::less<>> Defaults;
    std::map<std::string, bool, std::less<>> Fetched;
    std::map<std::string, bool, std::less<>> Active;
    std::string FetchTime;
    bool SignedIn = false;
};
PerRun<ServiceState> state;

// Records the type beside the value, so that a reader can tell the integer 3 from the float 3. An
// int64 of 3 gives type "integer" and value 3.
Json ToJson(const Parameter& parameter) {
    Json::Members members;
    members["name"] = Json(parameter.Name);
    std::visit(
        [&members](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int64_t>) members["type"] = Json("integer");
            if constexpr (std::is_same_v<T, double>) members["type"] = Json("float");
            if constexpr (std::is_same_v<T, std::string>) members["type"] = Json("text");
            members["value"] = Json(value);
        },
        parameter.Value);
    return Json(std::move(members));
}

// Sets the log aside before a line would push it over the cap of 262144 bytes. At 262000 bytes, a
// line of 100 is appended to the same file, while one of 200 would reach 262200 and so starts a
// new one.
void MakeRoomFor(const std::filesystem::path& folder, std::size_t bytes) {
    const std::filesystem::path path = folder / EventLog::kFileName;
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // The size cannot be read while no log exists yet; there is then nothing to set aside.
    if (failure || size + bytes <= EventLog::kMostBytes) return;
    // On POSIX the rename replaces an earlier set-aside file, so one previous log is kept. If it
    // fails, the line is still appended to the current file.
    std::filesystem::rename(path, folder / EventLog::kPreviousFileName, failure);
    if (failure) Log::Warning("Could not set the analytics log aside: {}", failure.message());
}

std::string TimeNow() { return Calendar::FormatLocal(Calendar::Now(), "%Y-%m-%dT%H:%M:%S"); }

void WriteLine(const std::string& time, std::string_view service, std::string_view kind, std::string_view name,
               const std::vector<Parameter>& parameters) {
    const std::filesystem::path& folder = Device::DataFolder();
    // Without a data folder the event is dropped silently.
    if (folder.empty()) return;
    Json::Members line;
    line["time"] = Json(time);
    line["service"] = Json(std::string(service));
    line["kind"] = Json(std::string(kind));
    line["name"] = Json(std::string(name));
    Json::Array listed;
    for (const Parameter& parameter : parameters) listed.push_back(ToJson(parameter));
    line["parameters"] = Json(std::move(listed));
    // The newline is added before measuring, so the size check counts what is really written.
    const std::string text = Json(std::move(line)).ToText() + "\n";
    MakeRoomFor(folder, text.size());
    std::ofstream file(folder / EventLog::kFileName, std::ios::binary | std::ios::app);
    file << text;
    if (!file) Log::Warning("Could not write the analytics log in {}", folder.string());
}

}  // namespace

ServiceScript& Script() { return state->Script; }

void EventLog::Write(std::string_view service, std::string_view kind, std::string_view name,
                     const std::vector<Parameter>& parameters) {
    WriteLine(TimeNow(), service, kind, name, parameters);
}

void Analytics::CheckAndFixDependencies(std::function<void(Dependencies)> done) {
    // The script is read when the answer runs, not when the question is asked, so a change made in
    // between still counts.
    Later([done = std::move(done)] { done(state->Script.DependencyCheck); });
}

void Analytics::SetCollectionEnabled(bool enabled) {
    // Must be read before the assignment below, which makes the optional hold a value for the rest
    // of the run.
    const bool starting = !state->Collecting.has_value();
    state->Collecting = enabled;
    // Emptied on every path, so held events are either written once or, when the first call
    // switches collection off, dropped.
    std::deque<HeldEvent> held = std::exchange(state->Held, {});
    if (!starting || !enabled) return;
    // Goes to WriteLine directly because EventLog::Write would stamp the current time instead of
    // the moment the event happened.
    for (const HeldEvent& event : held) WriteLine(event.Time, "analytics", "event", event.Name, event.Parameters);
}

// Written at once, whatever the collection switch says; it is neither held nor dropped.
void Analytics::SetUserProperty(std::string name, std::string value) {
    EventLog::Write("analytics", "user property", name, {{"value", std::move(value)}});
}

void Analytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    if (state->Collecting.has_value()) {
        if (*state->Collecting) EventLog::Write("analytics", "event", name, parameters);
        return;
    }
    // Reports that come before the service has started, such as the first paid adverts, are written once it does.
    if (state->Held.size() == kMostHeldEvents) state->Held.pop_front();
    state->Held.push_back({TimeNow(), std::move(name), std::move(parameters)});
}

void RemoteConfig::SetDefaults(std::map<std::string, bool> defaults, std::function<void()> done) {
    state->Defaults = {defaults.begin(), defaults.end()};
    Later(std::move(done));
}

void RemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchOutcome)> done) {
    Later([done = std::move(done)] {
        const ServiceScript& script = state->Script;
        // Both script values must report success. Otherwise the staged switches and the fetch time
        // stay as the last good fetch left them, and the caller still gets its outcome.
        if (script.Fetch == FetchOutcome::Completed && script.LastFetch == FetchStatus::Success) {
            state->Fetched = Services::Read().Switches;
            state->FetchTime = TimeNow();
        }
        done(script.Fetch);
    });
}

RemoteConfig::FetchStatus RemoteConfig::LastFetchStatus() { return state->Script.LastFetch; }
std::string RemoteConfig::LastFetchTime() { return state->FetchTime; }
std::string RemoteConfig::ThrottledUntil() { return TimeNow(); }

void RemoteConfig::Activate(std::function<void()> done) {
    Later([done = std::move(done)] {
        // Replaces the whole map, so a switch missing from the latest fetch falls back to its
        // default. Fetch and Activate asked in the same frame still run in that order; without a
        // fetch the active map becomes empty.
        state->Active = state->Fetched;
        done();
    });
}

// A fetched false beats a default of true, because the search stops at the first map that has the
// key, not at the first true.
bool RemoteConfig::GetBool(std::string_view key) {
    if (const auto found = state->Active.find(key); found != state->Active.end()) return found->second;
    if (const auto found = state->Defaults.find(key); found != state->Defaults.end()) return found->second;
    return false;
}

void DesignAnalytics::Initialize() { EventLog::Write("design analytics", "initialize", ""); }

void DesignAnalytics::DesignEvent(std::string text) { EventLog::Write("design analytics", "design", text); }

void DesignAnalytics::ProgressionEvent(Progression status, std::string text) {
    // Indexed by the enum's value, so the order must match Progression: Complete is 1 and gives
    // "progression complete".
    constexpr const char* kStatus[] = {"start", "complete", "fail"};
    EventLog::Write("design analytics", fmt::format("progression {}", kStatus[static_cast<int>(status)]), text);
}

bool RemoteSettings::IsInternetReachable() { return !state->Script.SecondServiceOffline; }

void RemoteSettings::InitializeCore(std::function<void()> done) { Later(std::move(done)); }

bool RemoteSettings::IsSignedIn() { return state->SignedIn; }

void RemoteSettings::SignInAnonymously(std::function<void()> done) {
    Later([done = std::move(done)] {
        // Set before the callback, which can then already see IsSignedIn return true.
        state->SignedIn = true;
        done();
    });
}

void RemoteSettings::Fetch(std::function<void(std::map<std::string, std::string>)> done) {
    Later([done = std::move(done)] {
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : Services::Read().Switches) values.emplace(key, value ? "true" : "false");
        done(std::move(values));
    });
}

}  // namespace Engine::Online
