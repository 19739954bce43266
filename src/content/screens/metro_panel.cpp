/*
 * Builds the metro panel: a city map with one clickable mark for each stop, under a header with a
 * way back to the game. `AddMetroPanel` sets up the panel's component and layout, then `AddMark`
 * pins each station where `OnMap` puts its world position. Station and mark are linked in both
 * directions.
 */
#include "content/screens/metro_panel.h"

#include "content/city/city_maps.h"
#include "engine/animation/animator.h"
#include "game/ui/map/metro_mark_for_mini_map.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/vehicles/metro/metro.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Content {
namespace {

constexpr Ui::Icon kStation{0xE56F};  // subway
constexpr float kMapSize = 860;
constexpr float kMarkSize = 76;

/// Where a point of the city lies on the map, from the map's middle; north is up.
Vec2 OnMap(Vec3 world) {
    // World x and z become shares of the mapped area, 0 to 1 inside it. A point three quarters
    // across and halfway up gives (0.75, 0.5), then (0.25, 0) from the middle, then (215, 0) on
    // the 860 map. Nothing is clamped: a station outside the area lands off the map.
    const Vec2 share{(world.x - kMappedArea.x) / kMappedArea.width, (world.z - kMappedArea.y) / kMappedArea.height};
    return (share - 0.5f) * kMapSize;
}

void AddMark(Widget map, const MetroStop& stop) {
    const Vec2 place = OnMap(stop.Station->Position());
    // The corner radius is half the side, 38 of 76, which makes the pin round.
    const Widget pin = map.Box(stop.Name, Theme::Ink.WithAlpha(0.85f), kMarkSize / 2)
                           .Sized(kMarkSize, kMarkSize)
                           .At(Anchor::Center, place);
    const Widget icon = pin.Symbol(kStation, kMarkSize * 0.7f).At(Anchor::Center);
    MetroMarkForMiniMap& mark = pin.Add<MetroMarkForMiniMap>();
    mark.MainMetro = stop.Station;
    mark.Icon = icon;
    mark.IconImage = kStation;
    pin.Clickable().OnClick(&mark, &MetroMarkForMiniMap::MarckOnClick);
    // The offset is -38 - 22 = -60, which pushes the name out below the pin.
    pin.Label("Name", stop.Name, Theme::Caption)
        .Shadowed()
        .Aligned(Anchor::Center)
        .Sized(320, 30)
        .At(Anchor::Bottom, {0, -kMarkSize / 2 - 22});
    // The way back from the station to its mark; `MainMetro` above is the other half of the link.
    stop.Station->MetroMark = mark;
}

}  // namespace

MetroPanel& AddMetroPanel(Widget canvas, MenuPanelManager& panels, std::span<const MetroStop> stops) {
    const Widget panel = canvas.Panel("Metro", Theme::Ink.WithAlpha(0.9f));
    MetroPanel& metro = panel.Add<MetroPanel>();
    metro.MetroPaneleAnimator = panel;
    metro.MenuManager = panels;
    metro.MetroMapSprite = metro.MenuMapSprite = kStation;
    metro.AnimationSettings = {
        .Scale = 1.3f, .StartColor = Palette::Lime, .EndColor = Palette::Green, .timePerFrame = 1};

    // The extra 160 of height leaves room for the header and the hint above the square map.
    const Widget column = panel.Column("Column", Theme::Gap).Sized(kMapSize, kMapSize + 160).At(Anchor::Center);
    const Widget header = column.Row("Header");
    header.Heading("Metro").Flex();
    // Back up the stairs at the same station, without a ride.
    const Widget game = *canvas.Host().Find("Game");
    // `panels` is captured by reference and must outlive the button, while `game` is a widget
    // copied into the handler. The canvas must already have its "Game" child when this panel is
    // built.
    header.RoundButton("Back", Icons::Close)
        .OnClick(&panels,
                 [&panels, game] {
                     panels.OpenPanel(game.Get<Animator>());
                     MetroManager::Instance()->ExitMetro();
                 })
        .Add<BackButton>();
    column.Label("Hint", "Tap a station, then tap it again to ride there.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    const Widget map = column.Shape("Map", Ui::Picture{CityMapPicture()}).Sized(kMapSize, kMapSize);
    // Marks are children of the map, so their offsets count from its middle, as `OnMap` expects.
    for (const MetroStop& stop : stops) AddMark(map, stop);
    return metro;
}

}  // namespace Content
