#include "game/ui/menus/back_button.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"

namespace Game {
namespace {

struct BackKey {
    bool IsActive = true;
    std::vector<Ref<Ui::Button>> Buttons;  ///< In order of enabling.
    std::int64_t LastAnsweredFrame = -1;
};

PerRun<BackKey> backKey;

}  // namespace

bool BackButton::BackButtonsActive() { return backKey->IsActive; }

void BackButton::ChangeBackButtonsStatus(bool active) { backKey->IsActive = active; }

void BackButton::OnEnable() {
    const Ref<Ui::Button> button = Get<Ui::Button>();
    if (button && std::ranges::count(backKey->Buttons, button) == 0) backKey->Buttons.push_back(button);
}

void BackButton::OnDisable() {
    std::erase_if(backKey->Buttons,
                  [&](const Ref<Ui::Button>& button) { return !button || &button->Host() == &Host(); });
}

void BackButton::OnFrame() {
    if (!backKey->IsActive || !Keys::WentDown(Key::Escape)) return;
    const Ref<Ui::Button> button = Get<Ui::Button>();
    if (backKey->Buttons.empty() || backKey->Buttons.back() != button) return;
    // Closing one panel uncovers the next back button, which must wait for a press of its own.
    if (std::exchange(backKey->LastAnsweredFrame, Time::FrameCount()) != Time::FrameCount()) button->Clicked();
}

}  // namespace Game
