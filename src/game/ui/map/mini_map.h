#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/core/singleton.h"

namespace Engine {
class Camera;
}
namespace Engine::Ui {
class Rectangle;
}

namespace Game {

/// The map: a camera high above the city looks straight down at a picture of it that lies below the streets, and at
/// the icons that lie on that picture in a layer no other camera draws. In the corner it follows the hero or his
/// vehicle; full screen it can be dragged and zoomed, and a tap there sets or clears the waypoint.
class MiniMap : public Component, public Singleton<MiniMap, Lookup::Search> {
public:
    static constexpr float AdditionalBorderSize = 1000;  ///< Metres beyond half the area that the zoom may reach.
    static constexpr auto MiniMapLayerName = "MiniMap";
    static constexpr auto HorizontalScrollAxis = "Horizontal_Map";
    static constexpr auto VerticalScrollAxis = "Vertical_Map";
    static constexpr auto ZoomAxis = "MapZoom";
    /// A tap closer than this to the shown waypoint, in metres, clears it.
    static constexpr float kUserMarkRemoveDistance = 64;

    Ref<Object> Target;      ///< Followed; empty keeps the map still.
    Ref<Object> GameCamera;  ///< Whose heading the view cone shows.
    Ref<Camera> MiniMapCamera;
    /// Lies flat, below every road: its size is the mapped area and its position that area's middle.
    Ref<Object> WorldSpace;
    Vec2 WorldSpaceSize;  ///< Metres along x and z.
    Ref<Ui::Rectangle> PlayerIcon, VisibleAreaImage;
    TexturePtr MapTexture;
    Int2 MapTextureResolution{1024, 1024};

    /// Of the screen's height, the side of the camera's picture while the map sits in the corner: a little more than
    /// the corner shows, since each pixel drawn costs as much as one of the street.
    float CornerPictureShare = 0.37f;
    float MiniMapOrthographicSize = 120;  ///< Metres from the middle of the corner map to its edge.
    float FullMapOrthographicSize = 550;
    float ScrollSpeed = 2;  ///< Map sizes a unit of the scroll axes moves the view.
    float ZoomSpeed = 10;   ///< Metres of size a unit of the zoom axis adds.
    float MinOrthographicSize = 250;
    float MaxOrthographicSize = 1600;

    Ref<Object> UserMark;    ///< The waypoint; shown once set.
    Ref<Object> PlayerMark;  ///< The hero's icon on the full map, where the corner map's fixed icon cannot serve.
    bool IsFullScreen = false;

    Color tintColor{1, 1, 1, 0.9f};
    /// Made once for each icon that asks for it; it pulses in the icon's colour.
    Template HighlightTemplate;

    Ref<Object> firstTarget() const;
    /// The radar on the corner map's rim centres where the map does.
    void SetTarget(Ref<Object> target);
    void ResetTarget() { SetTarget(firstTarget()); }

    /// Full screen, or back to the corner.
    void ChangeMapSize(bool fullScreen);
    /// From a tap on the full map: `offset` is in metres from the camera's ground point.
    void LocateUserMark(Vec3 offset);
    void MarkOnClick(Vec3 offset);
    /// Half the height of what the camera sees, in metres.
    float Size() const;
    bool UserMarkShown() const;

    /// Where a tap lands, of all the points that the traffic knows; `p` itself when it knows none.
    static Vec3 SnapToTraffic(Vec3 p, std::optional<Vec3> road, std::optional<Vec3> sidewalk);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterAnimation() override;

    void Follow();
    void ControlFullMap();
    void SizePicture();
    Vec3 CameraGround() const;
    float RayLength() const;

    Int2 fullPicture;  ///< Pixels of the camera's picture as it was made, for the full map.
};

}  // namespace Game
