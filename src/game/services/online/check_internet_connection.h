#pragma once

#include <functional>
#include <string>

#include "engine/online/ping.h"
#include "game/core/singleton.h"

namespace Game {

/// Whether the internet is reachable, from a web request every 10 s; reports each result to analytics and shows the
/// no-internet message on request.
class CheckInternetConnection : public Component, public Singleton<CheckInternetConnection> {
public:
    static constexpr float kFirstCheck = 0.1f;  ///< Seconds after start.
    static constexpr float kCheckPeriod = 10;   ///< Seconds.
    static constexpr float kMessageTime = 2;    ///< Seconds that the no-internet message shows.
    /// The address that answers the check. The bundled one answers at once and contacts nobody.
    static constexpr const char* kDefaultCheckAddress = "https://connect.harborlight.invalid/generate_204";

    /// The latest finished check's result.
    bool IsInternetConnected = false;
    Ref<Object> internetMsg;

    /// Shows the no-internet message for a moment.
    void ToastMsg();
    void DeActiveText();

private:
    void OnCreate() override;
    void OnStart() override;
    void CallForInternetCheck();
    Routine CheckInternet();
    void Report(bool connected);
};

/// A ping-based check, offered as a service.
class CheckInternetPing_Dravlock : public Component {
public:
    using Action = std::function<void(bool ok, const Online::Ping& ping)>;

    static constexpr int kGoodPing = 120;  ///< Milliseconds; this or more counts as failed.
    /// A public name server; the bundled answer stands for it, so nobody is contacted.
    static constexpr const char* kPublicAddress = "9.9.9.9";

    static Ref<CheckInternetPing_Dravlock> Instance() { return _instance; }

    float timeOut = 1;  ///< Seconds that a ping may take.
    float tempTime = 0;
    bool busy = false;

    /// Pings the public address, unless a ping started this way is still running.
    void CheckInternetConnection(Action action);
    /// Pings `ip`, whatever else runs.
    void CheckPing(std::string ip, Action action);

private:
    void OnCreate() override;
    Routine PingRoutine(std::string ip, Action action);

    static inline Ref<CheckInternetPing_Dravlock> _instance;
};

}  // namespace Game
