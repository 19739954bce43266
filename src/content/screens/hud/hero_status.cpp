/*
 * Builds what the play screen tells about the hero and hands each widget to the game object that
 * drives it: the stat bars to the Player, the crosshair and its toggle to the TargetManager, the
 * death panels to the PlayerDieManager. After that, values reach the screen through those links,
 * through display components and, for the wanted stars, through an event listener. The three
 * public functions do not depend on each other. AddCrosshair does need the "Settings" panel with
 * its "Card" on the canvas beforehand, since it finds them by name.
 */
#include "content/screens/hud/hero_status.h"

#include "content/screens/common.h"
#include "content/tables/characters/factions.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "engine/ui/layout.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/core/assets/game_event.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/economy/stats/stat_displays.h"
#include "game/population/factions/current_relations_view.h"
#include "game/population/factions/relation_manager.h"
#include "game/ui/displays/player_info_display.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/closing_key.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr float kBarLength = 300;
constexpr float kBadgeSize = 84;
constexpr float kStarSize = 36;
/// The corner map stands top left, and the status beside it.
constexpr float kBesideTheMap = 2 * Theme::Wide + 300;

/// Rings the level badge with the player's progress towards the next level.
class LevelRing : public PlayerExperienceDisplay {
public:
    // Display reads this without a check, so it has to be set right after the component is added,
    // as AddExperience does.
    Ref<Ui::Image> Progress;

    // The base display runs first, then the ring takes the share reached: 350 of 1000 fills 0.35
    // of it. A need of 0 leaves the ring empty instead of dividing by zero.
    void Display() override {
        PlayerExperienceDisplay::Display();
        Progress->FillAmount = need > 0 ? static_cast<float>(InfoValue) / static_cast<float>(need) : 0;
    }
};

// One graph, built on the first call and shared by the animators of both stat bars. It rests in
// Dark at alpha 0. The trigger cuts to Blink, where alpha climbs to 0.45 within 0.06 s and is back
// at 0 after 0.4 s, so the return to Dark does not show. Blink can be entered only from Dark, so a
// flash under way is not started afresh.
Graph BlinkGraph() {
    constexpr float kSeconds = 0.4f;
    static const FloatProperty kAlpha{"alpha",
                                      [](Object& target, float alpha) { target.Get<Ui::Image>()->Color.a = alpha; }};
    static const Graph shared = [] {
        GraphBuilder graph("Blink");
        LayerBuilder& layer = graph.Triggers({"Blink"}).Layer("Flash");
        layer.State("Dark", ClipBuilder("Dark", kSeconds).Drive("", kAlpha, {{0, 0}}).Build());
        layer.State("Blink",
                    ClipBuilder("Blink", kSeconds).Drive("", kAlpha, {{0, 0}, {0.06f, 0.45f}, {kSeconds, 0}}).Build());
        layer.From("Dark").To("Blink").When(Is("Blink")).Fade(0);
        layer.From("Blink").To("Dark").After(1).Fade(0);
        return graph.Build();
    }();
    return shared;
}

// Returns the progress ring and not the badge, because AddExperience must pass that ring on to its
// LevelRing.
Widget AddLevelBadge(Widget row) {
    const Widget badge = row.Child("Level").Sized(kBadgeSize, kBadgeSize);
    const Ui::RoundedBox ring{.Radius = kBadgeSize, .Outline = 7};
    badge.Shape("Track", ring, Theme::Raised);
    const Widget progress = badge.Shape("Progress", ring, Palette::Sky);
    // Radial filling makes FillAmount sweep round the ring; the track beneath stays whole and
    // shows the part still to go.
    progress.Get<Ui::Image>().Filling = Ui::FillMethod::Radial;
    PlayerIntInfoDisplay& number = badge.Host().Add<PlayerIntInfoDisplay>();
    number.InfoType = PlayerInfoType::LvL;
    number.TextLink =
        badge.Label("Number", "1", {.Size = 36, .Weight = Ui::Weight::Black}).Fill().Aligned(Anchor::Center);

    // The VIP badge sits on the ring's shoulder, hidden at VIP level 0.
    const Widget vip = badge.Child("Vip").Sized(36, 36).At(Anchor::TopRight, {-10, -10});
    vip.Add<Ui::Image>();
    vip.Host().Add<PlayerVipLevelDisplay>().ImageLink = vip;
    return progress;
}

