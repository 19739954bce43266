#include "content/scenes/tutorial_scene.h"

#include "content/art/widgets/widget.h"
#include "content/city/layout/places.h"
#include "content/templates/people/npcs.h"
#include "content/templates/quests/quest_points.h"
#include "content/templates/vehicles/cars.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/session/gameplay_utils.h"
#include "game/core/world/object_respawner.h"
#include "game/missions/tutorial/tutorial_script.h"

namespace Content {
namespace {

constexpr int kPistol = 108;
constexpr int kShoppingMoney = 1500;  ///< The pistol and a box of its rounds, with some to spare.
constexpr float kDim = 0.55f;         ///< How dark the overlay makes the rest of the screen.

/// Where things stand, from the spot where he wakes up (right, up, ahead).
constexpr Vec3 kCheckPoint{0, 0, 14};
/// Beside the fight, turned towards the square's open side, so that the lesson's drive, its swerves and a reverse
/// meet no lamp, bench, table or the sculpture; degrees from the way he faces at the start.
constexpr Vec3 kCar{14, 0.3f, 28};
constexpr float kCarHeading = 120;
constexpr Vec3 kPolice[] = {{-3, 0, 26}, {3, 0, 28}, {-5, 0, 31}, {5, 0, 33}};

constexpr std::pair<const char*, const char*> kHints[] = {
    {"joystick", "Walk to the marked point ahead"},
    {"shopBtn", "Open the shop"},
    {"chooseWeaponBtn", "Weapons are here"},
    {"buyWeaponBtn", "Buy the pistol"},
    {"weaponSlot", "Put it in this slot"},
    {"clickBulletBtn", "It needs rounds"},
    {"buyBulletBtn", "Buy a box of rounds"},
    {"shopBackBtn", "Back to the street"},
    {"selectWeaponBtn", "Choose your weapon"},
    {"clickPistolBtn", "Take the pistol"},
    {"shootBtn", "Shoot the policeman"},
    {"netThrow", "Throw a net at him"},
    {"balloonThrow", "Lift him off with a balloon"},
    {"bubbleThrow", "Trap him in a bubble"},
    {"getInCarBtn", "Get in"},
    {"raceBtn", "Hold to drive"},
    {"turnLeftBtn", "Steer left"},
    {"turnRightBtn", "Steer right"},
    {"brakeBtn", "Brake"},
    {"getOutCarBtn", "Get out"},
};

constexpr float kPillGap = 70;     ///< From the ring's edge to the pill's.
constexpr float kSideGap = 24;     ///< From the ring's side to the pill's, for one beside it.
constexpr float kScreenEdge = 12;  ///< The least room between the pill and the screen's side.
constexpr float kClearance = 4;    ///< The least room between the pill and a neighbour.
constexpr float kMostSlide = 600;  ///< How far past its neighbours a pill beside a control may go.
/// How far sideways a pill above or below a control may go past what it would cover: past the shop's list.
constexpr float kMostSlideAcross = 800;
constexpr int kSettleFrames = 2;

/// The head-up display's buttons that stand in its top corner, among the purse, the stars and the weapon: a pill
/// above or below them would lie over those, so it stands beside them, towards the middle of the screen.
constexpr std::string_view kCornerControls[] = {"ShopButton", "WeaponsButton"};

/// What stays in sight under the overlay and must not disappear under a pill: the corner's buttons and panels, and
/// the look pad's guide; in the shop, its bar, its list, the words of its dialogs and what a weapon's panel says.
constexpr const char* kNeighbours[] = {"Game/ShopButton",       "WeaponsButton",         "Game/Purse",
                                       "Game/Wanted",           "Game/PauseButton",      "Game/MiniMap",
                                       "Game/Status",           "Walking/LookPad/Guide", "ShopScreen/Categories",
                                       "ShopScreen/Purse",      "ShopScreen/Lists",      "WeaponSlots/Header",
                                       "WeaponSlots/Hint",      "PowerSlots/Header",     "PowerSlots/Hint",
                                       "WeaponInfo/DamageType", "WeaponInfo/Piercing",   "WeaponInfo/Ammo/AmmoType"};

/// Keeps the pill on the screen and off its neighbours: beside a control in the top corner, else above its
/// control, or below one at the top edge; where that side is taken, the next one that is free.
class PillOnScreen : public Component {
public:
    Ref<Object> Pill;

private:
    enum class Side { Above, Below, Left, Right };

