/*
 * Builds the metro's map panel and returns its MetroPanel. It has no map of its own: it shows the
 * picture that the MiniMap's camera already renders, so that camera and its target must exist
 * before AddMetroPanel is called. Opening the panel moves the shared map view to the city's
 * middle, and from then on each StationLabel works out anew where its station lies in the picture,
 * following drags and zooms.
 */
#include "content/screens/hud/metro_panel.h"

#include "content/screens/hud/mini_map.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/ui/map/metro_mark_for_mini_map.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/map/touch_pad_for_user_mark.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Content {
namespace {

constexpr float kMapSize = 860;

/// The metro's map shows the whole city, whatever the hero's station.
class CentredMap : public Component {
    // Runs whenever the panel comes up. The camera hangs below the MiniMap's object, so moving
    // that object over the centre of the mapped area moves the picture too.
    void OnEnable() override {
        const Ref<MiniMap> map = MiniMap::InstanceIfAny();
        if (map) map->Host().SetPosition({map->WorldSpace->Position().x, 0, map->WorldSpace->Position().z});
    }
};

/// Keeps a station's name under its icon, wherever the map's view has moved.
class StationLabel : public Component {
public:
    // All three links are read without a check, so they must be set as soon as the label is added.
    Ref<Object> Station;
    Ref<Ui::Rectangle> Map;
    Ref<MiniMap> MapView;

private:
    static constexpr float kBelowTheIcon = 64;  ///< Interface units.

    void OnAfterAnimation() override {
        const Rect shown = Map->ScreenRect();
        const Vec3 fromMiddle = Station->Position() - MapView->Host().Position();
        // Size is half the view's extent in metres, so twice that spans the picture. With a size
        // of 400, a station 200 m east of the middle lies 200 / 800 = 0.25 of the picture's width
        // right of its centre.
        const Vec2 pixel = shown.Center() + Vec2{fromMiddle.x, fromMiddle.z} / (2 * MapView->Size()) * shown.Size();
        // Screen pixels per interface unit: a map drawn 1720 pixels wide gives 2, which puts the
        // name 128 pixels below the icon's middle.
        const float scale = shown.width / kMapSize;
        // The label's middle goes there, whatever its pivot.
        const Vec2 pivotFromMiddle = Vec2(Host().Position()) - Get<Ui::Rectangle>()->ScreenRect().Center();
        Host().SetPosition(Vec3(pixel - Vec2{0, kBelowTheIcon * scale} + pivotFromMiddle, 0));
        // Out of the picture, it would float over the panel.
        Get<Ui::Text>()->SetRenderAlpha(shown.Contains(pixel) ? 1.0f : 0.0f);
    }
};

void AddMark(const MetroStop& stop) {
    MetroMarkForMiniMap& mark = stop.Station->Host().Add<MetroMarkForMiniMap>();
    StyleMapMark(mark, MapIcon::Metro);
    mark.MainMetro = stop.Station;
    // AddMetroPanel reads the scale through this link, so it has to be set before the loop goes
    // on.
    stop.Station->MetroMark = mark;
}

}  // namespace

MetroPanel& AddMetroPanel(Widget canvas, MenuPanelManager& panels, MiniMap& miniMap, std::span<const MetroStop> stops) {
    const Widget panel = canvas.Panel("Metro", Theme::Ink.WithAlpha(0.9f));
    MetroPanel& metro = panel.Add<MetroPanel>();
    metro.MetroPaneleAnimator = panel;
    metro.MenuManager = panels;
    metro.MetroMapSprite = metro.MenuMapSprite = MapIconPicture(MapIcon::Metro);
    metro.AnimationSettings = {
        .Scale = 1.3f, .StartColor = Palette::Lime, .EndColor = Palette::Green, .timePerFrame = 1};

    const Widget column = panel.Column("Column", Theme::Gap).Sized(kMapSize, kMapSize + 160).At(Anchor::Center);
    const Widget header = column.Row("Header");
    header.Heading("Metro").Flex();
    // Back up the stairs at the same station, without a ride.
    const Widget game = *canvas.Host().Find("Game");
    header.RoundButton("Back", Icons::Close)
        .OnClick(&panels,
                 [&panels, game] {
                     // The play panel is captured by value because the local is gone by the time
                     // of the click; the panel manager is captured by reference and has to outlive
                     // the button.
                     panels.OpenPanel(game.Get<Animator>());
                     MetroManager::Instance()->ExitMetro();
                 })
        .Add<BackButton>();
    column.Label("Hint", "Tap a station, then tap it again to ride there.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    const Widget map = column.Shape("Map", Ui::Picture{miniMap.MiniMapCamera->Target}).Sized(kMapSize, kMapSize);
    map.Blocking();
    TouchPadForUserMark& pad = map.Add<TouchPadForUserMark>();
    pad.MainRect = map;
    pad.map = miniMap;
    map.Add<ZoomPinch>().AxisName = MiniMap::ZoomAxis;
    panel.Add<CentredMap>();
    // Added after the column, so that the names are drawn over the map.
    const Widget labels = panel.Child("StationNames");
    for (const MetroStop& stop : stops) {
        AddMark(stop);
        const Widget name = labels.Label(stop.Name, stop.Name, Theme::Strong)
                                .Shadowed()
                                .Aligned(Anchor::Center)
                                .Sized(320, 36)
                                .At(Anchor::BottomLeft);
        StationLabel& label = name.Add<StationLabel>();
        label.Station = stop.Station->Host();
        label.Map = map;
        label.MapView = miniMap;
        // Each pass writes the same number, since every metro mark gets its scale from the one
        // metro style. Without stops the panel keeps its default.
        metro.NormalScale = stop.Station->MetroMark->IconScale;
    }
    return metro;
}

}  // namespace Content
