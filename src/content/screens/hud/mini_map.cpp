#include "content/screens/hud/mini_map.h"

#include "content/art/kit/painting.h"
#include "content/city/city_maps.h"
#include "content/screens/common.h"
#include "content/screens/hud/radar.h"
#include "content/tables/controls/key_bindings.h"
#include "engine/animation/animator.h"
#include "engine/base/per_run.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/input_button.h"
#include "game/services/clear_of_banners.h"
#include "game/ui/map/draw_map_path.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/map/snap_shot_for_mini_map.h"
#include "game/ui/map/touch_pad_for_user_mark.h"
#include "game/ui/map/world_space_for_mini_map.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/closing_key.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr int kIconPixels = 128;
constexpr int kMapPixels = 768;       ///< Of the camera's picture, for both maps.
constexpr float kMapDepth = -60;      ///< Metres: below the streets, the sea floor and the metro's halls.
constexpr float kRouteWidth = 6;      ///< Metres.
constexpr float kCameraHeight = 400;  ///< Metres above the ground; the camera sees down to the picture.
constexpr float kCornerSide = 300;    ///< Interface units across the corner map.
constexpr float kFullSide = 900;      ///< The full map is square, as the taps' sums assume.
constexpr float kHeroMarkSize = 44;   ///< Metres across, on the full map.
const Quat kFlat = Euler(90, 0, 0);

using Painter = void (*)(Painting&);
constexpr Vec2 kMiddle{kIconPixels / 2.0f, kIconPixels / 2.0f};

void PaintHero(Painting& icon) {
    const Outline arrow{{64, 120}, {110, 14}, {64, 38}, {18, 14}};
    icon.Disc(kMiddle, 62, Theme::Ink.WithAlpha(0.5f)).Polygon(arrow, Palette::White);
    icon.Polygon({{64, 104}, {96, 28}, {64, 46}, {32, 28}}, Palette::Amber);
}

void PaintWaypoint(Painting& icon) {
    icon.Polygon({{24, 78}, {104, 78}, {64, 4}}, Palette::White).Disc({64, 80}, 44, Palette::White);
    icon.Polygon({{32, 76}, {96, 76}, {64, 14}}, Palette::Red).Disc({64, 80}, 36, Palette::Red);
    icon.Disc({64, 80}, 14, Palette::White);
}

void PaintQuest(Painting& icon) {
    icon.Disc(kMiddle, 60, Palette::White).Disc(kMiddle, 52, Palette::Amber);
    icon.RoundedBox({56, 48, 16, 56}, 8, Theme::Ink).Disc({64, 30}, 9, Theme::Ink);
}

void PaintMetro(Painting& icon) {
    icon.Disc(kMiddle, 60, Palette::White).Disc(kMiddle, 52, Palette::Blue);
    icon.Write("M", {30, 32, 68, 64}, Palette::White, 0.2f);
}

void PaintPolice(Painting& icon, Color color) {
    icon.Glow(kMiddle, 62, color.WithAlpha(0.7f)).Disc(kMiddle, 30, Palette::White).Disc(kMiddle, 24, color);
}

void PaintArrow(Painting& icon) {
    icon.Polygon({{64, 124}, {120, 30}, {64, 58}, {8, 30}}, Palette::White);
    icon.Polygon({{64, 108}, {104, 38}, {64, 66}, {24, 38}}, Theme::Ink);
}

/// The current goal: a bold amber ring, open in the middle so that the hero's arrow shows through it beside him.
void PaintRing(Painting& icon) { icon.Circle(kMiddle, 54, 20, Palette::White).Circle(kMiddle, 54, 12, Palette::Amber); }

/// A white-rimmed violet disc, the same for every kind of vehicle that waits to be taken, with the kind's shape on it.
void PaintVehicleDisc(Painting& icon) { icon.Disc(kMiddle, 60, Palette::White).Disc(kMiddle, 52, Palette::Violet); }