    void OnAfterAnimation() override {
        if (!Pill) return;
        const Widget ring(Host()), pill(*Pill);
        const Rect around = ring.Frame().ScreenRect();
        if (around != placedAround) {
            placedAround = around;
            sides = SidesFor(around, pill.Frame().ScreenRect().height);
            tried = 0;
            slide = 0;
            shownOn.reset();
        } else if (tried < std::ssize(sides) && ++settled > kSettleFrames) {
            // Laid out where it was put last frame, it may be found to cover a neighbour: beside the control it
            // moves on past that neighbour, else it tries the next side, and with none free the first one stays.
            const Rect shown = pill.Frame().ScreenRect();
            if (const std::optional<Rect> covered = Covered(shown)) {
                // Beside the control it moves away from it; above or below, towards the screen's middle.
                const Side side = sides[tried];
                const bool across = side == Side::Above || side == Side::Below;
                const bool leftwards = across ? Inwards(around) == Side::Left : side == Side::Left;
                const float past =
                    leftwards ? shown.x + shown.width - covered->x : covered->x + covered->width - shown.x;
                // Where the pill was pushed back onto the screen, it starts from there; pushed back from the far
                // side, it has run out of room on this one.
                const float pushed = across ? (leftwards ? -1.0f : 1.0f) * pushedOn : 0.0f;
                const float most = (across ? kMostSlideAcross : kMostSlide) * Ui::Canvas::ScaleFactor();
                if (pushed >= 0 && slide + pushed + past < most && IsOnScreen(shown)) {
                    slide += pushed + past + 2 * kClearance * Ui::Canvas::ScaleFactor();
                    shownOn.reset();
                } else {
                    ++tried;
                    slide = 0;
                    shownOn.reset();
                }
            } else if (!IsOnScreen(shown)) {
                ++tried;
                slide = 0;
                shownOn.reset();
            }
        }
        const Side side = sides[std::min<std::size_t>(tried, sides.size()) % sides.size()];
        if (tried >= std::ssize(sides) && shownOn) return;
        if (std::exchange(shownOn, side) != side) {
            const float across = Inwards(around) == Side::Left ? -slide : slide;
            Place(pill, side,
                  (side == Side::Above || side == Side::Below ? across : slide) / Ui::Canvas::ScaleFactor());
            settled = 0;
            pushedOn = 0;
        }
        if (side == Side::Left || side == Side::Right) return;
        // Nor may it run off the side for a control in a corner.
        const Rect area = pill.Frame().ScreenRect();
        const float edge = kScreenEdge * Ui::Canvas::ScaleFactor();
        const float right = static_cast<float>(Screen::Size().x) - edge;
        const float shift = area.x < edge ? edge - area.x : std::min(right - (area.x + area.width), 0.0f);
        if (std::abs(shift) >= 1) {
            Ui::Rectangle& frame = pill.Frame();
            frame.SetAnchoredPosition(frame.AnchoredPosition() + Vec2{shift / Ui::Canvas::ScaleFactor(), 0});
            pushedOn += shift;
        }
    }

    /// Towards the middle of the screen from the control.
    static Side Inwards(const Rect& around) {
        return around.x + around.width / 2 > static_cast<float>(Screen::Size().x) / 2 ? Side::Left : Side::Right;
    }

    /// In the order in which they are tried.
    std::vector<Side> SidesFor(const Rect& around, float pillHeight) const {
        const Ref<Object> control = Host().Parent();
        const bool towardsLeft = around.x + around.width / 2 > static_cast<float>(Screen::Size().x) / 2;
        const Side inwards = towardsLeft ? Side::Left : Side::Right, outwards = towardsLeft ? Side::Right : Side::Left;
        if (control && std::ranges::find(kCornerControls, control->Name()) != std::end(kCornerControls))
            return {inwards, Side::Below, outwards};
        const float room = static_cast<float>(Screen::Size().y) - (around.y + around.height);
        if (room < pillHeight + kPillGap * Ui::Canvas::ScaleFactor()) return {Side::Below, inwards, outwards};
        return {Side::Above, Side::Below, inwards, outwards};
    }

    static bool IsOnScreen(const Rect& pill) {
        const Int2 screen = Screen::Size();
        return pill.x >= 0 && pill.y >= 0 && pill.x + pill.width <= static_cast<float>(screen.x) &&
               pill.y + pill.height <= static_cast<float>(screen.y);
    }

