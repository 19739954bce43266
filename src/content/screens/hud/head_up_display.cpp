#include "content/screens/game_screen.h"
#include "content/screens/hud/power_up_status.h"
#include "content/screens/rewards/stamina_refill.h"
#include "content/templates/vehicles/robot.h"
#include "game/camera/config/config.h"
#include "game/character/player/player_manager.h"
#include "game/core/behaviours/timed_switches.h"
#include "game/core/pool/initable.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/tools/cheat_manager.h"
#include "game/ui/displays/player_info_display.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr Vec2 kLogLineSize{620, 44};

/// "1,250,000"
std::string Grouped(int amount) {
    std::string digits = std::to_string(amount);
    for (auto comma = std::ssize(digits) - 3; comma > (amount < 0); comma -= 3) digits.insert(comma, ",");
    return digits;
}

/// Large sums read better in groups of three.
class GroupedCounter : public PlayerIntInfoDisplay {
    void Display() override {
        if (TextLink) TextLink->Value = BeforeText + Grouped(InfoValue);
    }
};

/// Moves a line of the log up out of the next one's way, and fades it towards its end. A new line rises into its
/// place from one line below, as the older ones rise out of it, so that two lines never lie over each other.
class LogLineMotion : public Component, public IInitable {
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSlideSpeed = 300;

    void Init() override { waiting = true; }
    void DeInit() override {}
    /// Also when the panel comes back after another one: a line shown before keeps its age and place.
    void OnEnable() override {
        if (!std::exchange(waiting, false)) return;
        shownAt = Time::Now();
        Ui::Rectangle& frame = *Get<Ui::Rectangle>();
        frame.SetAnchoredPosition(frame.AnchoredPosition() - Vec2{0, kLogLineSize.y});
    }
    void OnAfterAnimation() override {
        const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny();
        if (!log) return;
        const Ref<Ui::Text> text = Get<Ui::Text>();
        const float age = Time::Now() - shownAt;
        text->SetRenderAlpha(Clamp01(std::min(age, log->MessageLifeTime - age) / kFadeSeconds));

        // The log keeps its lines in the order shown: those after this one are newer.
        const auto& shown = log->ShownLines();
        const auto self = std::ranges::find(shown, text);
        if (self == shown.end()) return;
        float clearOfNewer = -std::numeric_limits<float>::infinity();
        for (auto newer = std::next(self); newer != shown.end(); ++newer)
            clearOfNewer = std::max(clearOfNewer, (*newer)->Frame().AnchoredPosition().y + kLogLineSize.y);
        const auto newerCount = static_cast<float>(std::distance(std::next(self), shown.end()));
        const Vec2 place = log->StartTextPosition->AnchoredPosition() + Vec2{0, newerCount * kLogLineSize.y};
        Ui::Rectangle& frame = text->Frame();
        Vec2 moved = MoveTowards(frame.AnchoredPosition(), place, kSlideSpeed * Time::Delta());
        moved.y = std::max(moved.y, clearOfNewer);
        frame.SetAnchoredPosition(moved);
    }

    float shownAt = 0;
    bool waiting = false;  ///< Taken for a line that the log has not shown yet.
};

Template LogLine() {
    return Template::Define("LogLine", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::BottomLeft, kLogLineSize));
        Ui::Text& text = root.Add<Ui::Text>();
        text.Style = Theme::Strong;
        text.Style.BestFitMinSize = Theme::Caption.Size;
        text.Style.LineHeight = 1.1f;
        // On a glass pill, as everything else that stands over the world.
        text.Plate = Theme::Glass;
        text.PlatePadding = {Theme::Gap, 3};
        root.Add<LogLineMotion>();
    });
}

void AddCounter(Widget row, std::string name, PlayerInfoType counter, Ui::Icon icon, Color color) {
    const Widget pill =
        row.Row(std::move(name), 12).Sized(0, 64).Padded({20, 0, 26, 0}).Hugging().Backed(Theme::Glass, 32);
    pill.Symbol(icon, 36, color);
    PlayerIntInfoDisplay& display = pill.Host().Add<GroupedCounter>();
    display.InfoType = counter;
    display.TextLink = pill.Label("Amount", "0", Theme::Strong).Hugging();
}

constexpr float kLogLines = 4, kLogAboveMiddle = 60;
constexpr float kBannerHeight = 72;

