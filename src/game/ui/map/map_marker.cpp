/*
 * Makes one image under the radar's marker group at start, then moves, fades or hides it after
 * each animation step as the radar's `Locate` answers. The component sits on the world object but
 * its image sits under the radar, so disabling and destroying the component act on the image by
 * hand.
 */
#include "game/ui/map/map_marker.h"

#include "engine/ui/image.h"
#include "game/ui/map/map_canvas_controller.h"

namespace Game {

void MapMarker::OnStart() {
    if (!markerSprite) Log::Error("Please, specify the marker sprite.");
    radar = MapCanvasController::Instance();
    if (!radar) {
        DestroyComponent();
        return;
    }
    // A radar without a group for markers has been reported already; the marker waits without an image.
    if (!radar->markerGroup) return;
    Object& marker =
        Ui::AddRectangle(radar->markerGroup->Host(), "Marker", Ui::At(Ui::Anchor::Center, Vec2(markerSize)));
    Ui::Image& image = marker.Add<Ui::Image>();
    image.Sprite = markerSprite;
    image.Color = Colors::White;
    image.CatchesPointers = false;
    markerImage = image;
    // Hidden until the first update finds its spot, or it would show at the radar's middle.
    marker.SetActive(false);
}

void MapMarker::OnAfterAnimation() {
    if (!markerImage) return;
    if (!isActive || !radar || !radar->playerTransform) {
        Show(false);
        return;
    }
    // Height is dropped: an offset of (3, 50, 4) is looked up as (3, 4).
    const Vec3 offset = Position() - radar->playerTransform->Position();
    const std::optional<RadarSpot> spot = radar->Locate({offset.x, offset.z}, markerSize);
    Show(spot.has_value());
    if (!spot) return;
    markerImage->Frame().SetAnchoredPosition(spot->Position);
    markerImage->SetRenderAlpha(spot->Opacity);
    // The face may turn; what stands on it does not.
    markerImage->Host().SetRotation(kNoRotation);
}

void MapMarker::OnDisable() { Show(false); }

void MapMarker::OnDestroy() {
    if (markerImage) markerImage->Host().Destroy();
}

void MapMarker::Show(bool shown) {
    if (markerImage && markerImage->Host().IsActiveSelf() != shown) markerImage->Host().SetActive(shown);
}

}  // namespace Game
