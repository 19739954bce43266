/*
 * Builds a station at each metro place and ties them all to one manager, one panel of stops and
 * one button. A station holds a trigger over its stairs, a point of arrival and two cutscenes: one
 * walks the player down and ends in black, the other starts from black and walks him out to the
 * street. The screen, its walking controls, the mini map and the player's interactions manager
 * must be in the scene before AddMetro runs.
 */
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/controls/control_widgets.h"
#include "content/screens/hud/metro_panel.h"
#include "content/templates/camera/cut_scene_camera.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/camera/input/control_names.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/missions/cutscenes/cutscene_actions.h"
#include "game/missions/cutscenes/cutscene_manager.h"
#include "game/missions/cutscenes/cutscene_panel.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Content::Environment {
namespace {

constexpr ActionStyle kGetInMetro{ControlNames::UseName, Ui::Icon{0xE56F}, {520, 420}, 96, Theme::Accent};  // subway

// The station stands behind its place, as the entrance hall does: its z runs from the street into the hall.
constexpr float kHall = 5.5f;          ///< Metres from the place to the hall's middle.
constexpr float kOriginHeight = 2.5f;  ///< Above the floor, so that whoever is on the stairs is below it.
constexpr Vec3 kStairsTop{0, 0, 6.0f}, kArrival{0, 0, 5.4f}, kStreet{0, 0, -1.8f};
constexpr Vec3 kWatchGoingDown{2.3f, 2.4f, -0.5f}, kWatchComingUp{-3.2f, 2.2f, -5.5f};
constexpr Vec3 kStairs{5.2f, 3, 3};  ///< The trigger: the hall's back half.

Object& Point(Object& station, const char* name, Vec3 onSite) {
    // Takes a point as measured from the place at floor level and makes it local to the station,
    // whose origin is higher and further in. The stairs' top, {0, 0, 6}, becomes {0, -2.5, 0.5}:
    // on the floor, half a metre past the hall's middle.
    return station.AddChild(name, onSite - Vec3{0, kOriginHeight, kHall});
}

// Each action gets a child object of its own, and the caller fills in the rest through the
// reference.
template <class Action>
Action& AddAction(Object& scene, const char* name, bool isMain = false) {
    Action& action = scene.AddChild(name).Add<Action>();
    action.Name = name;
    action.IsMainAction = isMain;
    return action;
}

CustscenCameraControl& Watch(Object& scene, Object& from) {
    auto& camera = AddAction<CustscenCameraControl>(scene, "Watch");
    camera.CameraMode = CutSceneCameraTemplate();
    camera.CameraPosition = from;
    return camera;
}

AnimatePanel& Fade(Object& scene, Color from, Color to, float seconds) {
    auto& fade = AddAction<AnimatePanel>(scene, "Fade");
    // The blend compounds with time, so this all but reaches the end colour within the time.
    fade.StartColor = from, fade.EndColor = to, fade.TimeOut = seconds, fade.Speed = 8;
    return fade;
}

CutsceneManager& GoingDown(Object& station) {
    CutsceneManager& scene = station.AddChild("Going Down").Add<CutsceneManager>();
    auto& walk = AddAction<CutscenePlayerMoveToPoint>(scene.Host(), "Walk", true);
    walk.EndPosition = Point(station, "Stairs Top", kStairsTop);
    walk.MoveSpeed = 0.6f;
    auto& watch = Watch(scene.Host(), Point(station, "Watch Going Down", kWatchGoingDown));
    scene.Scenes.push_back({.Name = "Down", .Scenes = {walk, watch}, .Time = 8, .EndMainAction = true});
    // The second shot reuses the first one's camera point, so the view holds still while the
    // picture darkens.
    auto& stay = Watch(scene.Host(), *watch.CameraPosition);
    auto& fade = Fade(scene.Host(), Colors::Clear, Colors::Black, 0.8f);
    // Nobody walks in this shot, so the fade is its main action.
    fade.IsMainAction = true;
    scene.Scenes.push_back({.Name = "Dark", .Scenes = {stay, fade}, .Time = 3, .EndMainAction = true});
    return scene;
}

CutsceneManager& ComingUp(Object& station) {
    CutsceneManager& scene = station.AddChild("Coming Up").Add<CutsceneManager>();
    auto& walk = AddAction<CutscenePlayerMoveToPoint>(scene.Host(), "Walk", true);
    walk.EndPosition = Point(station, "Street", kStreet);
    walk.MoveSpeed = 0.7f;
    auto& watch = Watch(scene.Host(), Point(station, "Watch Coming Up", kWatchComingUp));
    // Starts from the black that GoingDown ends in. Here the walk is the main action and the fade
    // only runs beside it.
    auto& fade = Fade(scene.Host(), Colors::Black, Colors::Clear, 0.8f);
    scene.Scenes.push_back({.Name = "Up", .Scenes = {walk, watch, fade}, .Time = 10, .EndMainAction = true});
    return scene;
}

Metro& AddStation(Object& root, const Place& place) {
    // Half a turn from the place's heading, so that the station's z runs into the hall. The offset
    // below is turned with it, which puts the origin behind the place whichever way the place
    // faces.
    const Quat facing = Yaw(place.Heading + 180);
    Object& station =
        root.AddChild(std::string(place.Name), place.Position + facing * Vec3{0, kOriginHeight, kHall}, facing);
    station.SetLayer(Layer::CollisionSensor);
    // The box's middle is at -2.5 + 1.5 = -1, so it reaches from the floor at -2.5 up to 0.5.
    // Along z it covers -1 to 2 around the hall's middle.
    station.Add<BoxCollider>(kStairs, Vec3{0, -kOriginHeight + kStairs.y / 2, 0.5f}).SetTrigger(true);
    Metro& metro = station.Add<Metro>();
    metro.EnterPoint = Point(station, "Enter Point", kArrival);
    // Whoever arrives looks out to the street, against the station's own facing.
    metro.EnterPoint->SetRotation(Yaw(place.Heading));
    metro.DeathBox = Bounds::Around({0, -1, -1.5f}, {6, 3, 8});
    metro.MainEnterCutsceneManager = GoingDown(station);
    metro.MainExitCutsceneManager = ComingUp(station);
    return metro;
}

void AddCutscenePanel(Widget canvas, UIGame& screen) {
    // Clear until a fade colours it: the picture covers the city on the way down and up.
    const Widget panel = canvas.Panel("Cutscene", Colors::Clear).Backed(Colors::Clear, 0);
    CutscenePanel& cutscenes = canvas.Add<CutscenePanel>();
    cutscenes.CutsceneAnimator = panel;
    cutscenes.mainAnimator = screen.PanelManager->FirstOpen;
    cutscenes.MenuManager = screen.PanelManager;
}

}  // namespace