/// The manager stands beside the panel, so that lines still expire while another panel is open.
void AddLog(Widget game) {
    const Widget panel = game.Child("Log")
                             .Sized(kLogLineSize.x, kLogLines * kLogLineSize.y)
                             .At(Anchor::Left, {Theme::Margin, kLogAboveMiddle});
    InGameLogManager& log = game.Parent().Add<InGameLogManager>();
    log.TextSample = LogLine();
    log.InGameLogPanel = panel;
    log.StartTextPosition = panel.Child("Start").Sized(kLogLineSize.x, kLogLineSize.y).At(Anchor::BottomLeft);
    log.MessageLifeTime = 3.5f;
}

Widget AddBanner(Widget game, std::string name, Vec2 anchor, Vec2 place, Color color, Ui::Icon icon, std::string text) {
    const Widget banner = game.Row(std::move(name)).Sized(0, kBannerHeight).At(anchor, place).Padded({Theme::Wide, 0});
    banner.Hugging().Backed(color, kBannerHeight / 2).Hidden().Symbol(icon, 40);
    banner.Label("Label", std::move(text), Theme::Strong).Shadowed().Hugging();
    return banner;
}

/// Each warning has a place of its own, so that any of them may show together: the danger in the middle, above the
/// crosshair and under the quest's card; low stamina on the right, under the kill combo; the empty gun on the left,
/// under the log.
void AddWarnings(Widget game) {
    constexpr Vec2 kMiddle{20, 264}, kRight{Theme::Margin, 424};
    constexpr Vec2 kUnderTheLog{Theme::Margin,
                                kLogAboveMiddle - (kLogLines * kLogLineSize.y + kBannerHeight) / 2 - Theme::Tight};
    const Widget warning = AddBanner(game, "Danger", Anchor::Top, kMiddle, Theme::Danger, Icons::Danger, "");
    DangerIndicator& danger = game.Parent().Add<DangerIndicator>();
    danger.Panel = warning;
    danger.Text = warning.Find("Label");
    danger.Duration = 0.5f;
    danger.MinAlpha = 0.6f;

    game.Parent().Get<UIGame>().staminaPanel =
        AddBanner(game, "LowStamina", Anchor::TopRight, kRight, Theme::Glass, Icons::Stamina, "Low stamina");
    game.Find("LowStamina").Add<DeactivateByTime>();
    AddStaminaRefill(game.Find("LowStamina"));
    game.Parent().Get<UIGame>().noBulletsPanel =
        AddBanner(game, "NoBullets", Anchor::Left, kUnderTheLog, Theme::Glass, Icons::Danger, "Out of ammunition");
    game.Find("NoBullets").Add<DeactivateByTime>();
}

}  // namespace

void AddHeadUpDisplay(Widget game) {
    const Widget purse = game.Row("Purse").Hugging().At(Anchor::TopRight, {120, 36});
    AddCounter(purse, "Money", PlayerInfoType::Money, Icons::Money, Theme::Money);
    AddCounter(purse, "Gems", PlayerInfoType::Gems, Icons::Gem, Theme::Gems);
    AddLog(game);
    AddWarnings(game);
    AddPowerUpStatus(game);
}

void AddCheatPanel(Widget game) {
    constexpr std::pair<const char*, void (CheatManager::*)()> kCheats[] = {
        {"Experience", &CheatManager::AddExperience},
        {"Health", &CheatManager::AddHealth},
        {"Stamina", &CheatManager::ResetStamina},
        {"Money", &CheatManager::AddMoney},
        {"Gems", &CheatManager::AddGems},
        {"Weapon", &CheatManager::GetWeapon},
        {"Task", &CheatManager::CompleteTask},
        {"Teleport", &CheatManager::Teleport},
    };
    // Low down, clear of the status and the purse along the top.
    const Widget panel = game.Child("Cheats").Sized(0, 0).At(Anchor::Bottom, {0, 150});
    Ui::Grid& grid = panel.Add<Ui::Grid>();
    grid.Columns = 4;
    grid.CellSize = {140, 44};
    grid.Spacing = Vec2(Theme::Tight);
    panel.Add<Ui::SizeFitter>(true, true);

    CheatManager& cheats = game.Parent().Add<CheatManager>();
    cheats.cheatPanel = panel.Hidden();
    for (const auto& [name, action] : kCheats) {
        const Widget button = panel.Button(name, name, Emphasis::Floating).OnClick(&cheats, action);
        button.Find("Label").Get<Ui::Text>().Style.Size = Theme::Caption.Size;
    }
    // The running camera's sets, tuned live; a second press closes the editor.
    const Widget camera = panel.Button("Camera", "Camera", Emphasis::Floating).OnClick(&cheats, [] {
        EditableConfig::ToggleLiveEditor();
    });
    camera.Find("Label").Get<Ui::Text>().Style.Size = Theme::Caption.Size;
}

}  // namespace Content