// Seen from above, as the map shows the city; the bike from the side, since from above it is a line.
void PaintHelicopter(Painting& icon) {
    PaintVehicleDisc(icon);
    icon.Line({64, 70}, {64, 104}, 7, Palette::White).Line({54, 104}, {74, 104}, 6, Palette::White);
    icon.RoundedBox({48, 40, 32, 38}, 15, Palette::White);
    icon.Line({30, 30}, {98, 90}, 5, Palette::White).Line({30, 90}, {98, 30}, 5, Palette::White);
}

void PaintTank(Painting& icon) {
    PaintVehicleDisc(icon);
    icon.RoundedBox({36, 38, 56, 58}, 8, Palette::White).RoundedBox({44, 42, 40, 50}, 5, Palette::Violet);
    icon.Disc({64, 70}, 14, Palette::White).Line({64, 70}, {64, 18}, 7, Palette::White);
}

void PaintMech(Painting& icon) {
    PaintVehicleDisc(icon);
    for (const Vec2 foot : {Vec2{28, 30}, Vec2{100, 30}, Vec2{28, 98}, Vec2{100, 98}})
        icon.Line(kMiddle, foot, 7, Palette::White).Disc(foot, 7, Palette::White);
    icon.Disc(kMiddle, 20, Palette::White).Disc(kMiddle, 9, Palette::Violet);
}

void PaintTwoWheeler(Painting& icon) {
    PaintVehicleDisc(icon);
    icon.Circle({38, 76}, 15, 5, Palette::White).Circle({90, 76}, 15, 5, Palette::White);
    icon.Line({38, 76}, {60, 50}, 5, Palette::White).Line({60, 50}, {90, 76}, 5, Palette::White);
    icon.Line({60, 50}, {84, 48}, 5, Palette::White).Line({84, 48}, {90, 76}, 5, Palette::White);
}

/// The hero's own car, in its garage: a teal disc, unlike the violet of the vehicles anyone may take, with a car
/// from above under a roof.
void PaintGarage(Painting& icon) {
    icon.Disc(kMiddle, 60, Palette::White).Disc(kMiddle, 52, Palette::Teal);
    icon.Line({30, 42}, {64, 20}, 7, Palette::White).Line({64, 20}, {98, 42}, 7, Palette::White);
    icon.RoundedBox({46, 46, 36, 58}, 10, Palette::White).RoundedBox({52, 54, 24, 14}, 4, Palette::Teal);
}

/// The view cone: brightest at the hero, fading as it reaches out.
void PaintCone(Painting& cone) {
    constexpr float kHalfAngle = 0.55f;  // radians
    cone.Shade(cone.Whole(), [](Vec2 at, Color) {
        const Vec2 out = at - kMiddle;
        const float reach = Length(out) / 64;
        const float angle = std::abs(std::atan2(out.x, out.y));
        const float inside = Clamp01((kHalfAngle - angle) * 12) * Clamp01((1 - reach) * 6);
        return Palette::White.WithAlpha(0.85f * inside * (1 - 0.55f * reach));
    });
}

TexturePtr Painted(std::string name, std::function<void(Painting&)> paint) {
    auto texture = std::make_shared<Texture>(std::move(name), Int2(kIconPixels), [paint] {
        Painting picture(kIconPixels, kIconPixels);
        paint(picture);
        return picture.Bytes();
    });
    texture->HasMipmaps = true;
    return texture;
}

/// Metres above the picture: the current goal and the hero's arrow stand over every other mark, the goal's open
/// ring over the arrow.
constexpr float kHeroLayer = 5, kGoalLayer = 6;

struct MarkStyle {
    MapIcon Icon;
    float IconScale;   ///< Metres across.
    float ArrowScale;  ///< Metres across; 0 for no rim arrow.
    float SortLayer;
    Color Tint;
};