    /// The first neighbour that the pill lies on.
    std::optional<Rect> Covered(const Rect& pill) const {
        const Ref<Object> control = Host().Parent();
        for (const char* path : kNeighbours) {
            const Ref<Object> other = Scenes::FindObject(path);
            if (!other || !other->IsActive() || (control && other->IsWithin(*control))) continue;
            const Ref<Ui::Rectangle> frame = other->Get<Ui::Rectangle>();
            if (frame && pill.Expanded(kClearance).Overlaps(frame->ScreenRect())) return frame->ScreenRect();
        }
        return std::nullopt;
    }

    /// `slide` moves one beside the control further away from it, and one above or below it to the right, in
    /// interface units.
    static void Place(const Widget& pill, Side side, float slide) {
        switch (side) {
            case Side::Above: pill.At(Anchor::Top, {slide, -kPillGap}); break;
            case Side::Below: pill.At(Anchor::Bottom, {slide, -kPillGap}); break;
            // Its near edge a short gap from the ring's.
            case Side::Left: Beside(pill, Anchor::Left, Anchor::Right, -kSideGap - slide); break;
            case Side::Right: Beside(pill, Anchor::Right, Anchor::Left, kSideGap + slide); break;
        }
    }

    static void Beside(const Widget& pill, Vec2 anchor, Vec2 pivot, float x) {
        Ui::Rectangle& frame = pill.Frame();
        frame.Place({anchor, anchor, pivot, {x, 0}, frame.Size()});
    }