/// "350/1000" under the bars, and the ring round the badge.
void AddExperience(Widget bars, Ref<Ui::Image> ring) {
    const Widget row = bars.Row("Experience", 10);
    row.Symbol(Icons::Star, 22, Palette::Sky);
    // This one component sits on the text's row but also drives the ring over in the badge, so
    // both follow the same numbers.
    LevelRing& display = row.Host().Add<LevelRing>();
    display.Progress = ring;
    display.TextLink = row.Label("Value", "0/0", Theme::Caption).Hugging().Tinted(Theme::Muted);
}

StatBar& AddStatBar(Widget column, std::string name, Ui::Icon icon, Color color, float height) {
    constexpr float kIconSize = 30;
    const Widget row = column.Row(std::move(name), 10);
    row.Symbol(icon, kIconSize, color);
    const Widget bar = row.Bar("Bar", color, height).Sized(kBarLength, height);
    // Reaches 4 units past the bar on each side as a soft glow. It starts clear and shows only
    // while the blink graph raises its alpha.
    const Widget flash = bar.Shape("Flash", Ui::RoundedBox{.Radius = height, .Softness = 10}, Colors::Clear).Fill(-4);
    flash.Add<Animator>(BlinkGraph()).ApplyRootMotion = false;

    StatBar& display = bar.Add<StatBar>();
    display.DoSetColor = true;
    display.BarColor = color;
    return display;
}

/// A slider that uncovers a row of stars.
Widget AddStarRow(Widget parent, std::string name, Color color) {
    constexpr int kStars = CurrentRelationsView::kMostStars;
    const Widget row = parent.Child(std::move(name));
    // The slider changes the width of this window, and the mask cuts off what lies outside it. The
    // stars keep their fixed places from the left edge, so they are uncovered and not squeezed: a
    // window 90 units wide shows two and a half stars of 36.
    const Widget window = row.Child("Window");
    window.Add<Ui::Mask>();
    for (int i = 0; i < kStars; ++i) window.Symbol(Icons::Star, kStarSize, color).At(Anchor::Left, {i * kStarSize, 0});

    Ui::Slider& slider = row.Add<Ui::Slider>();
    // The slider serves as a gauge only and must not react to touches.
    slider.Interactable = false;
    slider.Disabled = {};
    slider.FillRect = window;
    return row;
}

void AddWantedStars(Widget game) {
    constexpr Vec2 kRowSize{CurrentRelationsView::kMostStars * kStarSize, kStarSize};
    const Widget pill = game.Box("Wanted", Theme::Glass, kStarSize)
                            .Sized(kRowSize.x + 28, kRowSize.y + 8)
                            .At(Anchor::TopRight, {120, 112});
    // Exactly as wide as the stars, without the pill's margin, so that a slider's share of the
    // width equals its share of the stars.
    const Widget stars = pill.Child("Stars").Sized(kRowSize.x, kRowSize.y);
    // The backdrop: set to full once and then left alone, it shows the outline of the stars not
    // yet earned.
    AddStarRow(stars, "Empty", Theme::Edge).Get<Ui::Slider>().SetValue(1);

    CurrentRelationsView& view = stars.Add<CurrentRelationsView>();
    view.m_RelationManager = RelationTables();
    // The rows lie over one another in the order they are added. The whole stars must come last,
    // or the paler partial ones would cover them.
    view.RelationSubSlider = AddStarRow(stars, "Partly", Theme::Text.WithAlpha(0.7f));
    view.RelationSlider = AddStarRow(stars, "Whole", Theme::Accent);

    GameEventListener& listener = stars.Add<GameEventListener>();
    listener.Event = RelationChangeEvent();
    listener.Response.Add(&view, &CurrentRelationsView::UpdateValues);
}

void AddAutoAimSetting(Widget card, TargetManager& aiming) {
    card.Divider();
    // On the right, in line with the volumes' and the hints' toggles.
    const Widget row = AddCaptionedRow(card, "AutoAim", "Auto-aim");
    row.Space(Theme::Gap).Flex();
    aiming.AutoAimToggle = row.Toggle("Toggle", Icons::Check, Icons::Close);
    // The toggle also changes when it is shown the stored setting.
    aiming.AutoAimToggle->Changed.Add(&aiming, [&aiming](bool on) {
        // ChangeAutoAim takes no value, so it may run only when the toggle and the setting differ.
        // With the setting on, showing the toggle as on does nothing; a click that turns it off
        // calls it once.
        if (on != aiming.UseAutoAim) aiming.ChangeAutoAim();
    });
}

