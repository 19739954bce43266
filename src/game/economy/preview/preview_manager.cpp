/*
 * Stages the item selected in the shop. ShowItem places the dummy, chooses a viewpoint, removes
 * the previous model and dresses the dummy from a separate preview loadout, so trying a skin on
 * does not write to the player's own. It merely sets the camera's goal: OnFrame then glides there
 * over many frames and, with UseFadeOut, raises and lowers the background's opacity by the same
 * needToMove flag. OnCreate finds the helpers that dressing and posing rely on and ties the room
 * to the shop's opening and closing events.
 */
#include "game/economy/preview/preview_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/preview/preview_parts.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {
namespace {

// Russian for: no matching transform is set for the chosen position.
constexpr auto kNoTransform = "Для выбранной позиции не задан соответствующий трансформ!";
constexpr float kArrived = 0.01f;           ///< Metres from the target point.
constexpr float kTurned = 1;                ///< Degrees from the target rotation.
constexpr float kSameRotation = 1 - 1e-6f;  ///< Of the rotations' dot product.
// Opacities that count as fully covered and fully clear. A lerp by a share of the rest nears 1 or
// 0 without landing on it, so the fade needs thresholds.
constexpr float kCovered = 0.95f, kUncovered = 0.05f;
constexpr float kOpenDepth = 2, kClosedDepth = -2;

// Weapon slots that the preview loadout holds as empty, so that the dummy carries no weapon from a
// loadout.
constexpr const char* kWeaponSlotKeys[] = {"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID",
                                           "HeavyWeaponID", "UniversalWeaponID",  "SpecialWeaponID"};

PerRun<Ref<PreviewManager>> instance;

// Searches any of the three position tables; the member pointers say which field is the key and
// which the result. With duplicate keys the first record wins. A miss is logged and gives an empty
// reference, which callers must check.
template <class Record, class Position>
Ref<Object> FindPlace(const std::vector<Record>& records, Position wanted, Position Record::*key,
                      Ref<Object> Record::*transform) {
    for (const Record& record : records) {
        // A record that matches but has no transform set also ends the search, and without a log
        // entry.
        if (record.*key == wanted) return record.*transform;
    }
    Log::Error(kNoTransform);
    return {};
}

// The angle of the turn from one rotation to the other. A quaternion and its negative are the same
// rotation, hence the absolute value. A dot product of 0.7071 gives 2 * 45 = 90 degrees.
float DegreesBetween(Quat a, Quat b) {
    const float dot = std::abs(glm::dot(a, b));
    if (dot > kSameRotation) return 0;
    // Rounding can push the dot product of unit quaternions past 1, where acos gives NaN.
    return 2 * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

}  // namespace

// Includes inactive objects in the search, so the room can be found before its object is active.
// The result is kept for later calls.
Ref<PreviewManager> PreviewManager::Instance() {
    if (!*instance) *instance = Scenes::Find<PreviewManager>(Inactive::Include);
    return *instance;
}

void PreviewManager::OnCreate() {
    *instance = *this;
    if (PreviewDummy) {
        animController = PreviewDummy->GetInChildren<PrevewAnimationController>(Inactive::Include);
        previewHelper = PreviewDummy->GetInChildren<PreviewStuffHelper>(Inactive::Include);
    }
    rotator = Get<PreviewRotator>();
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    // Both helpers must exist: the dummy takes over the player's default clothes and the poses of
    // the attachment points, so accessories sit on it as they do on the player.
    if (const Ref<StuffHelper> player = players ? players->DefaultStuffHelper : nullptr; player && previewHelper) {
        previewHelper->DefaultClotheses = player->DefaultClotheses;
        for (const auto placeholder :
             {&StuffHelper::LeftBraceletPlaceholder, &StuffHelper::RightBraceletPlaceholder,
              &StuffHelper::LeftHucklePlaceholder, &StuffHelper::RightHucklePlaceholder, &StuffHelper::GlassPlaceholder,
              &StuffHelper::HatPlaceholder, &StuffHelper::MaskPlaceholder}) {
            const Ref<Object> from = (*player).*placeholder;
            const Ref<Object> to = (*previewHelper).*placeholder;
            // Either body may lack an attachment point; the dummy's then keeps its own pose.
            if (!from || !to) continue;
            to->SetLocalPose(from->LocalPosition(), from->LocalRotation());
            to->SetLocalScale(from->LocalScale());
        }
    }
    // Fills the optional that GetPreviewLoadout dereferences without a check.
    ResetPreviewLoadout();
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) {
        shop->ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
        shop->ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosed);
        background = shop->Links.Background;
    }
    if (ShopObject) ShopObject->SetActive(false);
}

// Creates the loadout with empty weapon slots on the first call. Each call then copies the
// player's current skin over it, which takes off what the last preview put on in those slots.
void PreviewManager::ResetPreviewLoadout() {
    if (!PreviewLoadout) {
        PreviewLoadout.emplace();
        PreviewLoadout->Weapons.clear();
        for (const char* key : kWeaponSlotKeys) PreviewLoadout->Weapons[key] = GameItem::kNoItem;
    }
    for (const auto& [key, id] : PlayerStoreProfile::CurrentLoadout().Skin) PreviewLoadout->Skin[key] = id;
}

