/*
 * Builds the daily gift panel and fills the manager that runs it. AddDailyBonusPanel puts the
 * DailyBonusesManager on an object beside the panel, lays out the card, and gives the manager its
 * containers, its buttons and two templates: one for a day, one for a line of a gift's contents.
 * The week's table is then copied into the manager's list in the same order, so a day's place in
 * the table is its place in the list.
 */
#include "content/screens/rewards/daily_bonus_panel.h"

#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/ui/menus/back_button.h"

namespace Content {
namespace {

constexpr Ui::Icon kGift{0xE8F6};    // card_giftcard
constexpr Ui::Icon kAdvert{0xE63A};  // ondemand_video
// The room for growth and the width of the whole row of days follow from this size. Were the
// selected scale 1.2, a day would reach 13.2 units further on each side and 17.6 further above and
// below.
constexpr Vec2 kDaySize{132, 176};
/// How far the chosen day, which the manager enlarges, reaches beyond its place on each side.
constexpr Vec2 kGrowth = kDaySize * (DailyBonusesManager::kSelectedScale - 1) / 2.0f;
constexpr Vec2 kLineSize{520, 64};

/// A week of gifts. Saved games count days by their place in this list.
struct Gift {
    // Amounts left out of an entry stay 0, so a day may give one kind of gift or several together.
    int Money = 0;
    int Gems = 0;
    int ItemId = 0;  ///< 0 for none.
};

constexpr Gift kWeek[] = {
    {.Money = 250},
    {.Money = 400},
    {.Gems = 5},
    {.Money = 700},
    {.Gems = 10},
    {.Money = 1000, .ItemId = 204},  // shells
    {.Money = 2000, .Gems = 20},
};

/// Names a day by its place, which the manager sets once the button is made.
class DayCaption : public Component {
    // Waits for the start because BonusID is not yet set while the template is being built. Places
    // count from 0, so BonusID 0 reads "Day 1". The name looked up must match the label that
    // DayButton makes.
    void OnStart() override {
        const std::string name = fmt::format("Day {}", Get<DailyBonusUIButton>()->BonusID + 1);
        Host().FindDeep("Day")->Get<Ui::Text>()->Value = name;
        Host().SetName(name);
    }
};

Template DayButton() {
    return Template::Define("DailyBonusDay", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Center, kDaySize));
        const Widget day(root);
        day.Backed(Theme::Raised, Theme::Radius).Clickable();
        DailyBonusUIButton& button = root.Add<DailyBonusUIButton>();
        const Widget column = day.Column("Column", Theme::Tight).Fill().Padded(Ui::Margins(Theme::Gap));
        button.Image = column.Symbol(kGift, 90, Theme::Accent);
        column.Label("Day", "", Theme::Strong).Aligned(Anchor::Center);
        button.m_Checkmark =
            day.Symbol(Icons::Check, 56, Theme::Money).Loose().At(Anchor::TopRight, {-Theme::Tight, -Theme::Tight});
        day.OnClick(&button, &DailyBonusUIButton::OnClick);
        // DayCaption reads the DailyBonusUIButton on this same object, so the two must stay
        // together.
        root.Add<DayCaption>();
    });
}

Template ContentsLine() {
    return Template::Define("DailyBonusLine", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Center, kLineSize));
        const Widget line = Widget(root).Row("Row", Theme::Gap).Fill();
        BonusInfoPrimitive& primitive = root.Add<BonusInfoPrimitive>();
        primitive.IconImage = line.Symbol(Icons::Money, 52, Theme::Accent);
        primitive.InfoText = line.Label("Text", "", Theme::Strong).Flex();
    });
}

}  // namespace

// The canvas must already have a child named "Game", and the catalogue must already hold its
// items, since both are read here once.
void AddDailyBonusPanel(Widget canvas, const Object& catalogue) {
    DailyBonusesManager& bonuses = canvas.Child("DailyBonuses").Add<DailyBonusesManager>();
    const Widget panel = canvas.Panel("DailyBonus");
    // Under the pause and the other panels of the screen, over the play.
    panel.Host().SetSiblingIndex(canvas.Host().Find("Game")->SiblingIndex() + 1);
    const Widget card = panel.Card(1240);
    card.Heading("Daily gift").Aligned(Anchor::Center);
    card.Label("Hint", "Come back every day: each day of the week brings a bigger gift.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    card.Space(Theme::Gap);
    // Room for the chosen day to grow into, clear of its neighbours and of the texts above and below.
    const Widget days = card.Row("Days", kGrowth.x + Theme::Tight).Aligned(Anchor::Center);
    days.Padded({kGrowth.x, kGrowth.y});
    card.Space(Theme::Gap);
    // Two lines and the gap between them, enough for the fullest days of the week, such as money
    // with gems. A day with three kinds of gift would need more height.
    const Widget contents = card.Column("Contents", Theme::Tight).Sized(0, 2 * kLineSize.y + Theme::Tight);
    contents.Aligned(Anchor::Top);
    const Widget buttons = card.Row("Buttons", Theme::Gap).Aligned(Anchor::Center);
    const Widget collect = buttons.Button("Collect", "Collect", Emphasis::Main, kGift);
    collect.OnClick(&bonuses, &DailyBonusesManager::ProceedCurrentBonus);
    buttons.Button("Advert", "Watch", Emphasis::Plain, kAdvert).OnClick(&bonuses, &DailyBonusesManager::WatchVideoAd);
    buttons.Button("Close", "Later", Emphasis::Plain, Icons::Close)
        .OnClick(&bonuses, &DailyBonusesManager::HideBonusesPanel)
        .Add<BackButton>();

    bonuses.BonusesPanel = panel;
    bonuses.BonusListRect = days;
    bonuses.ContentContainer = contents;
    bonuses.GetBonusButton = collect;
    bonuses.EmptyBonus = DayButton();
    bonuses.InfoPrimitivePrefab = ContentsLine();
    for (const Gift& gift : kWeek) {
        DailyBonus& bonus = bonuses.Bonuses.emplace_back();
        bonus.Icon = kGift;
        bonus.ReceivedIcon = Icons::Check;
        bonus.Money = gift.Money;
        bonus.Gems = gift.Gems;
        if (gift.ItemId == 0) continue;
        // Switched-off items are searched as well. The search does not stop at a match, so IDs
        // must be unique or the last one found wins; with no match the day simply gets no item
        // here.
        for (const Ref<GameItem>& item : catalogue.GetAllInChildren<GameItem>(Inactive::Include)) {
            if (item->ID == gift.ItemId) bonus.Item = item;
        }
    }
}

}  // namespace Content