void AddMetro(Scene& scene) {
    Object& root = scene.Add("Metro");
    MetroManager& manager = root.Add<MetroManager>();
    std::vector<MetroStop> stops;
    for (const Place& place : Places()) {
        if (place.Kind != PlaceKind::Metro) continue;
        // The panel shows the short name, while the station's object keeps the full one: "Metro
        // Park" would be listed as "Park". A name without the prefix stays whole.
        std::string name(place.Name);
        if (name.starts_with("Metro ")) name.erase(0, 6);
        stops.push_back({name, AddStation(root, place)});
    }

    UIGame& screen = *scene.Get<UIGame>();
    const Widget canvas = screen.Host();
    AddCutscenePanel(canvas, screen);
    // Comes after the loop, because the panel needs the full list of stops.
    manager.MetroPanel = AddMetroPanel(canvas, *screen.PanelManager, *scene.Get<MiniMap>(), stops);

    PlayerInteractionsManager& boarding = *scene.Get<PlayerInteractionsManager>();
    Object& walking = *screen.Host().Find("Game/Controls/Character/Walking");
    const Widget button = ControlLayout(walking, ControlsType::Character).ClickedButton(kGetInMetro);
    button.Host().SetName("GetInMetroButton");
    // The button begins hidden, and the interactions manager holds the reference to it.
    boarding.GetInMetroButton = button.OnClick(&manager, &MetroManager::GetInMetro).Hidden();
}

}  // namespace Content::Environment
