#include "game/ui/menus/closing_key.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "game/ui/menus/back_button.h"

namespace Game {

void ClosingKey::OnEnable() { enabledFrame = Time::FrameCount(); }

void ClosingKey::OnFrame() {
    // The press that opened the panel is no second press; and where the back key is off, so is this one.
    if (!Keys::WentDown(Key) || Time::FrameCount() == enabledFrame || !BackButton::BackButtonsActive()) return;
    Get<Ui::Button>()->Clicked();
}

void ClosingKey::CloseAllUnder(const Object& root) {
    for (const Ref<ClosingKey>& key : root.GetAllInChildren<ClosingKey>()) {
        if (key) key->Get<Ui::Button>()->Clicked();
    }
}

void PressingKeys::OnEnable() { enabledFrame = Time::FrameCount(); }

void PressingKeys::OnFrame() {
    // The press that brought the screen up is spent already.
    if (Time::FrameCount() == enabledFrame || !std::ranges::any_of(PressedBy, Keys::WentDown)) return;
    const std::vector<Ref<Object>> onTop = Ui::ObjectsAt(Get<Ui::Rectangle>()->ScreenRect().Center());
    if (!onTop.empty() && onTop.front().Get() == &Host()) Get<Ui::Button>()->Clicked();
}

void ClosesKeyedPanels::OnEnable() {
    if (const Ref<Object> canvas = Host().Parent()) ClosingKey::CloseAllUnder(*canvas);
}

}  // namespace Game
