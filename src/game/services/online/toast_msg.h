#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/core/singleton.h"

namespace Game {

/// Shows a short text for a few seconds.
class ToastMsg : public Component, public Singleton<ToastMsg> {
public:
    static constexpr float kShowTime = 3;  ///< Seconds.

    Ref<Object> toastObj;
    Ref<Ui::Text> toastText;
    std::string toastmsg;

    void OpenMe(std::string msg);
    void Deactivate();

private:
    void OnCreate() override { RegisterInstance(); }
};

/// Does nothing; kept for the scenes that carry it.
class ToastExample : public Component {};

}  // namespace Game
