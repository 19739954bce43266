/*
 * Gives the catalogue's items what the shop needs to show them: a model, a pose for the dummy, and
 * places for the camera, the dummy and the item. PrepareItemPreviews walks the catalogue, and
 * Prepare chooses by the item's class, leaving the finer choice of pose to WeaponPose, AbilityPose
 * and PrepareSkin. Models of weapons and vehicles are made by LookAlike, which copies only their
 * meshes. An item whose model, camera or animation has already been set keeps its settings.
 */
#include "content/scenes/shop_room/item_previews.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "engine/render/renderer.h"
#include "game/combat/weapons/weapon.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/vehicle_items.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

using Cam = PreviewCameraPositions;
using Pose = PreviewAnimType;

/// Copies the meshes of `object` and all below it into `into`, placed as they are against `origin`.
void CopyMeshes(const Object& object, const Mat4& fromOrigin, Object& into) {
    // `fromOrigin` is the pose of the parent. Multiplying it down the tree lets nested parts
    // become direct children of `into`: a part at (0, 0, 1) below an unturned, unscaled parent at
    // (0, 1, 0) lands at (0, 1, 1).
    const Mat4 pose = fromOrigin * glm::translate(Mat4(1), object.LocalPosition()) *
                      glm::mat4_cast(object.LocalRotation()) * glm::scale(Mat4(1), object.LocalScale());
    for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
        // A renderer without a mesh adds no part, but the children of its object are still visited
        // below.
        if (!renderer->Shape) continue;
        Object& part = into.AddChild(object.Name());
        part.SetLocalPose(Vec3(pose[3]), glm::quat_cast(Mat3(pose)));
        MeshRenderer& copy = part.Add<MeshRenderer>();
        copy.Shape = renderer->Shape;
        copy.Materials = renderer->Materials;
    }
    for (int i = 0; i < object.ChildCount(); ++i) CopyMeshes(object.Child(i), pose, into);
}

/// A template that only looks like `source`: none of its behaviour comes along.
Template LookAlike(const Template& source) {
    const std::string name = source.Name() + " Preview";
    // The name is the key: items that share a source share one preview, and it is defined only
    // once. Two different sources must therefore not have the same name, or the second would be
    // shown as the first.
    if (const Template known = Template::Find(name)) return known;
    // The callback holds its own copy of `source`, so it does not depend on the caller's
    // reference.
    return Template::Define(name, [source](Object& root) {
        const Object& original = source.Prototype();
        // Starts at the children with an identity matrix, so the prototype's own position and
        // rotation are left out. Its own renderers go straight onto the new root in the loop
        // below.
        for (int i = 0; i < original.ChildCount(); ++i) CopyMeshes(original.Child(i), Mat4(1), root);
        for (const Ref<MeshRenderer>& renderer : original.GetAll<MeshRenderer>()) {
            MeshRenderer& copy = root.Add<MeshRenderer>();
            copy.Shape = renderer->Shape;
            copy.Materials = renderer->Materials;
        }
    });
}

Template AmmoBox() {
    // Stands on height 0: the body is 0.22 high with its centre at 0.11, and the lid, 0.05 thick
    // with its centre at 0.245, begins at 0.22, just where the body ends.
    static const Template box = Template::Define("AmmoBox Preview", [](Object& root) {
        static const MeshPtr body = ToMesh(BevelledBox({0.42f, 0.22f, 0.26f}, 0.02f, Palette::Pine));
        static const MeshPtr lid = ToMesh(BevelledBox({0.44f, 0.05f, 0.28f}, 0.015f, Palette::Gunmetal));
        // A little larger than the body in height and depth, 0.225 to 0.22 and 0.265 to 0.26, so
        // that the band stands out from its faces instead of flickering in the same plane.
        static const MeshPtr band = ToMesh(BevelledBox({0.06f, 0.225f, 0.265f}, 0.01f, Palette::Amber));
        AddModel(root.AddChild("Body", {0, 0.11f, 0}), body);
        AddModel(root.AddChild("Lid", {0, 0.245f, 0}), lid);
        AddModel(root.AddChild("Band", {0.12f, 0.11f, 0}), band);
    });
    return box;
}

// Looks at the single weapon first and at its type only if that gives no answer. A Minigun is thus
// settled before the second switch, where the type Heavy would give the RPG pose.
Pose WeaponPose(const Weapon& weapon) {
    switch (weapon.WeaponNameInList) {
        case WeaponNameList::Knife:
        case WeaponNameList::SmallKnife: return Pose::Knife;
        case WeaponNameList::Bat:
        case WeaponNameList::GolfClub: return Pose::BaseBoll;
        case WeaponNameList::Axe: return Pose::AXE;
        case WeaponNameList::Minigun: return Pose::Minigun;
        default: break;
    }
    switch (weapon.Type) {
        case WeaponTypes::Melee: return Pose::Melee;
        case WeaponTypes::Pistol: return Pose::Pistol;
        case WeaponTypes::Shotgun: return Pose::Shotgun;
        case WeaponTypes::Heavy: return Pose::RPG;
        // Any type not listed above is held like a rifle.
        default: return Pose::Rifle;
    }
}

