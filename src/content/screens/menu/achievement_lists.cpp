/*
 * Builds the achievement lists of the game and of the menu, and the popup for an unlocked
 * achievement. Both lists share the titled card from AddList and the line from ItemTemplate, and
 * differ in the component that is put on the panel. That component gets the scrolling column as
 * its holder and the template for its lines. The popup stands apart, on a canvas of its own, and
 * is handed to the UIGame hidden.
 */
#include "content/screens/menu/achievement_lists.h"

#include "content/screens/common.h"
#include "content/tables/achievements.h"
#include "engine/ui/layout.h"
#include "game/missions/achievements/achievement_panel.h"
#include "game/missions/achievements/achievement_popup.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr float kListWidth = 1040;
constexpr float kItemHeight = 124;
constexpr float kListHeight = 620;
constexpr float kIconSize = 72;
constexpr Ui::Icon kLocked{0xE897};  // lock

/// One line: the picture, name and description, and the progress or the done tick at the right.
Template ItemTemplate() {
    // Both lists ask for this template, so whichever comes second gets the one already defined
    // instead of defining the name again.
    if (const Template known = Template::Find("AchievementItem")) return known;
    return Template::Define("AchievementItem", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Top, {kListWidth - 2 * Theme::Wide, kItemHeight}));
        const Widget line = Widget(root).Backed(Theme::Raised.WithAlpha(0.12f));
        AchievementPanelItem& item = root.Add<AchievementPanelItem>();
        // The badge is 72 + 16 = 88 across and its radius 72 / 2 + 8 = 44, so it is a circle. Keep
        // the two sums in step.
        const Widget badge = line.Box("Badge", Theme::Ink.WithAlpha(0.5f), kIconSize / 2 + 8)
                                 .Sized(kIconSize + 16, kIconSize + 16)
                                 .At(Anchor::Left, {Theme::Gap, 0});
        item.AchievIcon = badge.Symbol({}, kIconSize, Theme::Accent).At(Anchor::Center);

        // A gap before the badge, its 88 units, and a gap after it.
        constexpr float kTextLeft = kIconSize + 16 + 2 * Theme::Gap;
        constexpr float kStatusWidth = 260;
        // What the badge and the status column leave over. The texts end exactly where the status
        // begins, a gap and 260 units from the right edge, so widening kStatusWidth narrows the
        // texts.
        const float textWidth = kListWidth - 2 * Theme::Wide - kTextLeft - kStatusWidth - Theme::Gap;
        const Widget texts = line.Column("Texts", 2).Sized(textWidth, 0).At(Anchor::Left, {kTextLeft, 0});
        item.AchievName = texts.Label("Name", "", Theme::Strong);
        item.AchievDescription = texts.Label("Description", "", Theme::Small).Tinted(Theme::Muted);

        const Widget status =
            line.Column("Status", Theme::Tight).Sized(kStatusWidth, 0).At(Anchor::Right, {Theme::Gap, 0});
        item.StatusText = status.Label("Count", "", Theme::Small).Aligned(Anchor::Right);
        item.StatusSlider = status.Bar("Progress", Theme::Accent, 14);
        // Shares its corner with NotDone below, so the two would overlap if shown together.
        // Neither is hidden here; the item holds both containers to switch between them.
        const Widget done = line.Row("Done", Theme::Tight).Hugging().At(Anchor::TopRight, {Theme::Gap, Theme::Tight});
        done.Symbol(Icons::Check, 34, Theme::Money);
        done.Label("Label", "DONE", Theme::Caption).Hugging().Tinted(Theme::Money);
        item.DoneContrainer = done;
        const Widget notDone =
            line.Row("NotDone", Theme::Tight).Hugging().At(Anchor::TopRight, {Theme::Gap, Theme::Tight});
        notDone.Symbol(kLocked, 30, Theme::Muted);
        item.NotDoneContainer = notDone;
    });
}

// Returns the scrolling column, not the card, because the callers use it as the parent of the
// lines.
Widget AddList(Widget panel, MenuPanelManager& panels, Widget previous) {
    const Widget card = AddTitledCard(panel, kListWidth, "Achievements", panels, previous);
    return card.ScrollColumn("List", kListHeight);
}

}  // namespace

void AddAchievementPopup(Object& root, UIGame& screen) {
    const Widget canvas = Widget::Canvas(root.AddChild("Achievement Canvas"), Theme::Dialog);
    const Widget popup = canvas.Row("AchievementPopup", Theme::Gap)
                             .Sized(0, 132)
                             .Hugging()
                             .At(Anchor::Top, {0, 150})
                             .Padded({Theme::Wide, Theme::Gap})
                             .Backed(Theme::Surface, Theme::CardRadius);
    const Widget badge = popup.Box("Badge", Theme::Accent.WithAlpha(0.2f), 50).Sized(100, 100);
    badge.Symbol(Icons::Trophy, 64, Theme::Accent).At(Anchor::Center);
    badge.Symbol({}, 44, Theme::Text).At(Anchor::BottomRight).Host().SetName("Picture");
    const Widget texts = popup.Column("Texts", 2).Sized(520, 0);
    texts.Label("Heading", "ACHIEVEMENT UNLOCKED", Theme::Caption).Tinted(Theme::Accent);
    // No field of AchievementPopup is set here, unlike those of the list's item. The names of this
    // label and of "Picture" are their handles, so keep the spelling as it is.
    texts.Label("AchevmentNameText", "", Theme::Title);
    popup.Add<AchievementPopup>();
    screen.achievmentUI = popup.Hidden();
}

void AddGameAchievements(Widget panel, MenuPanelManager& panels, Widget previous) {
    const Widget holder = AddList(panel, panels, previous);
    AchievmentPanel& list = panel.Add<AchievmentPanel>();
    list.achievHolder = holder;
    list.AchievPanelItem = ItemTemplate();
}

void AddMenuAchievements(Widget panel, MenuPanelManager& panels, Widget previous) {
    const Widget holder = AddList(panel, panels, previous);
    AchievmentsViewController& list = panel.Add<AchievmentsViewController>();
    list.achievHolder = holder;
    list.AchievPanelItem = ItemTemplate();
    // The menu's list needs this in addition to what the game's list gets: the template of the
    // achievements themselves.
    list.gameEventManagerPrefab = AchievementsTemplate();
}

}  // namespace Content
