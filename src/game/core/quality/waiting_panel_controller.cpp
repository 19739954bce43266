/*
 * Shows a panel, runs the given work once the panel is on screen, and hides it some frames later.
 */
#include "game/core/quality/waiting_panel_controller.h"

namespace Game {
namespace {

Routine CallOnceDrawn(std::function<void()> callback) {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    callback();
}

}  // namespace

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    PanelWaiting->SetActive(true);
    // Started in frame 100, the panel hides in frame 110. A second call before then moves the
    // hiding frame back.
    timer = Time::FrameCount() + kFramesShown;
    StartRoutine(CallOnceDrawn(std::move(callback)));
}

void WaitingPanelController::OnAfterAnimation() {
    if (!IsWaiting() || timer > Time::FrameCount()) return;
    PanelWaiting->SetActive(false);
    timer = 0;
}

}  // namespace Game