Ref<Object> PreviewManager::GetCameraTransform(PreviewCameraPositions position) const {
    return FindPlace(CamPositionsToTransforms, position, &CamPositionToTransform::CamPosition,
                     &CamPositionToTransform::CamTransform);
}

Ref<Object> PreviewManager::GetDummyTransform(PreviewDummyPositions position) const {
    return FindPlace(DummyPositionsToTransforms, position, &DummyPositionToTransform::DummyPosition,
                     &DummyPositionToTransform::DummyTransform);
}

Ref<Object> PreviewManager::GetItemTransform(PreviewItemPositions position) const {
    return FindPlace(ItemPositionsToTransforms, position, &ItemPositionToTransform::ItemPosition,
                     &ItemPositionToTransform::ItemTransform);
}

void PreviewManager::ShowItem(ShopItem& entry, bool showOrigin) {
    if (!entry.GameItem) return;
    GameItem& item = *entry.GameItem;
    const PreviewVariables& pv = item.PreviewVariables;
    MoveDummyTo(pv.DummyPosition, pv.PositionOffset);
    MoveCameraTo(pv.CameraPosition, pv.AdditionalCameraDistance);
    // One model is shown at a time, so the old one goes before PutOn may create the next.
    if (currentPreviewObject) currentPreviewObject->Destroy();
    currentPreviewObject = nullptr;
    // Must come before PutOn, which edits this loadout, and PutOn before the two updates below,
    // which dress the dummy from it.
    ResetPreviewLoadout();
    if (!showOrigin) PutOn(item);
    if (const Ref<StuffManager> stuff = StuffManager::InstanceIfAny(); stuff && previewHelper) {
        stuff->UpdateAllAccesories(*previewHelper, &*PreviewLoadout);
        stuff->UpdateClothes(*previewHelper, &*PreviewLoadout);
    }
    if (animController) animController->SetPreviewAnimation(pv.PreviewAnimation);
    currentPreviewAnim = pv.PreviewAnimation;
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, Vec3 offset) {
    const Ref<Object> place = GetDummyTransform(position);
    if (!place || !PreviewDummy) return;
    PreviewDummy->SetParent(place, Keep::LocalPose);
    // Sets the pose outright instead of adding to it, so showing items in turn does not pile up
    // their offsets.
    PreviewDummy->SetLocalPose(offset, Quat());
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float additionalDistance) {
    const Ref<Object> target = GetCameraTransform(position);
    if (!target) return;
    // Choosing another item with the same viewpoint and distance starts no new glide and no new
    // fade.
    if (target == cameraTargetTransform && additionalDistance == currentAddCameraDistance) return;
    cameraTargetTransform = target;
    currentAddCameraDistance = additionalDistance;
    needToMove = true;
    // Lets the background cover the view once more for this glide, even if the previous one has
    // not finished.
    faded = false;
}

void PreviewManager::PutOn(GameItem& item) {
    // The type is data and may disagree with the item's class, so each special case checks the
    // class by a cast before using it.
    switch (item.Type) {
        case ItemsTypes::Weapon: {
            if (!dynamic_cast<const GameItemWeapon*>(&item)) {
                Log::Warning("Trying to preview unknown item as weapon.");
                return;
            }
            const Template& model = item.PreviewVariables.PreviewModel;
            // A weapon without a model, or a dummy without a hand placeholder, shows nothing and
            // logs nothing.
            if (!model || !previewHelper || !previewHelper->PreviewWeaponPlaceholder) return;
            Object& copy = model.Instantiate(*previewHelper->PreviewWeaponPlaceholder);
            copy.SetLocalPose(kZero, Quat());
            // Remembered so that the next ShowItem destroys it.
            currentPreviewObject = copy;
            return;
        }
        case ItemsTypes::Accessory:
        case ItemsTypes::Clothes: {
            const bool isAccessory = item.Type == ItemsTypes::Accessory;
            const GameItemSkin* skin = nullptr;
            if (isAccessory) {
                skin = dynamic_cast<const GameItemAccessory*>(&item);
            } else {
                skin = dynamic_cast<const GameItemClothes*>(&item);
            }
            if (!skin) {
                if (isAccessory) {
                    Log::Warning("Trying to preview unknown item as accessory.");
                } else {
                    Log::Warning("Trying to preview unknown item as skin.");
                }
                return;
            }
            PutOnSkin(*skin);
            return;
        }
        case ItemsTypes::Ability: {
            const auto* ability = dynamic_cast<const GameItemAbility*>(&item);
            if (!ability) {
                Log::Warning("Trying to preview unknown item as ability.");
                return;
            }
            // An ability can dress the dummy in several skins and also show a model of its own;
            // either part may be absent.
            for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
                if (skin) PutOnSkin(*skin);
            }
            if (item.PreviewVariables.PreviewModel) ShowDefaultPreview(item);
            return;
        }
        default:
            if (!item.PreviewVariables.PreviewModel) {
                // Russian for: the item cannot be displayed because no preview model is set.
                Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
                return;
            }
            ShowDefaultPreview(item);
    }
}

