#pragma once

#include "game/core/singleton.h"

namespace Game {

/// Whether the game can reach the internet, and the message that says it cannot. Lives for the whole run.
class CheckInternetConnection : public Component, public Singleton<CheckInternetConnection> {
public:
    static constexpr float kMessageTime = 2;  ///< Seconds.

    bool IsInternetConnected = false;
    Ref<Object> internetMsg;

    // TODO(services): the periodic check that sets IsInternetConnected.

    /// Shows the no-internet message for a moment.
    void ToastMsg();

private:
    void OnCreate() override;
    void DeActiveText();
};

}  // namespace Game