// clang-format off
constexpr MarkStyle kMarks[] = {
    {.Icon = MapIcon::Quest,      .IconScale = 26, .ArrowScale = 22, .SortLayer = 3,   .Tint = Colors::White},
    {.Icon = MapIcon::Waypoint,   .IconScale = 24, .ArrowScale = 22, .SortLayer = 2.5f, .Tint = Colors::White},
    {.Icon = MapIcon::Metro,      .IconScale = 26, .ArrowScale = 0,  .SortLayer = 1,   .Tint = Colors::White},
    {.Icon = MapIcon::PoliceRed,  .IconScale = 18, .ArrowScale = 0,  .SortLayer = 0.5f, .Tint = Colors::White},
    {.Icon = MapIcon::PoliceBlue, .IconScale = 18, .ArrowScale = 0,  .SortLayer = 0.5f, .Tint = Colors::White},
    {.Icon = MapIcon::Ring,       .IconScale = 34, .ArrowScale = 22, .SortLayer = kGoalLayer, .Tint = Colors::White},
    {.Icon = MapIcon::Helicopter, .IconScale = 22, .ArrowScale = 0,  .SortLayer = 0.8f, .Tint = Colors::White},
    {.Icon = MapIcon::Tank,       .IconScale = 22, .ArrowScale = 0,  .SortLayer = 0.8f, .Tint = Colors::White},
    {.Icon = MapIcon::Mech,       .IconScale = 22, .ArrowScale = 0,  .SortLayer = 0.8f, .Tint = Colors::White},
    {.Icon = MapIcon::TwoWheeler, .IconScale = 18, .ArrowScale = 0,  .SortLayer = 0.7f, .Tint = Colors::White},
    {.Icon = MapIcon::Garage,     .IconScale = 24, .ArrowScale = 0,  .SortLayer = 0.9f, .Tint = Colors::White},
};
// clang-format on

/// Over the map's picture and the route, among the marks by its height.
Object& AddFlatSprite(Object& parent, std::string name, Vec3 at, TexturePtr picture, float size) {
    Object& sprite = parent.AddChild(std::move(name), at, kFlat);
    sprite.SetLayer(Layer::MiniMap);
    // As the marks' icons are.
    sprite.Add<SpriteRenderer>(std::move(picture), Vec2(size)).SortingOrder = 1;
    return sprite;
}

TexturePtr MapTarget() {
    auto texture = std::make_shared<Texture>("Map View", Int2(kMapPixels), nullptr);
    texture->HasMipmaps = false;
    return texture;
}

Widget AddMapPicture(Widget parent, std::string name, MiniMap& map, float side) {
    const Widget picture = parent.Shape(std::move(name), Ui::Picture{map.MiniMapCamera->Target}).Sized(side, side);
    return picture;
}

void AddCornerMap(Widget game, MiniMap& map, Widget fullMap, MenuPanelManager& panels, Ref<Object> hero) {
    const Widget corner = game.Child("MiniMap").Sized(kCornerSide, kCornerSide).At(Anchor::TopLeft, Vec2(Theme::Wide));
    corner.Shape("Rim", Ui::RoundedBox{.Radius = kCornerSide / 2, .Softness = 12}, Theme::Ink.WithAlpha(0.5f))
        .Fill(-10);
    const Widget window = corner.Child("Window").Fill(6);
    window.Add<Ui::Mask>().CornerRadius = kCornerSide;
    AddMapPicture(window, "Picture", map, kCornerSide - 12).At(Anchor::Center);
    map.VisibleAreaImage = window.Shape("ViewCone", Ui::Picture{Painted("View Cone", PaintCone)})
                               .Sized(kCornerSide * 0.7f, kCornerSide * 0.7f)
                               .At(Anchor::Center);
    AddRadar(window, kCornerSide - 12, map.MiniMapOrthographicSize, hero);
    map.PlayerIcon =
        window.Shape("PlayerIcon", Ui::Picture{MapIconPicture(MapIcon::Hero)}).Sized(40, 40).At(Anchor::Center);
    corner.Shape("Edge", Ui::RoundedBox{.Radius = kCornerSide / 2, .Outline = 4}, Theme::Edge).Fill(4);

    // A press of its own key, or a touch, opens the whole map.
    const Widget button = corner.Child("MapButton").Fill();
    button.Add<Ui::Image>().Color = Colors::Clear;
    Opening(button.Clickable(), panels, fullMap).OnClick(&map, [&map] { map.ChangeMapSize(true); });
    button.Add<InputButton>(ControlNames::MapName);
    corner.KeyCap("M").At(Anchor::BottomRight, {0, 0});
}

