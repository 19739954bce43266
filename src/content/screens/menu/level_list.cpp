/*
 * Lays out the career's levels as a grid in a titled card. AddLevelList gives LevelSelectManager
 * the count, the loading animator and a template, from which each button gets a controller of its
 * own for number, stars and click.
 */
#include "content/screens/menu/level_list.h"

#include "content/screens/common.h"
#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "game/economy/levels/level_button_controller.h"
#include "game/economy/levels/level_select_manager.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Content {
namespace {

constexpr int kLevelsCount = 10;
constexpr int kStarsPerLevel = 3;
constexpr int kColumns = 5;
constexpr float kCell = 150;

Template LevelButton() {
    return Template::Define("LevelButton", [](Object& root) {
        root.Add<Ui::Rectangle>();
        const Widget button = Widget(root).Backed(Theme::Raised.WithAlpha(0.14f)).Clickable();
        LevelButtonController& level = root.Add<LevelButtonController>();
        level.Button = button.Get<Ui::Button>();
        level.LevelText = button.Label("Number", "", {.Size = 58, .Weight = Ui::Weight::Black})
                              .Sized(kCell, 80)
                              .At(Anchor::Top, {0, 18})
                              .Aligned(Anchor::Center);
        const Widget stars = button.Row("Stars", 2).Hugging().At(Anchor::Bottom, {0, 16});
        // Stars are stored in the order of the row and start hidden, so lighting the first two
        // entries shows a result of two stars.
        for (int star = 0; star < kStarsPerLevel; ++star)
            level.Stars.push_back(stars.Symbol(Icons::Star, 34, Theme::Accent).Hidden());
        button.OnClick(&level, &LevelButtonController::SelectLevel);
    });
}

}  // namespace

void AddLevelList(Widget panel, MenuPanelManager& panels, Widget home, Widget loading) {
    const Widget card =
        AddTitledCard(panel, kColumns * (kCell + Theme::Gap) + 2 * Theme::Margin, "Career", panels, home);
    card.Label("Hint", "Each level is a day's work in the city. Win one to open the next.", Theme::Body)
        .Tinted(Theme::Muted);
    // Room for two rows, as 10 levels in 5 columns make 10 / 5 = 2, with one gap between them.
    // Another number of levels or columns needs another height here.
    const Widget grid = card.Child("Levels").Sized(0, 2 * kCell + Theme::Gap);
    Ui::Grid& layout = grid.Add<Ui::Grid>();
    layout.Columns = kColumns;
    layout.CellSize = Vec2(kCell);
    layout.Spacing = Vec2(Theme::Gap);
    LevelSelectManager& levels = grid.Add<LevelSelectManager>();
    levels.MenuPanelManager = panels;
    // Hands over the panel's Animator and not the panel, so `loading` must carry one.
    levels.LoadingPanel = loading.Get<Animator>();
    levels.LevelButtonPrefab = LevelButton();
    levels.LevelsCount = kLevelsCount;
}

}  // namespace Content
