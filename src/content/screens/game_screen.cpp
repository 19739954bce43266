/*
 * Assembles the in-game screen: one canvas with the play panel, the pause menu and its pages, the
 * results of a level and a waiting notice, with popups and dialogs on objects of their own. UIGame
 * on the canvas answers the main buttons and its PanelManager changes panels, so both are set up
 * before any part that uses them. A button that leads to another panel is passed through Opening
 * with its target, which therefore has to exist first. The order of building is also the order of
 * drawing on the canvas.
 */
#include "content/screens/game_screen.h"

#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/common.h"
#include "content/screens/menu/achievement_lists.h"
#include "content/screens/menu/character_screen.h"
#include "content/screens/menu/online_screens.h"
#include "content/screens/shop/upgrade_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "game/economy/levels/level_select_manager.h"
#include "game/services/clear_of_banners.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"
#include "game/ui/screen/winner_stars_controller.h"

namespace Content {
namespace {

constexpr int kStarCount = 3;

// One click does two things: UIGame::Resume runs and the panel manager goes back to the play
// panel. The pause menu and both results use it, so a change here reaches all three.
Widget AddResumeButton(Widget card, std::string caption, UIGame& screen, Widget game) {
    const Widget button = card.Button("Resume", std::move(caption), Emphasis::Main, Icons::Play);
    return Opening(button.OnClick(&screen, &UIGame::Resume), *screen.PanelManager, game);
}

void AddMenuButton(Widget card, UIGame& screen) {
    card.Button("MainMenu", "Main menu", Emphasis::Plain, Icons::Home).OnClick(&screen, &UIGame::ExitInMenu);
}

void AddPause(Widget canvas, UIGame& screen, Widget game, LocalSoundManager& sounds) {
    MenuPanelManager& panels = *screen.PanelManager;
    // All three panels are made before any button, because the buttons below need them as targets.
    // Settings and achievements are also given `pause` as the panel to go back to.
    const Widget pause = canvas.Panel("Pause");
    const Widget settings = canvas.Panel("Settings", Theme::Scrim.WithAlpha(0.3f));
    const Widget achievements = canvas.Panel("Achievements", Theme::Scrim.WithAlpha(0.3f));
    screen.PausePanel = pause;

    // The button belongs to the play panel, so it comes and goes with it.
    const Widget button = game.RoundButton("PauseButton", Icons::Pause, Emphasis::Floating, 72);
    // The mouse turns the view in play, so name the key that does the button's work, as the others do.
    button.KeyCap("Esc").At(Anchor::Bottom, {0, -Theme::Tight});
    Opening(button.At(Anchor::TopRight, Vec2(Theme::Wide)).OnClick(&screen, &UIGame::Pause), panels, pause)
        .Add<BackButton>();

    const Widget card = pause.Card(600);
    card.Heading("Paused").Aligned(Anchor::Center);
    card.Space(Theme::Tight);
    // Resume carries a BackButton just as the pause button does, so the same key pauses in play
    // and resumes from the menu.
    AddResumeButton(card, "Resume", screen, game).Add<BackButton>();
    Opening(card.Button("OpenSettings", "Settings", Emphasis::Plain, Icons::Settings), panels, settings);
    Opening(card.Button("OpenAchievements", "Achievements", Emphasis::Plain, Icons::Trophy), panels, achievements);
    AddMenuButton(card, screen);

    AddSettings(AddTitledCard(settings, 1000, "Settings", panels, pause), sounds, true);
    AddGameAchievements(achievements, panels, pause);
}

void AddStars(Widget panel, Widget card) {
    constexpr float kSize = 120;
    WinnerStarsController& controller = panel.Add<WinnerStarsController>();
    const Widget row = card.Row("Stars", Theme::Tight).Aligned(Anchor::Center);
    for (int i = 0; i < kStarCount; ++i) {
        // Each star is a dull symbol with a bright one as its child, and the inner call returns
        // the bright one. The controller thus handles only the bright stars, from left to right,
        // and the dull ones stay as empty places.
        controller.Stars.push_back(
            row.Symbol(Icons::Star, kSize, Theme::Raised).Symbol(Icons::Star, kSize, Theme::Accent));
    }
}

/// A level's result opens at full strength, readable from its first frame; only its card settles into place.
Graph ResultGraph() {
    // Built at the first call and kept, so the win and lose panels share one graph.
    static const Graph graph = [] {
        constexpr float kSeconds = 0.18f;
        // Fetches the panel's Ui::Group without a test, so the graph suits only panels that have
        // one.
        const FloatProperty alpha{"alpha", [](Object& panel, float value) { panel.Get<Ui::Group>()->Alpha = value; }};
        GraphBuilder builder("Result");
        builder.Bools({MenuPanelManager::AnimKey});
        // The alpha is keyed at 1 at both ends, which holds the panel fully visible for the whole
        // clip. Meanwhile the card shrinks from 1.06 to its true size within 0.18 seconds, quickly
        // at first and then slower.
        builder.Layer("Base").State("Opening", ClipBuilder("Opening", kSeconds)
                                                   .Drive("", alpha, {{0, 1}, {kSeconds, 1}})
                                                   .Scale("Card", {{0, Vec3(1.06f)}, {kSeconds, kOne, Easing::Out}})
                                                   .Build());
        return builder.Build();
    }();
    return graph;
}

Widget AddResult(Widget canvas, UIGame& screen, Widget game, bool won) {
    const Widget panel = canvas.Panel(won ? "Win" : "Lose");
    // Takes the place of the graph the panel would otherwise use, for the results alone; the other
    // panels keep theirs.
    panel.Get<Animator>().SetGraph(ResultGraph());
    const Widget card = panel.Card(720);
    // Only a win shows stars and celebrates. A loss plays its own sound, shows the failure symbol
    // and, further down, offers another try.
    if (won) {
        AddStars(panel, card);
        Celebrate(panel, "Win");
    } else {
        AddInterfaceSource(panel.Host(), SoundNamed("Lose"));
        card.Symbol(Icons::Failure, 120, Theme::Danger);
    }
    card.Heading(won ? "Mission complete" : "Mission failed").Aligned(Anchor::Center);
    card.Space(Theme::Tight);
    // The level again from its start.
    if (!won) card.Button("Retry", "Try again", Emphasis::Plain, Icons::Restart).Add<LevelReset>();
    AddResumeButton(card, "Continue", screen, game);
    AddMenuButton(card, screen);
    return panel;
}

void AddWaitingPanel(Widget canvas) {
    // Covers the screen and takes the touches while it shows, so nothing beneath can be pressed in
    // the meantime.
    const Widget panel = canvas.Box("Waiting", Theme::Scrim, 0).Blocking().Hidden();
    const Widget note =
        panel.Row("Note", Theme::Wide).Padded(Theme::Margin).Hugging().Backed(Theme::Surface, Theme::CardRadius);
    AddSpinner(note.At(Anchor::Center), 56);
    note.Label("Label", "Applying settings", Theme::Strong).Hugging();
    // The controller sits on the canvas and not on the hidden panel, where it would be switched
    // off together with what it has to show.
    canvas.Add<WaitingPanelController>().PanelWaiting = panel;
}

}  // namespace

// Works from the bottom layer up: the play panel first, then pause, upgrades and results, and the
// waiting notice last so that it covers them all.
void AddGameScreen(Object& root, LocalSoundManager& sounds) {
    const Widget canvas = Widget::Canvas(root.AddChild("Canvas"));
    UIGame& screen = canvas.Add<UIGame>();
    // Must come before AddPause, AddUpgradeScreen and AddResult, which all use the manager through
    // `screen`.
    screen.PanelManager = AddPanelManager(canvas);
    const Widget game = canvas.Panel("Game", Colors::Clear);
    // Switched on here and named as the first panel to open, so that play is what the player sees
    // at the start.
    game.Host().SetActive(true);
    screen.PanelManager->FirstOpen = game;

    AddHeadUpDisplay(game);
    AddCheatPanel(game);
    AddPause(canvas, screen, game, sounds);
    game.Add<ClearOfBanners>();
    AddUpgradeScreen(canvas, *screen.PanelManager, game);
    screen.WinPanel = AddResult(canvas, screen, game, true);
    screen.LoosePanel = AddResult(canvas, screen, game, false);
    AddWaitingPanel(canvas);
    // Over the confetti of a won level, which it follows.
    AddRateUsPopup(Widget::Canvas(root.AddChild("RateUs Canvas"), Theme::Dialog));
    AddAchievementPopup(root, screen);
    AddYesNoDialog(root.AddChild("Dialogs"));
    AddCongratulatePanel(root.AddChild("Congratulation"));
}

}  // namespace Content
