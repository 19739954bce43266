/*
 * Watches the connection in two ways. `CheckInternetConnection` requests an address at regular
 * intervals and keeps the last outcome in `IsInternetConnected`, which others read without
 * waiting, so it can lag behind the real state. `CheckInternetPing_Dravlock` pings when asked and
 * hands the outcome to the caller's action.
 */
#include "game/services/online/check_internet_connection.h"

#include "engine/online/http.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {
namespace {

constexpr int kBundledPing = 18;  // Milliseconds.

const Registration kBundled([] {
    Online::Bundle(CheckInternetConnection::kDefaultCheckAddress, [] { return std::string(); });
    Online::BundlePing(CheckInternetPing_Dravlock::kPublicAddress, kBundledPing);
});

}  // namespace

void CheckInternetConnection::OnCreate() {
    Host().MakePersistent();
    RegisterInstance();
}

void CheckInternetConnection::OnStart() {
    CallRepeating(kFirstCheck, kCheckPeriod, &CheckInternetConnection::CallForInternetCheck);
}

void CheckInternetConnection::CallForInternetCheck() { StartRoutine(CheckInternet()); }

Routine CheckInternetConnection::CheckInternet() {
    const Online::HttpRequest request = Online::Get(kDefaultCheckAddress);
    // The request lives in the routine's frame, so the captured reference stays valid throughout
    // the wait.
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failed()) {
        Engine::Log::Info("Error");
        Report(false);
    } else {
        Engine::Log::Info("Success");
        Report(true);
    }
}

void CheckInternetConnection::Report(bool connected) {
    if (connected) {
        Engine::Log::Info("Internet Available!");
        tallyhubcall::LogGAEvent("Internet_Available");
        Online::DesignAnalytics::DesignEvent("Internet Available");
    } else {
        tallyhubcall::LogGAEvent("Internet_NotAvailable");
        Online::DesignAnalytics::DesignEvent("Internet Not Available");
        Engine::Log::Info("Internet Not Available");
    }
    IsInternetConnected = connected;
}

void CheckInternetConnection::ToastMsg() {
    if (internetMsg) internetMsg->SetActive(true);
    CallAfter(kMessageTime, &CheckInternetConnection::DeActiveText);
}

void CheckInternetConnection::DeActiveText() {
    if (internetMsg) internetMsg->SetActive(false);
}

void CheckInternetPing_Dravlock::OnCreate() {
    // The first instance keeps the place; later ones do not replace it.
    if (!_instance) _instance = *this;
}

void CheckInternetPing_Dravlock::CheckInternetConnection(Action action) {
    // A call during a running check is dropped, and its action is not called.
    if (busy) return;
    busy = true;
    StartRoutine(PingRoutine(kPublicAddress, std::move(action)));
}

void CheckInternetPing_Dravlock::CheckPing(std::string ip, Action action) {
    StartRoutine(PingRoutine(std::move(ip), std::move(action)));
}

Routine CheckInternetPing_Dravlock::PingRoutine(std::string ip, Action action) {
    const Online::Ping ping(std::move(ip));
    // Ends at the answer or the time limit, whichever comes first, adding one frame's time per
    // round.
    while (!ping.IsDone() && tempTime < timeOut) {
        co_await EndOfFrame{};
        tempTime += Time::Delta();
        co_await NextFrame{};
    }
    // Judged before `tempTime` is reset; afterwards its zero would pass for an answer in time.
    const bool inTime = tempTime < timeOut;
    // Cleared before the action runs, so the action may start the next check.
    busy = false;
    tempTime = 0;
    // A negative time counts as failure, and so does one that equals `kGoodPing`.
    const bool ok = inTime && ping.IsDone() && ping.Time() >= 0 && ping.Time() < kGoodPing;
    action(ok, ping);
}

}  // namespace Game
