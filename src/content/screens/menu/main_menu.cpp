/*
 * Assembles the main menu on one canvas. AddMainMenu first creates the empty panels and the
 * components that switch them, then fills the panels, because the buttons on the home panel need
 * the others to exist. A mode button either opens the list of levels or sets the tutorial flag,
 * shows the loading panel and starts the scene loader. Day and night are chosen separately and
 * also change the view behind. The dialogs and the congratulation popup go on objects beside the
 * canvas.
 */
#include "content/screens/menu/main_menu.h"

#include "content/screens/common.h"
#include "content/screens/menu/achievement_lists.h"
#include "content/screens/menu/character_screen.h"
#include "content/screens/menu/level_list.h"
#include "content/screens/menu/online_screens.h"
#include "content/screens/rewards/fortune_wheel_panel.h"
#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "game/core/flow/async_scene_loader.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/selectors.h"
#include "game/core/profile/sync_stored_data.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/main_menu_switcher.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/menus/ui_menu.h"

namespace Content {
namespace {

constexpr float kColumnWidth = 620;
constexpr float kColumnInset = 110;
constexpr Ui::Icon kWheel{0xE3AF};  // camera: a disc of coloured sectors, like the wheel itself

// `Name` is the button's widget name and also the scene to load, except for the tutorial, which
// has a scene name of its own, and for a mode by levels, which loads nothing from its button.
struct GameMode {
    const char* Name;
    const char* Title;
    const char* Pitch;
    Ui::Icon Icon;
    Emphasis Look = Emphasis::Floating;
    bool IsTutorial = false;
    bool ByLevels = false;  ///< Opens the list of levels, where the level chosen starts the mode.
};

constexpr GameMode kModes[] = {
    {"OpenWorld", "Open world", "Roam the whole island freely", Icons::World, Emphasis::Main},
    {"Career", "Career", "Earn the city's trust, job by job", Icons::Career, Emphasis::Floating, false, true},
    {"Tutorial", "Tutorial", "Learn to walk, shop, fight and drive", Icons::Tutorial, Emphasis::Floating, true},
};

/// Lights the choice on its object once the player has made it. Until then the view behind the menu is random, and
/// neither is lit: a lit Day over a night view would say what is not so.
class TimeOfDayMark : public Component {
public:
    explicit TimeOfDayMark(std::string mode) : mode(std::move(mode)) {}

private:
    // Compares afresh on each pass, so choosing one time of day unlights the other button without
    // any message between the two. The host needs children named On and Off. While the mode is
    // neither word, both buttons show Off.
    void OnAfterAnimation() override {
        const bool isChosen = GlobalContants->mode == mode;
        Host().Find("On")->SetActive(isChosen);
        Host().Find("Off")->SetActive(!isChosen);
    }

