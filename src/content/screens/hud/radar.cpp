#include "content/screens/hud/radar.h"

#include "content/art/kit/painting.h"
#include "engine/render/material.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/ui/map/hunter_marker.h"
#include "game/ui/map/map_canvas_controller.h"
#include "game/ui/map/map_marker.h"

namespace Content {
namespace {

constexpr int kPixels = 64;
constexpr float kMarkerSize = 22;     ///< Canvas units: clear among the map's icons, small beside the hero's.
constexpr float kRangeOfReaches = 2;  ///< Hunters show on the rim up to this many map reaches away.
constexpr float kFaintest = 0.45f;    ///< Of a hunter at the end of that range.
constexpr Vec2 kNotch{20, 12};        ///< Canvas units.

/// A red diamond, edged so that it stands out on streets, parks and the sea.
void PaintHunter(Painting& mark) {
    constexpr float m = kPixels / 2.0f;
    mark.Polygon({{m, 62}, {62, m}, {m, 2}, {2, m}}, Theme::Ink.WithAlpha(0.8f));
    mark.Polygon({{m, 57}, {57, m}, {m, 7}, {7, m}}, Palette::White);
    mark.Polygon({{m, 50}, {50, m}, {m, 14}, {14, m}}, Theme::Danger);
}

/// Points outwards from the rim.
void PaintNotch(Painting& notch) {
    notch.Polygon({{32, 62}, {62, 4}, {2, 4}}, Theme::Ink.WithAlpha(0.8f));
    notch.Polygon({{32, 52}, {52, 10}, {12, 10}}, Theme::Accent);
}

TexturePtr Painted(std::string name, void (*paint)(Painting&)) {
    auto texture = std::make_shared<Texture>(std::move(name), Int2(kPixels), [paint] {
        Painting picture(kPixels, kPixels);
        paint(picture);
        return picture.Bytes();
    });
    texture->HasMipmaps = true;
    return texture;
}

const TexturePtr& HunterPicture() {
    static const TexturePtr picture = Painted("Radar Hunter", PaintHunter);
    return picture;
}

}  // namespace

void AddRadar(Widget window, float side, float reach, Ref<Object> hero) {
    const Widget radar = window.Child("Radar").Fill();
    const Widget face = radar.Child("InnerMap").Sized(side, side).At(Anchor::Center);
    face.Add<Game::InnerMap>();
    face.Child("Markers").Fill().Add<Game::MarkerGroup>();
    const Widget arrow = radar.Child("HeadingArrow").Fill();
    arrow.Add<Game::MapArrow>();
    arrow.Shape("Notch", Ui::Picture{Painted("Radar Notch", PaintNotch)}).Sized(kNotch.x, kNotch.y).At(Anchor::Top);

    Game::MapCanvasController& controller = radar.Add<Game::MapCanvasController>();
    controller.playerTransform = hero;
    // A hunter within the map's reach stands where he is on the map, his marker whole inside the rim.
    const float radius = side / 2;
    controller.radarDistance = reach * (radius - kMarkerSize / 2) / radius;
    controller.hideOutOfRadius = false;
    controller.maxRadarDistance = reach * kRangeOfReaches;
    controller.minimalOpacity = kFaintest;
}

void AddHunterMark(Object& controller, Game::SmartHumanoidController& brain) {
    Object& mark = controller.AddChild("Radar Mark");
    Game::MapMarker& marker = mark.Add<Game::MapMarker>();
    marker.markerSprite = Ui::Picture{HunterPicture()};
    marker.markerSize = kMarkerSize;
    mark.SetActive(false);
    Game::HunterMarker& hunter = controller.Add<Game::HunterMarker>();
    hunter.Brain = brain;
    hunter.Marker = marker;
}

}  // namespace Content
