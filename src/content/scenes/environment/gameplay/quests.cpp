#include "content/tables/quests/quests.h"
#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/art/widgets/widget.h"
#include "content/scenes/environment/areas.h"
#include "content/scenes/environment/gameplay/quest_screens.h"
#include "content/screens/common.h"
#include "content/screens/hud/mini_map.h"
#include "content/tables/achievements.h"
#include "content/tables/quests/career_levels.h"
#include "content/templates/people/speakers.h"
#include "content/templates/quests/quest_points.h"
#include "engine/ui/text.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/input_button.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/m_application.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/screens/direction_arrow.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

constexpr Ui::Icon kQuestIcon{0xE55F};  // place
/// Beside the corner map and under the hero's bars.
constexpr Vec2 kQuestLinePlace{380, 150};
constexpr Ui::Icon kTimerIcon{0xE425};  // timer
/// Right of the middle, clear of the hero's bars.
constexpr float kTimerShift = 260;

/// Start marks on the map, by the index that the quests name.
constexpr int kStartMarks = 7;

/// Degrees, nose down, of the direction arrow's model.
constexpr float kArrowTilt = 25;

/// After the screen, whose pause panel it listens to.
constexpr int kAfterTheScreen = 100;

/// The marked quest's title and what its present task asks, while a quest is under way. A tap opens the list.
class MarkedQwestLine : public Component {
public:
    Ref<Object> Card;
    Ref<Ui::Text> Title, Task;

private:
    void OnAfterAnimation() override {
        const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
        const Ref<Qwest> marked = hub ? hub->MarkedQwest : nullptr;
        Card->SetActive(static_cast<bool>(marked));
        if (!marked) return;
        Title->Value = marked->QwestTitle;
        Task->Value = marked->currentTask ? marked->currentTask->TaskStatus() : std::string();
    }
};

void AddQuestLine(Widget game, Widget list) {
    const Widget card = game.Column("Quest", Theme::Tight / 2)
                            .Sized(520, 0)
                            .At(Anchor::TopLeft, kQuestLinePlace)
                            .Padded({Theme::Gap, Theme::Tight + 4})
                            .Backed(Theme::Glass);
    card.Add<Ui::SizeFitter>(false, true);
    MenuPanelManager& panels = *game.Parent().Get<UIGame>().PanelManager;
    Opening(card.Clickable(), panels, list);
    // The key opens the list also while no quest is under way and the card is hidden.
    const Widget key = game.Child("QuestKey").Sized(0, 0).Backed(Colors::Clear);
    Opening(key.Clickable(), panels, list);
    key.Add<InputButton>(ControlNames::QuestsName);
    // Nothing to press on the screen: a pointer in the middle must still reach the game.
    key.Get<Ui::Image>().CatchesPointers = false;
    card.KeyCap("J").Loose().At(Anchor::TopRight, {-Theme::Tight, -Theme::Tight});
    const Widget heading = card.Row("Heading", Theme::Tight).Hugging();
    heading.Symbol(kQuestIcon, 30, Theme::Accent);
    const Widget title = heading.Label("Title", "", Theme::Strong).Hugging();
    const Widget task = card.Label("Task", "", Theme::Small);
    MarkedQwestLine& line = game.Parent().Add<MarkedQwestLine>();
    line.Card = card.Hidden();
    line.Title = title.Get<Ui::Text>();
    line.Task = task.Get<Ui::Text>();
}

/// Shows the countdown's pill while the countdown shows its digits.
class ShownWithText : public Component {
public:
    Ref<Object> Panel, Digits;

private:
    void OnAfterAnimation() override { Panel->SetActive(Digits->IsActiveSelf()); }
};

void AddTimer(Widget game) {
    const Widget pill =
        game.Row("QuestTimer", Theme::Tight).Sized(0, 72).At(Anchor::Top, {kTimerShift, 36}).Padded({Theme::Wide, 0});
    pill.Hugging().Backed(Theme::Glass, 36).Symbol(kTimerIcon, 40, Theme::Accent);
    const Widget digits = pill.Label("Time", "00:00", Theme::Title).Hugging();
    QwestTimerManager& timer = game.Parent().Add<QwestTimerManager>();
    timer.TimerText = digits.Get<Ui::Text>();
    digits.Hidden();
    ShownWithText& shown = game.Parent().Add<ShownWithText>();
    shown.Panel = pill.Hidden();
    shown.Digits = digits;
}

