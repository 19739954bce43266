/*
 * Builds the combo panel, its text and its time bar, and hands all three to the ComboManager,
 * which holds them from then on; nothing here changes them later.
 */
#include "content/screens/hud/combo_meter.h"

#include "game/combat/combos/combo_manager.h"

namespace Content {
namespace {

constexpr Ui::Icon kFlame{0xEF55};  // local_fire_department
constexpr Vec2 kSize{440, 96};
constexpr float kFromTop = 320;  ///< Clear of the weapon above.

}  // namespace

void AddComboMeter(Widget game, ComboManager& combos) {
    const Widget panel =
        game.Row("Combo", Theme::Gap).Sized(kSize.x, kSize.y).At(Anchor::TopRight, {Theme::Margin, kFromTop});
    panel.Padded({Theme::Gap, 0, Theme::Gap + Theme::Tight, 0}).Aligned(Anchor::Center).Backed(Theme::Glass);
    panel.Symbol(kFlame, 52, Theme::Accent);
    const Widget column = panel.Column("Meter", Theme::Tight).Flex();
    const Widget label = column.Label("Text", "", Theme::Strong).Sized(0, 40).Shadowed();
    // The label is as wide as the column lets it be, so a long text may shrink, but not below the
    // small style's size.
    label.Get<Ui::Text>().Style.BestFitMinSize = Theme::Small.Size;
    combos.ComboPanel = panel;
    combos.ComboMeterText = label;
    combos.ComboMeterSlider = column.Bar("Time", Theme::Accent, 12);
}

}  // namespace Content
