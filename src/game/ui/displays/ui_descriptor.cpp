/*
 * Places the one shared tooltip beside an interface element by making it the element's child, then
 * hides it again after a countdown. Showing it anew moves it and restarts the countdown.
 */
#include "game/ui/displays/ui_descriptor.h"

#include "engine/device/screen.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"

namespace Game {

void UIDescriptor::ShowInfo(Ui::Rectangle& shown, const std::string& description, float showedTime) {
    if (Container) Container->Host().SetActive(true);
    Ui::Rectangle& own = *Get<Ui::Rectangle>();
    Host().SetParent(shown.Host(), Keep::LocalPose);
    own.SetAnchors(Ui::Anchor::Center, Ui::Anchor::Center);
    own.SetAnchoredPosition({});
    if (DescriptionText) DescriptionText->Value = description;

    // Towards the middle of the screen, so that it is never cut off by an edge.
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const Vec2 at = shown.ScreenRect().Center();
    const Vec2 direction{at.x > middle.x ? -1.0f : 1.0f, at.y > middle.y ? -1.0f : 1.0f};
    // Half of both sizes makes the two touch edge to edge: widths of 300 and 100 give a shift of
    // 200.
    const Vec2 reach = (own.Size() + shown.Size()) / 2.0f;
    own.SetAnchoredPosition(direction * reach);
    Host().SetLocalScale(Vec3{1});

    // Without this, the countdown of an earlier tooltip would close the new one too soon.
    timer.Stop();
    if (Host().IsActive()) timer = StartRoutine(HideAfter(showedTime));
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await RealSeconds{seconds};
    HideInfo();
}

void UIDescriptor::HideInfo() {
    if (Container) Container->Host().SetActive(false);
    timer.Stop();
}

}  // namespace Game