// The first class that matches wins, so a class derived from one tested here must be tested before
// it. An ability of no listed class gets the flexing pose.
Pose AbilityPose(const GameItemAbility& ability) {
    if (dynamic_cast<const GameItemFly*>(&ability)) return Pose::IronFly;
    if (dynamic_cast<const GameItemRope*>(&ability)) return Pose::ShootRope;
    if (dynamic_cast<const GameItemSuperKick*>(&ability)) return Pose::SuperKick;
    if (dynamic_cast<const GameItemSuperLanding*>(&ability)) return Pose::SuperLanding;
    if (dynamic_cast<const GameItemWallClimb*>(&ability)) return Pose::ClimbWalls;
    return Pose::ShowMeThatShit;
}

// Begins with settings that suit any clothing and narrows them by the slot. Items for the head
// change only the camera, those for the legs change both camera and pose, and those for hands and
// wrists change only the pose. A skin without a primary slot, or with one not listed, keeps the
// Wardrobe camera and the Body pose.
void PrepareSkin(const GameItemSkin& skin, PreviewVariables& preview) {
    preview.DummyPosition = PreviewDummyPositions::Wardrobe;
    preview.CameraPosition = Cam::Wardrobe;
    preview.PreviewAnimation = Pose::Body;
    const std::optional<SkinSlot> slot = skin.PrimarySlot();
    if (!slot) return;
    switch (*slot) {
        case SkinSlot::Head:
        case SkinSlot::Face:
        case SkinSlot::Hat:
        case SkinSlot::Glass:
        case SkinSlot::Mask: preview.CameraPosition = Cam::WardrobeHead; break;
        case SkinSlot::Thighs:
        case SkinSlot::Shins:
        case SkinSlot::Foots:
        case SkinSlot::ExternalFoots:
        case SkinSlot::LeftToe:
        case SkinSlot::RightToe:
            preview.CameraPosition = Cam::WardrobeLegs;
            preview.PreviewAnimation = Pose::Legs;
            break;
        case SkinSlot::Hands:
        case SkinSlot::LeftPalm:
        case SkinSlot::RightPalm: preview.PreviewAnimation = Pose::Hands; break;
        case SkinSlot::LeftBracelet:
        case SkinSlot::RightBracelet:
        case SkinSlot::LeftHuckle:
        case SkinSlot::RightHuckle: preview.PreviewAnimation = Pose::Braslet; break;
        default: break;
    }
}

void Prepare(GameItem& item) {
    PreviewVariables& preview = item.PreviewVariables;
    // No model, the Weaponry camera and the Idle pose together count as untouched. Each branch
    // below changes at least one of the three, so a second pass over the same catalogue alters
    // nothing.
    if (preview.PreviewModel || preview.CameraPosition != Cam::Weaponry || preview.PreviewAnimation != Pose::Idle)
        return;
    // Sets no camera, since the check above lets through only items that still have Weaponry. A
    // weapon item without a prefab goes on to the later tests.
    if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item); weapon && weapon->Weapon) {
        preview.PreviewModel = LookAlike(weapon->Weapon);
        // The prefab must carry a Weapon component, as the result of Get is dereferenced.
        preview.PreviewAnimation = WeaponPose(*weapon->Weapon.Get<Weapon>());
    } else if (dynamic_cast<const GameItemAmmo*>(&item)) {
        preview.PreviewModel = AmmoBox();
        // The first letter of Сounter is a Cyrillic one, here and in PreviewItemPositions; typed
        // with a Latin C, the name is not found.
        preview.CameraPosition = Cam::Сounter;
        preview.ItemPosition = PreviewItemPositions::Сounter;
    } else if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item); vehicle && vehicle->VehiclePrefab) {
        preview.PreviewModel = LookAlike(vehicle->VehiclePrefab);
        preview.CameraPosition = Cam::Garage;
        // A vehicle is shown without the dummy.
        preview.DummyPosition = PreviewDummyPositions::None;
        preview.ItemPosition = PreviewItemPositions::Garage;
    } else if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item)) {
        // An ability gets no model: the dummy shows it by its pose alone.
        preview.DummyPosition = PreviewDummyPositions::Wardrobe;
        preview.CameraPosition = Cam::Wardrobe;
        preview.PreviewAnimation = AbilityPose(*ability);
    } else if (const auto* skin = dynamic_cast<const GameItemSkin*>(&item)) {
        PrepareSkin(*skin, preview);
    }
}

}  // namespace

// Call it once the items have their weapon and vehicle prefabs, because the models are taken from
// those.
void PrepareItemPreviews(Object& catalogue) {
    // Inactive items are included, so that those switched off at this moment are prepared as well.
    // The list holds items at every depth, so skipping a division does not skip the items below
    // it.
    for (const Ref<GameItem>& item : catalogue.GetAllInChildren<GameItem>(Inactive::Include)) {
        if (!item->ShopVariables.isDivision) Prepare(*item);
    }
}

}  // namespace Content
