/*
 * Hangs throbbing outlines on the shop's buttons and hands them, switched off, to a
 * UIHighlightsManager. Fixed rings are children of their buttons, while one loose ring lies on the
 * screen itself. Objects are found by name and through ShopManager's links, so the shop screen
 * must be built first.
 */
#include "content/screens/hud/target_marks.h"

#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/marks/ui_highlights_manager.h"

namespace Content {
namespace {

constexpr float kRingWidth = 5;
constexpr Vec2 kMovingRing{360, 110};  ///< Round a category's button or an entry of the list.

/// Throbs, so that the eye finds it.
class Throb : public Component {
    static constexpr float kPerSecond = 1.6f;

    void OnAfterAnimation() override {
        // The sine takes alpha from 0.1 to 1 and back 1.6 times a second; the colour itself is
        // left alone.
        Get<Ui::Image>()->Color.a = 0.55f + 0.45f * std::sin(Time::RealNow() * kPerSecond * 2 * kPi);
    }
};

Ref<Object> AddRing(Widget around) {
    const Widget ring =
        around.Shape("Highlight", Ui::RoundedBox{.Radius = Theme::Radius + 6, .Outline = kRingWidth}, Theme::Accent)
            .Fill(-10);
    ring.Add<Throb>();
    // Without this the ring would take up a place among the button's own contents.
    ring.Frame().IgnoresLayout = true;
    ring.Host().SetActive(false);
    return ring.Host();
}

}  // namespace

UIHighlightsManager& AddShopHighlights(Object& interface, ShopManager& shop) {
    const Widget screen = *interface.FindDeep("ShopScreen");
    // Sits on the screen's parent, because the screen is hidden while the shop is closed.
    UIHighlightsManager& highlights = screen.Parent().Add<UIHighlightsManager>();
    highlights.m_ShopButtons.push_back(AddRing(*interface.FindDeep("ShopButton")));
    highlights.m_ExitShopButton = AddRing(screen.Find("Close"));
    highlights.m_BuyShopButton = AddRing(Widget(*shop.Links.BuyButton));
    const Widget moving =
        screen
            .Shape("MovingHighlight", Ui::RoundedBox{.Radius = Theme::Radius + 6, .Outline = kRingWidth}, Theme::Accent)
            .Sized(kMovingRing.x, kMovingRing.y);
    moving.Add<Throb>();
    moving.Frame().IgnoresLayout = true;
    moving.Host().SetActive(false);
    highlights.m_DinamicHighLights = moving.Host();
    return highlights;
}

}  // namespace Content
