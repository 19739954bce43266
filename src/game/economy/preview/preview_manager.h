#pragma once

#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/game_item.h"

namespace Engine {
class Camera;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Game {

class PrevewAnimationController;
class PreviewRotator;
class PreviewStuffHelper;
class ShopItem;

struct CamPositionToTransform {
    PreviewCameraPositions CamPosition = PreviewCameraPositions::Weaponry;
    Ref<Object> CamTransform;
};
struct DummyPositionToTransform {
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    Ref<Object> DummyTransform;
};
struct ItemPositionToTransform {
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Ref<Object> ItemTransform;
};

/// The shop's room: shows the selected item on a dressed dummy, on the counter or in the garage bay, and glides its
/// camera to the item's viewpoint.
class PreviewManager : public Component {
public:
    PreviewAnimType currentPreviewAnim = PreviewAnimType::None;
    Ref<Object> ShopObject;  ///< All that shows of the room; hidden while the shop is closed.
    Ref<Object> PreviewDummy;
    Ref<Camera> PreviewCamera;
    float CameraLerpMult = 4;
    int FadeOutSpeedMultipler = 8;
    bool UseFadeOut = false;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;

    /// The one in the loaded scenes.
    static Ref<PreviewManager> Instance();

    /// With `showOrigin`, the dummy wears the player's outfit without the item.
    void ShowItem(ShopItem& entry, bool showOrigin);
    void ResetRotators();
    void OnShopOpening();
    void OnShopClosed();

    const Loadout& GetPreviewLoadout() const { return *PreviewLoadout; }
    Ref<Object> CurrentPreviewObject() const { return currentPreviewObject; }
    bool IsMoving() const { return needToMove; }
    /// The viewpoint that the camera is gliding to or stands at.
    Ref<Object> CameraTarget() const { return cameraTargetTransform; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void ResetPreviewLoadout();
    Ref<Object> GetCameraTransform(PreviewCameraPositions position) const;
    Ref<Object> GetDummyTransform(PreviewDummyPositions position) const;
    Ref<Object> GetItemTransform(PreviewItemPositions position) const;
    void MoveDummyTo(PreviewDummyPositions position, Vec3 offset);
    void MoveCameraTo(PreviewCameraPositions position, float additionalDistance);
    void PutOn(GameItem& item);
    void PutOnSkin(const GameItemSkin& skin);
    void ShowDefaultPreview(const GameItem& item);
    void MoveCamera();
    void FadeBackground();

    Ref<PrevewAnimationController> animController;
    Ref<Object> currentPreviewObject;
    Ref<PreviewStuffHelper> previewHelper;
    Ref<Object> cameraTargetTransform;
    bool needToMove = false;
    std::optional<Loadout> PreviewLoadout;
    Ref<PreviewRotator> rotator;
    bool faded = false;
    Ref<Ui::Image> background;
    float currentAddCameraDistance = 0;
};

}  // namespace Game
