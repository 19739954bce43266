/*
 * Builds the upgrade panel from a table of tabs and wires it to the game's upgrade components.
 * AddUpgradeScreen makes the card, then AddTab gives each table row a tab button and a page, and
 * AddStatRow fills that page with one row for each stat. The UpgradeManager on the panel holds the
 * tab looks and pages as entries keyed by PanelsList, so a click on a tab only passes on its key.
 * Raising a stat goes from the row's button straight to the UpgradeElement on the same row.
 */
#include "content/screens/shop/upgrade_screen.h"

#include "content/screens/common.h"
#include "content/tables/shop/upgrades.h"
#include "engine/animation/animator.h"
#include "engine/serial/enum_names.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/stats/upgrade_manager.h"
#include "game/ui/displays/player_info_display.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Content {
namespace {

using enum StatsList;

constexpr float kCardWidth = 1180;
constexpr float kRowHeight = 92;
constexpr float kLevelBarLength = 300;
constexpr float kRaiseSize = 72;
/// Right of the hero's status, top left.
constexpr Vec2 kButtonPlace{2 * Theme::Wide + 300 + 500, Theme::Wide + 6};

// One tab and its page. Name goes into the names of the widgets, such as "Fly Stats" and "Fly
// Spare", while Caption is the text on the tab.
struct Tab {
    PanelsList Type;
    const char* Name;
    const char* Caption;
    std::vector<StatsList> Stats;
};

// The first row is the tab that is open at the start. No row lists more than three stats, which is
// what the height of the pages allows for.
const Tab kTabs[] = {
    {PanelsList::Personage, "Personage", "Body", {Health, HealthRegeneration, Stamina}},
    {PanelsList::MeleeWeapon, "MeleeWeapon", "Melee", {MeleeWeaponDamage, MeleeWeaponAttackSpeed}},
    {PanelsList::RangeWeapon, "RangeWeapon", "Guns", {ScatterBullets, ExplosionDamageMult, ExplosionForceMult}},
    {PanelsList::Fly, "Fly", "Flight", {SuperFlySpeedMult, SuperFlySprintStaminaCost}},
    {PanelsList::Car, "Car", "Driving", {DrivingMaxSpeed, CarAcceleration}},
    {PanelsList::Defence, "Defence", "Armour", {BulletsDefence, EnergyDefence, ExplosionsDefence}},
    {PanelsList::Special, "Special", "Powers", {SpecialWeaponStaminaCost}},
};

/// The player's level needed to raise a stat from each of its levels.
const std::vector<int> kLevelGates{1, 3, 5, 8, 10, 12};

/// Keeps the count of points to spend.
class PointsText : public Component {
public:
    Ref<Ui::Text> Text;

private:
    // The text is rebuilt on every call from the current count, so nothing has to tell this
    // component when points are won or spent.
    void OnAfterAnimation() override {
        Text->Value = fmt::format("Points to spend: {}", PlayerInfoManager::UpgradePoints());
    }
};

void AddStatRow(Widget list, PanelsList tab, StatsList stat, StatIconList& icons) {
    const StatIcon look = icons.GetDefinition(stat);
    const Widget row = list.Row("Upgrade " + EnumName(stat))
                           .Sized(0, kRowHeight)
                           .Padded({Theme::Gap, 0})
                           .Backed(Theme::Raised.WithAlpha(0.1f));
    row.Symbol(look.Icon, 44, Theme::Accent);
    row.Label("Name", look.ShowedName, Theme::Strong).Flex();
    UpgradeElement& element = row.Add<UpgradeElement>();
    element.panel = tab;
    element.stat = stat;
    const Widget bar = row.Bar("Level", Theme::Money, 18).Sized(kLevelBarLength, 18);
    element.progressBar = bar.Get<Ui::Slider>();
    // The bar ends at one less than the number of levels: six levels, counted from 0, would fill
    // it at 5.
    element.progressBar->SetMaxValue(StatsMas::kLevels - 1);
    const Widget raise = row.Child("Raise").Sized(kRaiseSize, kRaiseSize).Backed(Colors::White, kRaiseSize).Clickable();
    raise.Get<Ui::Image>().Sprite =
        Ui::RoundedBox{.Radius = kRaiseSize, .Start = Theme::Accent.Shaded(1.08f), .End = Theme::Accent};
    raise.Symbol(Icons::Upgrade, 44, Theme::Ink).At(Anchor::Center);
    element.ButtonImage = raise.Get<Ui::Image>();
    // The handler is bound to this row's own element, so the button needs no stat passed to it.
    raise.OnClick(&element, &UpgradeElement::Upgrade);
}

void AddTab(const Tab& tab, Widget tabs, Widget pages, UpgradeManager& upgrades, bool first) {
    const Widget choice = AddChoice(tabs, tab.Name, tab.Caption);
    const Widget page = pages.Column(fmt::format("{} Stats", tab.Name), Theme::Tight);
    const Ref<StatIconList> icons = StatIcons();
    for (const StatsList stat : tab.Stats) AddStatRow(page, tab.Type, stat, *icons);
    // The page has no look for "off"; an empty stand-in takes that part.
    const Widget spare = pages.Child(fmt::format("{} Spare", tab.Name)).Loose().Hidden();
    upgrades.Panels.push_back({tab.Type, choice.Find("On"), choice.Find("Off")});
    upgrades.Panels.push_back({tab.Type, page, spare});
    // The starting state is set by hand, as no switch has happened yet: the first tab hides "Off"
    // and keeps its page, the others hide "On" and their page.
    choice.Find(first ? "Off" : "On").Hidden();
    if (!first) page.Hidden();
    // The type is copied into the handler, but the manager is held by reference and so has to live
    // as long as the tab button.
    choice.OnClick(&upgrades, [&upgrades, type = tab.Type] { upgrades.SwitchBackground(type); });
}

}  // namespace

void AddUpgradeScreen(Widget canvas, MenuPanelManager& panels, Widget game) {
    const Widget panel = canvas.Panel("Upgrades");
    const Widget card = AddTitledCard(panel, kCardWidth, "Upgrades", panels, game);
    UpgradeManager& upgrades = panel.Add<UpgradeManager>();
    // Six gates cover six raises; a longer range of stat levels needs more entries in the table.
    upgrades.LevelPerStatLevel = kLevelGates;
    card.Add<PointsText>().Text = card.Label("Points", "", Theme::Strong).Tinted(Theme::Money);
    card.Label("Hint", "Each level-up gives a point. Higher stat levels need a higher player level.", Theme::Body)
        .Tinted(Theme::Muted);
    const Widget tabs = card.Row("Tabs", Theme::Tight);
    // A fixed height of three rows and the two gaps between them, 276 plus twice Theme::Tight. A
    // tab with a fourth stat would need more.
    const Widget pages = card.Column("Pages", 0).Sized(0, 3 * kRowHeight + 2 * Theme::Tight);
    // The first tab is known by its address, which works only because the loop takes the rows by
    // reference; a copy would never match.
    for (const Tab& tab : kTabs) AddTab(tab, tabs, pages, upgrades, &tab == &kTabs[0]);

    const Widget button = game.RoundButton("UpgradeButton", Icons::Upgrade, Emphasis::Main, 84);
    button.At(Anchor::TopLeft, kButtonPlace).Add<LevelUpedButton>();
    Opening(button, panels, panel);
}

}  // namespace Content
