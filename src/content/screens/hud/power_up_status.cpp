/*
 * Lays out the strip of running power-ups and the tooltip for their descriptions. AddPowerUpStatus
 * builds the tooltip first, then a grid whose PowerUpTimeStatusPanel receives the container, the
 * grid, the fitter and the item template. No item is placed here: the template wires the picture,
 * timer, filler and click of an item to its PowerUpTimeStatusItem.
 */
#include "content/screens/hud/power_up_status.h"

#include "engine/ui/layout.h"
#include "game/economy/powerups/power_up_time_status.h"
#include "game/ui/displays/ui_descriptor.h"

namespace Content {
namespace {

constexpr float kCell = 84;           ///< Units along an item's edge.
constexpr float kBesideTheMap = 364;  ///< Where the hero's bars begin.
constexpr float kUnderTheBars = 150;  ///< Units from the top of the screen.
// Sized for the five items that MaxShowedItemsCount allows: 5 * 84 = 420 of the 504 units, which
// leaves 84 for four gaps and two edges. The height leaves 24 for its two edges, so Theme::Tight
// fits up to 12.
constexpr Vec2 kArea{6 * kCell, kCell + 24};

Template StatusItem() {
    return Template::Define("PowerUpTimeStatusItem", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Center, Vec2(kCell)));
        const Widget item(root);
        item.Backed(Theme::Glass, Theme::Radius);
        PowerUpTimeStatusItem& status = root.Add<PowerUpTimeStatusItem>();
        // The bar rises from the bottom as the time runs out.
        const Widget filler = item.Box("Filler", Theme::Danger.WithAlpha(0.45f)).Fill();
        Ui::Image& fill = filler.Get<Ui::Image>();
        // Empty at first, so a new item shows no tint over its picture.
        fill.FillAmount = 0;
        status.Filler = fill;
        status.ShowedImage = item.Symbol(Icons::Star, 48, Colors::White).At(Anchor::Top, {0, 6});
        status.TimerText =
            item.Label("Timer", "", Theme::Strong).Sized(kCell, 30).At(Anchor::Bottom, {0, 2}).Aligned(Anchor::Center);
        status.TimerText->Style.Size = Theme::Caption.Size + 2;
        status.ShowDescriptionOnClick = true;
        item.Clickable().OnClick(&status, &PowerUpTimeStatusItem::ShowDescription);
    });
}

/// Opens beside what it describes; until then it waits under the screen.
void AddTooltip(Widget game) {
    constexpr Vec2 kSize{440, 120};
    const Widget tooltip = game.Child("Tooltip").Sized(kSize.x, kSize.y).At(Anchor::Center);
    UIDescriptor& descriptor = tooltip.Add<UIDescriptor>();
    // Hides the card alone. The descriptor sits on the parent, which stays active, and reaches the
    // card through Container.
    const Widget card = tooltip.Child("Card").Fill().Backed(Theme::Surface.WithAlpha(0.95f)).Hidden();
    card.Shape("Edge", Ui::RoundedBox{.Radius = Theme::Radius, .Outline = 3}, Theme::Accent.WithAlpha(0.6f));
    descriptor.Container = card;
    descriptor.DescriptionText =
        card.Label("Text", "", Theme::Small).Fill(Ui::Margins(Theme::Gap)).Aligned(Anchor::Center);
}

}  // namespace

void AddPowerUpStatus(Widget game) {
    AddTooltip(game);
    const Widget area =
        game.Child("PowerUps").Sized(kArea.x, kArea.y).At(Anchor::TopLeft, {kBesideTheMap, kUnderTheBars});
    const Widget panel = area.Box("Panel", Theme::Glass, Theme::Radius).Fill();
    // The glass starts switched off, so an empty strip draws no backdrop.
    panel.Host().Get<Ui::Image>()->SetEnabled(false);
    Ui::Grid& grid = panel.Add<Ui::Grid>();
    grid.CellSize = Vec2(kCell);
    grid.Spacing = Vec2(Theme::Tight);
    grid.Padding = Ui::Margins(Theme::Tight);
    Ui::AspectFitter& fitter = panel.Add<Ui::AspectFitter>();
    fitter.Ratio = 1;
    PowerUpTimeStatusPanel& status = panel.Add<PowerUpTimeStatusPanel>();
    status.ContentContainer = panel;
    status.StatusItemPrefab = StatusItem();
    status.RatioFitter = fitter;
    status.GridLayoutGroup = grid;
    status.AdditionalAspectRatio = 0.2f;
    status.MaxShowedItemsCount = 5;
}

}  // namespace Content