Widget AddReviveOffer(Widget canvas, PlayerDieManager& deaths) {
    const Widget panel = canvas.Panel("Revive", Color::Hex(0x3A0C12, 0.6f));
    panel.Add<ClosesKeyedPanels>();
    const Widget card = panel.Card(680);
    card.Symbol(Icons::Failure, 120, Theme::Danger);
    card.Heading("You are down").Aligned(Anchor::Center);
    card.Label("Note", "Get back on your feet right here, or give up and pay the doctor.")
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    card.Space(Theme::Tight);
    // The hero may have been switched for another by the time of the click.
    card.Button("Revive", "Revive", Emphasis::Main, Icons::Health).OnClick(&deaths, [] {
        PlayerManager::Instance()->Player->Revive();
    });
    // Looks the hero up at the click, for the same reason as the revival.
    card.Button("GoDie", "Give up").OnClick(&deaths, [] { PlayerManager::Instance()->Player->GoDie(); });
    // Takes the back key, which would otherwise pause and then let time run on under the offer.
    const Widget backKeyCatcher = panel.Child("Back").Sized(0, 0);
    // Has no size and no click handler: it cannot be tapped, and the back key ends here without
    // effect.
    backKeyCatcher.Add<Ui::Button>();
    backKeyCatcher.Add<BackButton>();
    return panel;
}

}  // namespace

void AddHeroStatus(Widget game, Player& hero) {
    const Widget status = game.Row("Status")
                              .Padded({12, 12, 28, 12})
                              .Hugging()
                              .At(Anchor::TopLeft, {kBesideTheMap, Theme::Wide})
                              .Backed(Theme::Glass, kBadgeSize);
    // Built before the bars because it stands to their left in the row, and because AddExperience
    // needs its ring.
    const Widget ring = AddLevelBadge(status);
    // The width holds a whole stat row: an icon of 30, a gap of 10 and the bar of 300 make 340.
    // The height is left to the content.
    const Widget bars = status.Column("Bars", 4).Sized(kBarLength + 40, 0);
    hero.Health.StatDisplay = AddStatBar(bars, "Health", Icons::Health, Theme::Danger, 20);
    hero.stats.stamina.StatDisplay = AddStatBar(bars, "Stamina", Icons::Stamina, Theme::Accent, 14);
    AddExperience(bars, ring);
    AddWantedStars(game);
}

void AddCrosshair(Widget game, TargetManager& aiming) {
    constexpr float kSize = 24;
    // A point without size, 90 units above the middle of the screen, that marks where the
    // crosshair starts.
    aiming.CrosshairStart = game.Child("CrosshairStart").Sized(0, 0).At(Anchor::Center, {0, 90});
    aiming.CrosshairImage = game.Shape("Crosshair", Ui::RoundedBox{.Radius = kSize, .Outline = 5}).Sized(kSize, kSize);
    // White would vanish against the city's pale walls and paving.
    aiming.CrosshairColor = Theme::Accent;
    AddAutoAimSetting(game.Parent().Find("Settings").Find("Card"), aiming);
}

void AddDeathScreens(Widget game, PlayerDieManager& deaths) {
    const Widget canvas = game.Parent();
    const Widget dead = canvas.Panel("Dead", Colors::Clear);
    dead.Host().Add<OnPlayerDeath>();
    // The members of a braced list are evaluated in the order written, so the black screen becomes
    // a child of the panel before the message does. Swapped, the black would be drawn over the
    // words.
    deaths.Links = {
        .MenuManager = canvas,
        .DeadPanel = dead,
        .revivePanel = AddReviveOffer(canvas, deaths),
        .BlackScreen = dead.Box("BlackScreen", Colors::Clear, 0).Blocking(),
        .DeadMessageText = dead.Label("Message", "", Theme::Title).Fill().Aligned(Anchor::Center),
    };
    deaths.DeadMessage = "The city still needs you.";
    deaths.TextTypingDelay = 0.06f;
    deaths.FadeSpeed = 0.015f;
}

}  // namespace Content