Widget AddFullMap(Widget canvas, MiniMap& map, MenuPanelManager& panels, Widget game) {
    const Widget panel = canvas.Panel("FullMap", Theme::Ink.WithAlpha(0.85f));
    const Widget face = AddMapPicture(panel, "Map", map, kFullSide).At(Anchor::Center, {0, -10});
    face.Frame().SetSize({kFullSide, kFullSide});
    face.Blocking();
    TouchPadForUserMark& pad = face.Add<TouchPadForUserMark>();
    pad.MainRect = face;
    pad.map = map;
    face.Add<ZoomPinch>().AxisName = MiniMap::ZoomAxis;
    face.Shape("Edge", Ui::RoundedBox{.Radius = 6, .Outline = 3}, Theme::Edge).Fill(-3);

    panel.Label("Hint", "Tap to set or clear the waypoint. Drag to move, wheel or pinch to zoom.", Theme::Caption)
        .Tinted(Theme::Muted)
        .Sized(kFullSide + 300, 40)
        .Aligned(Anchor::Center)
        .At(Anchor::Bottom, {0, 14});
    const Widget close = panel.RoundButton("CloseMap", Icons::Close).At(Anchor::TopRight, Vec2(Theme::Wide));
    close.OnClick(&panels, [&panels, game, &map] {
        map.ChangeMapSize(false);
        panels.OpenPanel(game.Get<Animator>());
    });
    close.Add<BackButton>();
    close.Add<ClosingKey>().Key = KeyFor(ControlNames::MapName);
    // The small banners stay up over the map: its close button must not be under the right one.
    panel.Add<ClearOfBanners>();
    return panel;
}

void AddMapMarks(MiniMap& map, Object& root) {
    // Hidden until a tap sets it; it rides the corner map's rim while it is far.
    Object& waypoint = root.AddChild("UserMark", {0, kMapDepth, 0});
    AddMapMark(waypoint, MapIcon::Waypoint);
    // Its route starts on the streets above the picture.
    Object& route = waypoint.AddChild("Route", {0, -kMapDepth, 0});
    route.Add<NavAgent>().SetEnabled(false);
    route.Add<DrawMapPath>().LineWidth = kRouteWidth;
    waypoint.SetActive(false);
    map.UserMark = waypoint;
    map.PlayerMark = AddFlatSprite(*map.WorldSpace, "PlayerMark", {0, kHeroLayer + 1, 0}, MapIconPicture(MapIcon::Hero),
                                   kHeroMarkSize);
}

/// For the developers' map picture: high over the mapped area, looking straight down at the city.
const Registration kSnapshotCamera([] {
    Template::Define(SnapShotForMiniMap::kCameraTemplate, [](Object& root) {
        root.SetLocalPose({0, kCameraHeight, 0}, Euler(90, 0, 0));
        Camera& camera = root.Add<Camera>();
        camera.IsOrthographic = true;
        // It sees from just under the clouds down to below the sea's surface.
        constexpr float kUnderTheClouds = 135;  // metres above the streets
        camera.NearClip = kCameraHeight + kMapDepth - kUnderTheClouds;
        camera.FarClip = kCameraHeight + 50;
    });
});

}  // namespace