    std::string mode;
};

void AddModeButton(Widget column, const GameMode& mode, UIMenu& menu, Widget levels) {
    const Widget button = column.Button(mode.Name, mode.Title, mode.Look, mode.Icon).Sized(0, 124);
    // The standard label gives way to a title and a pitch, but its colour is kept so that the new
    // words suit the button's emphasis.
    const Color ink = button.Find("Label").Hidden().Get<Ui::Text>().Color;
    button.Find("Icon").Sized(64, 64);
    button.Get<Ui::Stack>().Spacing = 28;
    const Widget words = button.Column("Words", 0).Flex();
    words.Label("Title", mode.Title, {.Size = 42, .Weight = Ui::Weight::Black}).Tinted(ink);
    words.Label("Pitch", mode.Pitch, Theme::Small).Tinted(ink.WithAlpha(0.75f));
    button.Symbol(Icons::Next, 44, ink.WithAlpha(0.7f));

    // Leaves before the click handler below is attached. Otherwise pressing Career would start a
    // scene before a level had been chosen.
    if (mode.ByLevels) {
        Opening(button, *menu.PanelManager, levels);
        return;
    }
    // `mode` is captured by reference and used long after this function has returned. That holds
    // because kModes has static storage; a local GameMode must not be passed in.
    button.OnClick(&menu, [&menu, &mode] {
        // Written on each start, so that an earlier tutorial does not leave the flag set. Open
        // world gives false and the scene OpenWorld; the tutorial gives true and the scene
        // Environment. Flag, loading panel and scene are all in place before Load runs.
        GlobalContants->loadTutorial = mode.IsTutorial;
        menu.PanelManager->OpenPanel(menu.LoadingPanel);
        AsyncSceneLoader& loader = *menu.Get<AsyncSceneLoader>();
        loader.ChooseScene(mode.IsTutorial ? "Environment" : mode.Name);
        loader.Load();
    });
}

void AddTimeOfDay(Widget column, MainMenuSwitcher& backdrop) {
    const Widget row =
        column.Row("TimeOfDay", Theme::Tight).Padded(Theme::Tight).Backed(Theme::Glass, Theme::Radius + Theme::Tight);
    DayNightSelection& selection = row.Add<DayNightSelection>();
    for (const bool night : {false, true}) {
        const std::string mode = night ? "night" : "day";
        const Widget choice =
            AddChoice(row, mode, night ? "Night" : "Day", night ? Icons::Night : Icons::Day).Sized(0, 68);
        choice.Add<TimeOfDayMark>(mode);
        // The word and the flag are copied because they end with this pass of the loop, while the
        // selection and the backdrop live on. The second pass, for example, passes the word night
        // to the selection and kNight to the backdrop.
        choice.OnClick(&selection, [&selection, &backdrop, mode, night] {
            selection.DayNighMode(mode);
            backdrop.Show(night ? MainMenuSwitcher::kNight : MainMenuSwitcher::kDay);
        });
    }
}

// Puts the icon over the caption by switching the button's own stack to vertical. Flex lets the
// tools share the row's width, so one that is added later, as the wheel is, fits in beside the
// others.
Widget AddTool(Widget row, std::string name, std::string caption, Ui::Icon icon) {
    const Widget button =
        row.Button(std::move(name), std::move(caption), Emphasis::Floating, icon).Sized(0, 104).Flex();
    Ui::Stack& stack = button.Padded(0).Get<Ui::Stack>();
    stack.Direction = Ui::Vertical;
    stack.Spacing = 4;
    button.Find("Label").Get<Ui::Text>().Style = Theme::Small;
    return button;
}

// The panels that the buttons of the home panel open. They must have been created when AddHome
// runs, but may still be empty.
struct MenuPanels {
    Widget Settings, Credits, Levels, Achievements;
};

void AddHome(Widget home, UIMenu& menu, const MenuPanels& panels, MainMenuSwitcher& backdrop) {
    // A little below the middle, so that the small advert banner of the top left corner leaves the emblem whole.
    const Widget column = home.Column("Column").Sized(kColumnWidth, 0).At(Anchor::Left, {kColumnInset, -24});
    const Widget badge = column.Row("Badge");
    AddEmblem(badge, 104);
    // The awards won so far, beside the emblem: the row of tools below is full.
    badge.Space(Theme::Gap).Flex();
    Opening(badge.RoundButton("OpenAchievements", Icons::Trophy, Emphasis::Floating, 92), *menu.PanelManager,
            panels.Achievements);
    AddWordmark(column, 82);
    column.Label("Motto", "ONE HERO. ONE ISLAND. NO LIMITS.", Theme::Caption).Shadowed();
    column.Space(Theme::Gap);
    for (const GameMode& mode : kModes) AddModeButton(column, mode, menu, panels.Levels);
    AddTimeOfDay(column, backdrop);

    const Widget tools = column.Row("Tools");
    Opening(AddTool(tools, "OpenSettings", "Settings", Icons::Settings), *menu.PanelManager, panels.Settings);
    Opening(AddTool(tools, "OpenCredits", "Credits", Icons::Credits), *menu.PanelManager, panels.Credits);
    AddTool(tools, "NewGame", "New game", Icons::Restart).OnClick(&menu, &UIMenu::StartNewGame);
    AddTool(tools, "Exit", "Exit", Icons::Exit).OnClick(&menu, &UIMenu::CloseApplication).Add<BackButton>();

    // At the feet of the view between the columns, where the chosen character stands.
    home.Button("OpenCharacters", "Characters", Emphasis::Floating, Icons::Person)
        .Sized(300, 96)
        .At(Anchor::Bottom, {0, Theme::Margin})
        .OnClick(&menu, [&menu, home] {
            // Home is switched off here directly, and the close button of the selection screen
            // switches it on again. Changing one side means changing the other.
            home.Host().SetActive(false);
            menu.PanelManager->OpenCharacterSelection();
        });

    const Widget version = home.Label("Version", fmt::format("Version {}", Device::Version()), Theme::Small);
    version.Hugging().At(Anchor::BottomRight, Vec2(Theme::Wide)).Get<Ui::Text>().Outline = Theme::Glass;
}

/// Between the small banners in the top corners, narrow enough to stay clear of the emblem's row on the left and of
/// the promotions down the right on a screen of 16:9.
void AddFreeRewards(Widget home, MenuPanelManager& panels) {
    constexpr Vec2 kButton{200, 72};
    // Exactly as wide as two buttons of 200 and the gap between them.
    const Widget column = home.Column("FreeRewards", Theme::Tight).Sized(2 * kButton.x + Theme::Gap, 0);
    column.At(Anchor::Top, {0, 40});
    const Widget row = column.Row("Buttons", Theme::Gap);
    // The amount is only a caption: the handler receives no number from here, so a different
    // reward has to be changed in both places.
    const Widget cash = row.Button("FreeCash", "+1000", Emphasis::Floating, Icons::Money).Sized(kButton.x, kButton.y);
    cash.OnClick(&panels, &MenuPanelManager::FreeCashWatchVedio).Find("Icon").Tinted(Theme::Money);
    const Widget gems = row.Button("FreeGems", "+50", Emphasis::Floating, Icons::Gem).Sized(kButton.x, kButton.y);
    gems.OnClick(&panels, &MenuPanelManager::FreeGemsWatchVedio).Find("Icon").Tinted(Theme::Gems);
    column.Label("Caption", "Free for a short video", Theme::Small).Shadowed().Aligned(Anchor::Center);
}

void AddSaveConversion(Widget canvas) {
    const Widget panel = canvas.Panel("Conversion");
    const Widget card = panel.Card(820);
    // Sits on the canvas, so it does not depend on the panel being active. It is handed the panel
    // and the empty report label, and OK calls back into it.
    SyncStoredData& sync = canvas.Add<SyncStoredData>();
    sync.work = true;
    sync.VersionKey = "1";
    sync.Panel = panel;
    card.Heading("Welcome back").Aligned(Anchor::Center);
    sync.debug = card.Label("Report", "").Aligned(Anchor::Center).Tinted(Theme::Muted);
    card.Button("OK", "OK", Emphasis::Main).OnClick(&sync, &SyncStoredData::DisablePanel).Add<BackButton>();
}

}  // namespace

void AddMainMenu(Object& root, LocalSoundManager& sounds, MainMenuSwitcher& backdrop, Object& showcase) {
    const Widget canvas = Widget::Canvas(root.AddChild("Canvas"), Theme::Menu);
    const Ui::RoundedBox fade{
        .Start = Theme::Ink.WithAlpha(0.85f), .End = Theme::Ink.WithAlpha(0), .Gradient = Ui::Horizontal};
    // Added before the panels, so that it darkens the view behind them and not their contents.
    const Widget shade = canvas.Shape("Shade", fade);
    // Anchored to both left corners, so the height follows the canvas while the width stays at
    // 1150.
    shade.Frame().Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {-Theme::Tight, 0}, {1150, Theme::Gap}});

    MenuPanelManager& panels = AddPanelManager(canvas);
    canvas.Add<MenuPreSetter>().MenuPanelManager = panels;
    const Widget home = canvas.Panel("Home", Colors::Clear);
    const Widget settings = canvas.Panel("Settings", Theme::Scrim.WithAlpha(0.3f));
    const Widget credits = canvas.Panel("Credits", Theme::Scrim.WithAlpha(0.3f));
    const Widget levels = canvas.Panel("Levels", Theme::Scrim.WithAlpha(0.3f));
    const Widget achievements = canvas.Panel("Achievements", Theme::Scrim.WithAlpha(0.3f));
    panels.FirstOpen = home;
    canvas.Get<MenuPreSetter>().LevelsPanel = levels;

    UIMenu& menu = canvas.Add<UIMenu>();
    menu.PanelManager = panels;
    menu.Background1 = shade;
    // Also puts the AsyncSceneLoader on the canvas, where the mode buttons fetch it through
    // `menu`. It has to come before AddLevelList, which takes the loading panel from `menu`.
    menu.LoadingPanel = AddLoadingPanel(canvas);
    // A new game returns to the menu, where the player chooses how to begin it.
    menu.SceneController = canvas.Add<LoadSceneController>();
    menu.SceneController->Delay = 0.5f;

    AddHome(home, menu, {settings, credits, levels, achievements}, backdrop);
    FortuneWheel& wheel = AddFortuneWheel(canvas, home);
    // Needs both the Tools row that AddHome has just built and the wheel that its click opens, so
    // it comes after them. Being added last it would stand at the end of the row; index 0 moves it
    // to the front.
    const Widget openWheel = AddTool(home.Find("Tools"), "OpenWheel", "Wheel", kWheel);
    openWheel.OnClick(&wheel, &FortuneWheel::OpenSpinPanel).Host().SetSiblingIndex(0);
    AddLevelList(levels, panels, home, menu.LoadingPanel->Host());
    AddCharacterSelection(canvas, showcase, panels, home);
    AddFreeRewards(home, panels);
    AddSettings(AddTitledCard(settings, 1000, "Settings", panels, home), sounds, false);
    AddCredits(AddTitledCard(credits, 900, "Credits", panels, home));
    AddMenuAchievements(achievements, panels, home);
    AddMenuPromotions(canvas, panels, home);
    AddSaveConversion(canvas);
    // The dialogs and the popup get objects of their own under the root, so they do not depend on
    // the menu's canvas or on which of its panels is open.
    AddYesNoDialog(root.AddChild("Dialogs"));
    AddCongratulatePanel(root.AddChild("Congratulation"));
}

}  // namespace Content