/// The direction arrow switches itself off when there is nothing to point at; this brings it back. It also sizes the
/// arrow: small beside the hero, larger over a car, which the camera follows from further away.
class ArrowKeeper : public Component {
public:
    static constexpr float kOnFootScale = 0.6f, kDrivingScale = 0.9f;

    Ref<Object> Arrow, Model;

private:
    void OnFrame() override {
        const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
        if (Arrow && !Arrow->IsActiveSelf() && hub && hub->CurrentTarget()) Arrow->SetActive(true);
        const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
        const bool driving = boarding && boarding->IsDrivingAVehicle();
        if (Model) Model->SetLocalScale(Vec3(driving ? kDrivingScale : kOnFootScale));
    }
};

/// Pointing ahead: a flat arrow, which the chase camera reads from above, crossed by an upright one, which reads from
/// the side. A round one shows only a dot to a camera behind it.
MeshPtr ArrowMesh() {
    const Outline plan = Symmetric({{0, 0.6f}, {0.42f, 0.02f}, {0.15f, 0.02f}, {0.15f, -0.55f}, {0, -0.55f}});
    Outline side;
    for (const Vec2& corner : plan) side.push_back({corner.y, corner.x * 0.8f});
    constexpr float kThickness = 0.12f;  ///< Metres, of each of the two.
    return ToMesh(Prism(plan, -kThickness / 2, kThickness / 2, Palette::Amber)
                      .Add(SideExtrusion(side, kThickness, Palette::Orange)));
}

/// Drawn over whatever stands in front of it, after the rest of the scene: a tree or a wall never hides the way.
MaterialPtr ArrowMaterial() {
    static const MaterialPtr material = [] {
        auto arrow = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
        arrow->ShowsThroughWalls = true;
        arrow->Fogged = false;
        return arrow;
    }();
    return material;
}

void AddDirectionArrow(Object& root) {
    Object& arrow = root.AddChild("DirectionArrow");
    arrow.Add<DirectionArrow>();
    // It hangs where the camera may be pulled in to, over his head or a car's roof: there it vanishes rather than fill
    // the view, and it fades where it stands before him.
    arrow.Add<TransparentCollision>().FadesAlone = true;
    Object& model = arrow.AddChild("Model");
    model.SetLocalScale(Vec3(ArrowKeeper::kOnFootScale));
    // Nose down a little, so that a camera level with it, behind, still sees the flat arrow's face.
    model.SetLocalEulerAngles({kArrowTilt, 0, 0});
    AddModel(model, ArrowMesh(), ArrowMaterial());
    ArrowKeeper& keeper = root.Add<ArrowKeeper>();
    keeper.Arrow = arrow;
    keeper.Model = model;
}

}  // namespace

void AddQuests(Scene& scene) {
    const Widget canvas = scene.Get<UIGame>()->Host();
    const Widget game = canvas.Find("Game");
    AddQuestLine(game, AddQuestScreens(canvas));
    AddTimer(game);

    Object& root = scene.Add("GameEventManager");
    GameEventManager& hub = root.Add<GameEventManager>();
    hub.SetCreationOrder(kAfterTheScreen);
    // Tutorial has no quests; the career's come with its levels.
    if (GlobalContants->loadOpenWorldMode && !GlobalContants->loadTutorial && !GlobalContants->loadCareerMode)
        hub.QwestData = OpenWorldQwestData();
    if (GlobalContants->loadCareerMode && !GlobalContants->loadTutorial)
        hub.QwestData = CareerQwestData(MApplication->CurrentLevel);
    hub.QwestStartPrefab = QwestStartTemplate();
    hub.QwestPointPrefab = QwestPointTemplate();
    hub.QwestVehiclePointPrefab = QwestVehiclePointTemplate();
    hub.questPickUps = {QuestPickUpTemplate(QwestPickupType::Case)};
    hub.QwestStartPointObjectsParent = root.AddChild("Start Points");
    hub.CallerStartPointObjectsParent = root.AddChild("Caller Start Points");
    Object& marks = root.AddChild("Start Marks");
    for (int i = 0; i < kStartMarks; ++i) AddMapMark(marks.AddChild(fmt::format("Start Mark {}", i)), MapIcon::Quest);
    hub.MapMarksListTransform = marks;
    hub.MMMark = AddMapMark(root.AddChild("Target Mark"), MapIcon::Ring);
    AddDirectionArrow(root);
    AddQuestSpeakers(root);
    AddAchievements(root);
}

}  // namespace Content::Environment