TexturePtr MapIconPicture(MapIcon icon) {
    static const std::map<MapIcon, TexturePtr> pictures = {
        {MapIcon::Hero, Painted("Map Hero", PaintHero)},
        {MapIcon::Waypoint, Painted("Map Waypoint", PaintWaypoint)},
        {MapIcon::Quest, Painted("Map Quest", PaintQuest)},
        {MapIcon::Metro, Painted("Map Metro", PaintMetro)},
        {MapIcon::PoliceRed, Painted("Map Police Red", [](Painting& p) { PaintPolice(p, Palette::Red); })},
        {MapIcon::PoliceBlue, Painted("Map Police Blue", [](Painting& p) { PaintPolice(p, Palette::Blue); })},
        {MapIcon::Arrow, Painted("Map Arrow", PaintArrow)},
        {MapIcon::Ring, Painted("Map Ring", PaintRing)},
        {MapIcon::Helicopter, Painted("Map Helicopter", PaintHelicopter)},
        {MapIcon::Tank, Painted("Map Tank", PaintTank)},
        {MapIcon::Mech, Painted("Map Mech", PaintMech)},
        {MapIcon::TwoWheeler, Painted("Map Two-Wheeler", PaintTwoWheeler)},
        {MapIcon::Garage, Painted("Map Garage", PaintGarage)},
    };
    return pictures.at(icon);
}

MarkForMiniMap& StyleMapMark(MarkForMiniMap& mark, MapIcon icon) {
    const auto found = std::ranges::find(kMarks, icon, &MarkStyle::Icon);
    if (found == std::end(kMarks)) throw std::invalid_argument("No map mark has that look");
    const MarkStyle& style = *found;
    mark.IconImage = MapIconPicture(icon);
    mark.IconScale = style.IconScale;
    mark.SortLayer = style.SortLayer;
    mark.Color = style.Tint;
    if (style.ArrowScale > 0) {
        mark.ArrowImage = MapIconPicture(MapIcon::Arrow);
        mark.ArrowScale = style.ArrowScale;
    }
    return mark;
}

LineRenderer& AddRouteLine(Object& parent) {
    // Just above the picture and below every icon; the route's points are the streets' own, as seen from above.
    constexpr float kAbovePicture = 0.8f;
    Object& object = parent.AddChild("Route Line", {0, kMapDepth + kAbovePicture, 0});
    object.SetLayer(Layer::MiniMap);
    static const MaterialPtr material = std::make_shared<Material>(Shader::Unlit);
    LineRenderer& line = object.Add<LineRenderer>(material, kRouteWidth);
    line.UsesWorldSpace = false;
    line.StartColor = line.EndColor = Theme::Accent;
    return line;
}

MarkForMiniMap& AddMapMark(Object& owner, MapIcon icon) { return StyleMapMark(owner.Add<MarkForMiniMap>(), icon); }

MiniMap& AddMiniMap(Scene& scene, Widget game) {
    Object& root = scene.Add("MiniMap");
    MiniMap& map = root.Add<MiniMap>();
    Camera& camera = root.AddChild("MiniMapCamera", {0, kCameraHeight, 0}, Euler(90, 0, 0)).Add<Camera>();
    camera.Target = MapTarget();
    camera.FarClip = kCameraHeight - kMapDepth + 50;
    camera.NearClip = 1;
    camera.Clearing = Camera::Clear::SolidColor;
    // The open sea at the picture's edges, so that no seam shows where the picture ends.
    camera.Background = Lerp(Palette::Sea, Palette::Blue, 0.2f);
    camera.Depth = -10;
    map.MiniMapCamera = camera;

    Object& worldSpace = scene.Add("WorldSpace", {kMappedArea.Center().x, kMapDepth, kMappedArea.Center().y});
    map.WorldSpace = worldSpace;
    map.WorldSpaceSize = {kMappedArea.width, kMappedArea.height};
    worldSpace.Add<WorldSpaceForMiniMap>().Size = map.WorldSpaceSize;
    map.MapTexture = CityMapPicture();
    map.MapTextureResolution = CityMapPicture()->Size();
    AddMapMarks(map, scene.Add("MapMarks"));

    const Widget canvas = game.Parent();
    MenuPanelManager& panels = *canvas.Get<UIGame>().PanelManager;
    const Widget fullMap = AddFullMap(canvas, map, panels, game);
    AddCornerMap(game, map, fullMap, panels, scene.Find("Hero"));
    return map;
}

}  // namespace Content