    Rect placedAround{};
    std::vector<Side> sides{Side::Above};
    int tried = 0;
    float slide = 0;     ///< Pixels past the neighbours beside the control, or across above or below it.
    float pushedOn = 0;  ///< Pixels to the right by which the pill was last pushed back onto the screen.
    int settled = 0;     ///< Frames since it was last placed: the layout and the shift onto the screen take two.
    std::optional<Side> shownOn;
};

/// A ring around the lifted control and a pill beside it that says what to do.
Template HintTemplate() {
    if (const Template known = Template::Find("TutorialHint")) return known;
    return Template::Define("TutorialHint", [](Object& root) {
        // The control may lay out its own children: the ring is not one of them.
        root.Add<Ui::Rectangle>().Place(Ui::Fill(-14));
        root.Get<Ui::Rectangle>()->IgnoresLayout = true;
        const Widget hint(root);
        hint.Shape("Ring", Ui::RoundedBox{.Radius = 999, .Outline = 5}, Theme::Accent);
        const Widget pill = hint.Row("Pill", Theme::Tight)
                                .Sized(0, 56)
                                .Hugging()
                                .At(Anchor::Top, {0, -70})
                                .Padded({Theme::Gap, 0})
                                .Backed(Theme::Accent, 28);
        pill.Label("Text", "", Theme::Strong).Hugging().Tinted(Theme::Ink);
        pill.Frame().IgnoresLayout = true;
        root.Add<PillOnScreen>().Pill = pill.Host();
    });
}

/// A dark cover with a layer above it for the lifted controls, on a canvas of its own over `sortOrder`. Over the
/// game it only dims: a cover that caught the pointer would also take the keys away from the hero. Over the shop,
/// where nothing is done by keys, it holds off everything but the lifted control.
std::pair<Ref<Object>, Ref<Object>> AddLayer(Scene& scene, const std::string& name, int sortOrder, bool blocks) {
    const Widget canvas = Widget::Canvas(scene.Add(name), sortOrder);
    const Widget overlay = canvas.Box("Overlay", Theme::Ink.WithAlpha(kDim), 0);
    if (blocks) overlay.Blocking();
    const Widget active = canvas.Child("Active Controls");
    return {overlay.Hidden(), active};
}

Widget AddCompletePanel(Scene& scene) {
    const Widget canvas = Widget::Canvas(scene.Add("Tutorial Complete"), Theme::Dialog);
    const Widget panel = canvas.Box("CompleteTutorial", Theme::Scrim, 0).Blocking();
    const Widget card = panel.Card(760).At(Anchor::Center);
    card.Row("Picture").Aligned(Anchor::Center).Symbol(Icons::Tutorial, 110, Theme::Accent);
    card.Heading("Training complete").Aligned(Anchor::Center);
    card.Label("Note", "The city is yours. Choose how to play it from the menu.", Theme::Body)
        .Aligned(Anchor::Center)
        .Tinted(Theme::Muted);
    card.Space(Theme::Tight);
    // A replacing load: the city must not stay behind the menu. The lesson stood still behind the card, and the menu
    // gets the game's time and sound back.
    card.Button("ToMenu", "Main menu", Emphasis::Main, Icons::Home).OnClick(&panel.Host(), [] {
        GameplayUtils::ResumeGame(false);
        LoadAfterLastSound(Constants::Scenes::Menu);
    });
    return panel.Hidden();
}

void AddCheckPoint(Object& root, tutorialScript& script, Vec3 at) {
    // Metres: the beacon's ring and the trigger's reach alike.
    constexpr float kRadius = 1.8f, kHeight = 2.6f;
    Object& point = root.AddChild("CheckPoint", at);
    point.Add<BoxCollider>(Vec3{2 * kRadius, kHeight, 2 * kRadius}, Vec3{0, kHeight / 2, 0}).SetTrigger(true);
    point.Add<tutorialTrigger>().tutorial = script;
    // A quest point's column, as every later goal shows: not a halo like the pickups'.
    Object& beacon = point.AddChild("Beacon");
    beacon.SetLocalScale(Vec3{kRadius});
    AddQwestPointBeacon(beacon);
    script.checkPoint = point;
}

}  // namespace

void AddTutorial(Scene& scene) {
    Object& root = scene.Add("Tutorial");
    tutorialScript& script = root.Add<tutorialScript>();
    script.PistolItemId = kPistol;
    script.MoneyForShopping = kShoppingMoney;
    script.HintPrefab = HintTemplate();
    for (const auto& [control, text] : kHints) script.HintTexts[control] = text;
    script.Paths = {.joystick = "Walking/MoveStick",
                    .dragPanel = "Walking/LookPad",
                    .shopBtn = "Game/ShopButton",
                    .shopBackBtn = "ShopScreen/Close",
                    .shootBtn = "Walking/Attack",
                    .netThrow = "Character/Webthrow",
                    .bubbleThrow = "Character/Bubblethrow",
                    .balloonThrow = "Character/Ballonthrow",
                    .selectWeaponBtn = "WeaponsButton",
                    .buyWeaponBtn = "BuyPanel/Buy",
                    .clickBulletBtn = "Ammo/BuyAmmo",
                    .buyBulletBtn = "BuyPanel/Buy",
                    .getInCarBtn = "GetInButton",
                    .getOutCarBtn = "Car/GetOutButton",
                    .carControls = "Controls/Car",
                    .raceBtn = "Car/Throttle",
                    .brakeBtn = "Car/Brake",
                    .turnLeftBtn = "Car/TurnLeft",
                    .turnRightBtn = "Car/TurnRight",
                    .shopScreen = "Shop/ShopScreen"};
    std::tie(script.gameOverlay, script.activeControls) = AddLayer(scene, "Tutorial Layer", Theme::Game + 5, false);
    // Over the shop's own canvas, under the dialogs that stand above everything.
    std::tie(script.shopOverlay, script.activeControlShop) =
        AddLayer(scene, "Tutorial Shop Layer", Theme::Menu + 5, true);
    script.completeTutorialPanel = AddCompletePanel(scene);

    const Place& start = PlaceNamed("Start");
    AddCheckPoint(root, script, start.Offset(kCheckPoint));
    Ref<Object>* police[] = {&script.police1, &script.police2, &script.police3, &script.police4};
    for (int i = 0; i < 4; ++i) {
        Object& officer = NpcTemplate(NpcKind::PoliceOfficer).Instantiate(root);
        officer.SetName(fmt::format("Police {}", i + 1));
        officer.SetPose(start.Offset(kPolice[i]), start.Rotation() * Yaw(180));
        PoliceOnDisbale& next = officer.Add<PoliceOnDisbale>();
        next.tutorial = script;
        next.isWebThrow = i == 0;
        next.isBalloonThrow = i == 1;
        next.isBubbleThrow = i == 2;
        next.isCarSpawn = i == 3;
        officer.SetActive(false);
        *police[i] = officer;
    }
    Object& spawner = root.AddChild("Car Spawner", start.Offset(kCar), start.Rotation() * Yaw(kCarHeading));
    ObjectRespawner& car = spawner.Add<ObjectRespawner>();
    car.ObjectPrefab = CarTemplate(CarKind::Hatchback);
    spawner.SetActive(false);
    script.carSpawner = spawner;
}

}  // namespace Content
