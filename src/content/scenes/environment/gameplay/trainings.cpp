#include "content/scenes/environment/areas.h"
#include "content/screens/common.h"
#include "engine/ui/controls/toggle.h"
#include "game/camera/input/control_names.h"
#include "game/missions/tutorial/training_manager.h"
#include "game/ui/screen/ui_game.h"

// One-time hints on the controls, off until the settings switch them on.

namespace Content::Environment {
namespace {

constexpr Ui::Icon kHintIcon{0xE0F0};  // lightbulb
constexpr Ui::Icon kHintOffIcon{0xE0F0};

struct HintStyle {
    const char* Name;     ///< Remembered once read: never changes.
    const char* Control;  ///< Its name, or the name of what holds it and the path below.
    const char* Description;
    bool WhenShown = false;  ///< Waits until its control comes up, instead of being queued at the start.
    float Scale = 0.25f;
    bool ByUse = false;  ///< Read by walking about, not by a tap: the game runs on meanwhile.
};

constexpr HintStyle kHints[] = {
    {"HintMove", "MoveStick/Base", "Walk with the stick, or with W A S D: ahead, and to the side.", false, 0.25f, true},
    {"HintRope", "ShootRope", "Shoot your rope at a wall or a roof and swing up to it."},
    {"HintFly", "Fly", "Take off, and fly over the rooftops."},
    {"HintWeapons", "WeaponsButton", "Choose what you carry: fists, guns or the heavy stuff.", false, 0.1f},
    {"HintGetOut", "GetOutButton", "Step out of the vehicle here.", true},
};

/// Seconds of walking ahead (or back) and to a side that read the walking hint.
constexpr float kAheadSeconds = 0.6f, kSideSeconds = 0.4f;

Ref<Object> FindControl(Object& screen, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Ref<Object> holder = screen.FindDeep(std::string(path.substr(0, slash)));
    if (!holder || slash == std::string_view::npos) return holder;
    return holder->Find(std::string(path.substr(slash + 1)));
}

TrainingBase& AddHint(Object& hint, const HintStyle& style) {
    if (!style.ByUse) return hint.Add<TrainingBase>();
    TrainingInput& walking = hint.Add<TrainingInput>();
    walking.TestableAxis = {
        {.AxisName = ControlNames::VerticalName, .HoldTime = kAheadSeconds, .CanBeNegative = true},
        {.AxisName = ControlNames::HorizontalName, .HoldTime = kSideSeconds, .CanBeNegative = true}};
    return walking;
}

void AddToggle(Widget settings) {
    const Widget row = AddCaptionedRow(settings, "Hints", "Hints");
    row.Space(Theme::Gap).Flex();
    const Widget toggle = row.Toggle("Toggle", kHintIcon, kHintOffIcon);
    toggle.Add<TrainingToggle>().toggle = toggle.Get<Ui::Toggle>();
}

}  // namespace

void AddTrainings(Scene& scene) {
    const Widget screen = scene.Get<UIGame>()->Host();
    const Widget canvas = Widget::Canvas(scene.Add("Hints"), Theme::Game + 6);
    TrainingManager& manager = canvas.Add<TrainingManager>();

    const Widget blocker = canvas.Box("TrainingPanel", Theme::Ink.WithAlpha(0.6f), 0).Blocking();
    blocker.Add<ClickableReverse>();
    // It takes the look of the element pointed at: a see-through glow over it.
    const Widget pointer =
        blocker.Shape("Pointer", Ui::RoundedBox{.Radius = 999, .Outline = 6}, Theme::Accent.WithAlpha(0.4f));
    pointer.Frame().IgnoresLayout = true;
    manager.Pointers = {pointer.Get<Ui::Rectangle>()};
    manager.EmptyHelper = blocker.Child("Helper").Hidden().Get<Ui::Rectangle>();
    const Widget note = blocker.Column("Note", Theme::Tight)
                            .Sized(900, 0)
                            .At(Anchor::Center, {0, -120})
                            .Padded(Theme::Wide)
                            .Backed(Theme::Surface, Theme::CardRadius);
    manager.MessageText = note.Label("Message", "", Theme::Strong).Aligned(Anchor::Center).Get<Ui::Text>();
    manager.ToContinueMessageText =
        note.Label("Continue", "", Theme::Small).Aligned(Anchor::Center).Tinted(Theme::Muted).Get<Ui::Text>();
    manager.TrainingPanel = blocker.Hidden();

    for (const HintStyle& style : kHints) {
        const Ref<Object> control = FindControl(screen.Host(), style.Control);
        if (!control) continue;
        Object& hint = blocker.Child(style.Name).Hidden().Host();
        TrainingBase& training = AddHint(hint, style);
        training.TrainingName = style.Name;
        training.ObjectForActive = control->Get<Ui::Rectangle>();
        training.ObjectDescription = style.Description;
        training.AdditionalPointerScalling = style.Scale;
        (style.WhenShown ? manager.OnActiveTrainings : manager.StartTrainings).push_back(training);
    }
    for (const char* panel : {"MissionComplete", "Pause", "Settings", "Achievements", "QuestList"}) {
        if (const Ref<Object> blocking = screen.Host().FindDeep(panel)) manager.m_BlockingUIObjects.push_back(blocking);
    }
    AddToggle(screen.Find("Settings").Find("Card"));
}

}  // namespace Content::Environment