/// On the dummy only: whatever the player wears in the skin's slots comes off wholly, and the skin goes on.
void PreviewManager::PutOnSkin(const GameItemSkin& skin) {
    const Ref<StuffManager> stuff = StuffManager::InstanceIfAny();
    for (const SkinSlot slot : skin.OccupiedSlots) {
        const Ref<GameItemSkin> worn = stuff ? stuff->ItemInSkinSlot(slot).As<GameItemSkin>() : nullptr;
        if (!worn) continue;
        // A worn item may reach beyond the new skin's slots; clearing all of its slots keeps half
        // of it from staying on.
        for (const SkinSlot wornSlot : worn->OccupiedSlots)
            PreviewLoadout->Skin[Loadout::KeyFromSkinSlot(wornSlot)] = GameItem::kNoItem;
    }
    // A second pass, after all clearing. If the skin takes slots A and B and one worn item covers
    // both, a single loop would write A and then wipe it while handling B.
    for (const SkinSlot slot : skin.OccupiedSlots) PreviewLoadout->Skin[Loadout::KeyFromSkinSlot(slot)] = skin.ID;
}

void PreviewManager::ShowDefaultPreview(const GameItem& item) {
    const PreviewVariables& pv = item.PreviewVariables;
    const Ref<Object> place = GetItemTransform(pv.ItemPosition);
    if (!place) return;
    Object& copy = pv.PreviewModel.Instantiate(*place);
    copy.SetLocalPose(pv.PositionOffset, Quat());
    currentPreviewObject = copy;
}

// The camera goes first, so the fade sees whether it is still moving in this very frame.
void PreviewManager::OnFrame() {
    MoveCamera();
    FadeBackground();
}

void PreviewManager::MoveCamera() {
    if (!needToMove || !PreviewCamera || !cameraTargetTransform) return;
    Object& camera = PreviewCamera->Host();
    // Recomputed every frame, because the extra distance is measured back along the camera's
    // current forward, which changes while it turns.
    const Vec3 target = cameraTargetTransform->Position() - camera.Forward() * currentAddCameraDistance;
    const float distance = Distance(camera.Position(), target);
    const Quat wanted = cameraTargetTransform->Rotation();
    const bool turns = DegreesBetween(camera.Rotation(), wanted) > kTurned;
    // A fixed share of the remaining way for each frame, so the glide slows towards its end. With
    // a share of 0.5, 1 metre shrinks to 0.0078 after seven frames, which is within kArrived.
    const float step = Time::kPhysicsStep * CameraLerpMult;
    if (distance > kArrived) camera.SetPosition(Lerp(camera.Position(), target, Clamp01(step)));
    if (turns) camera.SetRotation(Slerp(camera.Rotation(), wanted, step));
    // Uses the values measured before this frame's step, so the flag falls one frame after the
    // camera comes within both tolerances.
    needToMove = distance > kArrived || turns;
}

void PreviewManager::FadeBackground() {
    if (!UseFadeOut || !background) return;
    const float step = Time::kPhysicsStep * static_cast<float>(FadeOutSpeedMultipler);
    Color& color = background->Color;
    // The cover rises while the camera moves and has not been covered yet. With a step of 0.2,
    // opacity goes 0.2, 0.36, 0.488 and passes kCovered on the fourteenth frame; from then on it
    // falls, even if the glide goes on.
    if (needToMove && !faded) {
        color.a = Lerp(color.a, 1.0f, step);
        if (color.a >= kCovered) faded = true;
    } else {
        color.a = Lerp(color.a, 0.0f, step);
        // Once clear, the flag stays set while the camera still moves, or the cover would rise
        // again within the same glide. At rest it drops, ready for the next.
        faded = color.a >= kUncovered ? true : needToMove;
    }
}

void PreviewManager::ResetRotators() {
    if (rotator) rotator->ResetRotators();
}

void PreviewManager::OnShopOpening() {
    if (ShopObject) ShopObject->SetActive(true);
    if (PreviewCamera) PreviewCamera->Depth = kOpenDepth;
    // The camera manager is switched off here and on again in OnShopClosed, under the same
    // condition, so the two calls stay paired.
    if (const Ref<CameraManager> cameras = CameraManager::InstanceIfAny(); cameras && cameras->SorelCamera)
        cameras->SetCameraStatus(false);
    // Undoes the turns made during an earlier visit.
    ResetRotators();
}

void PreviewManager::OnShopClosed() {
    if (ShopObject) ShopObject->SetActive(false);
    if (PreviewCamera) PreviewCamera->Depth = kClosedDepth;
    if (const Ref<CameraManager> cameras = CameraManager::InstanceIfAny(); cameras && cameras->SorelCamera)
        cameras->SetCameraStatus(true);
}

}  // namespace Game
