/*
 * Runs an orthographic camera over a flat picture of the city, on the layer that the marks share.
 * After each animation step it sizes the camera's picture, then either follows the target in the
 * corner or lets the input axes scroll and zoom the full map; `ChangeMapSize` switches between the
 * two. Taps come as offsets from the camera's ground point and are resolved by a ray cast down
 * onto the map's layer.
 */
#include "game/ui/map/mini_map.h"

#include "engine/device/screen.h"
#include "engine/input/named_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/ui/rectangle.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/ui/map/map_canvas_controller.h"
#include "game/ui/map/mark_for_mini_map.h"

namespace Game {
namespace {

constexpr float kPlaneThickness = 0.2f;  ///< Metres of the collider that taps hit.

/// The sprite lies in its object's xy plane: a quarter turn nose down lays it flat, its top to the north.
const Quat kFlat = Euler(90, 0, 0);

Vec3 Ground(Vec3 point) { return {point.x, 0, point.z}; }

}  // namespace

Ref<Object> MiniMap::firstTarget() const {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    if (!players || !players->Player) return {};
    return players->Player->Host();
}

void MiniMap::SetTarget(Ref<Object> target) {
    Target = target;
    // An empty target stops the map but leaves the radar centred on its last one.
    if (const Ref<MapCanvasController> radar = MapCanvasController::InstanceIfAny(); radar && target)
        radar->playerTransform = target;
}

void MiniMap::OnCreate() {
    RegisterInstance();
    MiniMapCamera->IsOrthographic = true;
    MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    MiniMapCamera->CullingMask = Layer::MiniMap;
    if (PlayerMark) PlayerMark->SetActive(false);

    Object& plane = WorldSpace->AddChild("MapPlane", kZero, kFlat);
    plane.SetLayer(Layer::MiniMap);
    SpriteRenderer& picture = plane.Add<SpriteRenderer>(MapTexture, WorldSpaceSize);
    picture.Tint = tintColor;
    // Below the marks' sprites, which use order 1.
    picture.SortingOrder = -1;
    // Gives a downward ray something to hit across the mapped area. The box is thin along the
    // sprite's z axis, which `kFlat` turns vertical.
    plane.Add<BoxCollider>(Vec3{WorldSpaceSize.x, WorldSpaceSize.y, kPlaneThickness});
}

void MiniMap::OnStart() {
    // A target set before the start is kept.
    if (!Target) ResetTarget();
    if (!GameCamera && Camera::Main()) GameCamera = Camera::Main()->Host();
}

float MiniMap::Size() const { return MiniMapCamera->OrthographicSize; }

bool MiniMap::UserMarkShown() const { return UserMark && UserMark->IsActiveSelf(); }

Vec3 MiniMap::CameraGround() const { return Ground(Host().Position()); }

float MiniMap::RayLength() const { return MiniMapCamera->FarClip; }

void MiniMap::OnAfterAnimation() {
    SizePicture();
    if (!Target) return;
    if (IsFullScreen) {
        ControlFullMap();
    } else {
        Follow();
    }
}

void MiniMap::Follow() {
    Host().SetPosition(Ground(Target->Position()));
    // The map stays north up, so the icon turns instead. The sign flips because a heading grows
    // clockwise and the interface's angle the other way.
    if (PlayerIcon) PlayerIcon->Host().SetLocalEulerAngles({0, 0, -Heading(Target->Forward())});
    if (VisibleAreaImage && GameCamera)
        VisibleAreaImage->Host().SetLocalEulerAngles({0, 0, -Heading(GameCamera->Forward())});
}

void MiniMap::SizePicture() {
    if (!MiniMapCamera || !MiniMapCamera->Target) return;
    // Remembered once, before the first resize; later the target may already have the corner's
    // size.
    if (fullPicture.x == 0) fullPicture = MiniMapCamera->Target->Size();
    // On a screen 1080 pixels high, a share of 0.37 gives 400 pixels. The result is capped by the
    // original width and kept to at least one pixel.
    const int corner = std::min(RoundToInt(CornerPictureShare * static_cast<float>(Screen::Height())), fullPicture.x);
    MiniMapCamera->Target->Resize(IsFullScreen ? fullPicture : Int2(std::max(corner, 1)));
}

void MiniMap::ControlFullMap() {
    const float h = NamedInput::Axis(HorizontalScrollAxis);
    const float v = NamedInput::Axis(VerticalScrollAxis);
    const float zoom = NamedInput::Axis(ZoomAxis) * ZoomSpeed;
    const float size = Size();

    // An area 2000 metres wide gives 1000 + 1000 = 2000.
    const float limit = WorldSpaceSize.x * 0.5f + AdditionalBorderSize;
    // `std::clamp` needs `MinOrthographicSize` to be no greater than the limit.
    const float newSize = std::clamp(zoom + size, MinOrthographicSize, limit);
    // The step is scaled by the view's size, so one input crosses the same share of the view at
    // any zoom: 0.01 at speed 2 and size 500 moves it 10 metres, against the axis.
    Vec3 position = Host().Position() - Vec3{h * ScrollSpeed * size, 0, v * ScrollSpeed * size};
    const Vec3 centre = Ground(WorldSpace->Position());
    // The wider the view, the less it may stray: with a limit of 2000 and a size of 550, up to
    // 1450 metres from the centre. A step beyond that is dropped whole, not shortened.
    if (Length(position - centre) > limit - newSize) {
        position = Host().Position();
        // Zooming out at the edge pulls the view back over the city.
        if (zoom > 0 && size < limit) position = MoveTowards(position, centre, zoom);
    }
    Host().SetPosition(position);
    MiniMapCamera->OrthographicSize = newSize;

    // He grows with the view as the marks do, so that he is not lost among them.
    if (const Ref<SpriteRenderer> hero = PlayerMark ? PlayerMark->Get<SpriteRenderer>() : nullptr) {
        const float side = hero->Size.x;
        // Growth is in metres but a scale is a factor, hence the division. A sprite 20 wide at
        // size 400 gains 50 and gets a scale of 3.5. The width must not be zero.
        PlayerMark->SetLocalScale(Vec3((side + newSize / MarkForMiniMap::ScaleCounterReduction) / side));
    }
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (!PlayerMark) return;
    PlayerMark->SetActive(fullScreen);
    if (fullScreen && Target) {
        const Vec3 at = Target->Position();
        // Placed once, on opening; `ControlFullMap` only rescales it. It keeps its own height.
        PlayerMark->SetPosition({at.x, PlayerMark->Position().y, at.z});
        PlayerMark->SetRotation(Yaw(Heading(Target->Forward())) * kFlat);
    }
}

Vec3 MiniMap::SnapToTraffic(Vec3 p, std::optional<Vec3> road, std::optional<Vec3> sidewalk) {
    // On a tie the road wins.
    if (road && sidewalk) return SqrLength(*sidewalk - p) < SqrLength(*road - p) ? *sidewalk : *road;
    if (road) return *road;
    if (sidewalk) return *sidewalk;
    return p;
}

void MiniMap::LocateUserMark(Vec3 offset) {
    if (PlayerInteractionsManager::IsPlayerInMetro() || !UserMark) return;
    const Vec3 tap = Host().Position() + offset;
    std::optional<Vec3> road, sidewalk;
    // Without traffic that is awake, the tap is used as it fell.
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny(); traffic && traffic->Awaked()) {
        if (const RoadPoint* point = traffic->FindClosestRoadPointFullSearch(tap)) road = point->Point;
        if (const RoadPoint* point = traffic->FindClosestPedestrianPointFullSearch(tap)) sidewalk = point->Point;
    }
    const Vec3 snapped = SnapToTraffic(tap, road, sidewalk);
    // The ray starts at the snapped point and goes down, so the picture has to lie below the roads
    // to be hit. A miss leaves the waypoint as it was.
    const std::optional<RaycastHit> hit = Physics::Raycast(snapped, kDown, RayLength(), Layer::MiniMap);
    if (!hit) return;
    const Vec3 mark{hit->Point.x, UserMark->Position().y, hit->Point.z};
    // Measured from the snapped point, not the finger: if it lands 50 metres from the shown
    // waypoint, 2500 < 4096 and the waypoint is cleared.
    if (UserMarkShown() &&
        SqrLength(Ground(UserMark->Position()) - Ground(mark)) < kUserMarkRemoveDistance * kUserMarkRemoveDistance) {
        UserMark->SetActive(false);
        return;
    }
    UserMark->SetPosition(mark);
    UserMark->SetActive(true);
}

void MiniMap::MarkOnClick(Vec3 offset) {
    const std::optional<RaycastHit> hit =
        Physics::Raycast(Host().Position() + offset, kDown, RayLength(), Layer::MiniMap);
    if (!hit || !hit->Collider) return;
    // Icons lie above the picture, so their boxes are met first. The picture carries no button,
    // and a tap beside the icons does nothing here.
    if (const Ref<MarkButton> button = hit->Collider->Host().Get<MarkButton>()) button->OnMarkClick();
}

}  // namespace Game
