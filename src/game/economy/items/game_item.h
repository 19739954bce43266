#pragma once

#include <span>
#include <variant>

#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"
#include "game/combat/weapons/weapon_types.h"
#include "game/economy/stats_list.h"
#include "game/game.h"

namespace Game {

class GameItem;
class GameItemAbility;
class GameItemAccessory;
class Weapon;

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money
};

// clang-format off
/// Parts of the body's mesh and, from `Hat` on, the points that accessories hang from.
enum class SkinSlot {
    Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots, ExternalForearms,
    Hat = 100, Glass, Mask, LeftBracelet, RightBracelet, LeftHuckle, RightHuckle, LeftPalm, RightPalm, LeftToe, RightToe,
};
// clang-format on

enum class BonusTypes { VIP, Money, WeaponSlot, EXP };

// The preview room's places and the dummy's poses. Two names begin with a Cyrillic capital Es.
enum class PreviewCameraPositions {
    Сounter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Сounter, Garage };
// clang-format off
enum class PreviewAnimType {
    None = -1, Idle, Rifle, Pistol, Melee, Shotgun, Minigun, RPG, Braslet, Body, Hands, Legs, Knife, BaseBoll,
    ShowMeThatShit, AXE, IronFly, ShootRope, SuperLanding, ClimbWalls, SuperKick,
};
// clang-format on

/// What `SameParametrWithOther` is asked about: a weapon, a template (of a vehicle, an accessory's model or a
/// character), a kind of ammunition or bonus, a bonus's value, or a pack's very list.
using ItemParameter =
    std::variant<Ref<Weapon>, Template, AmmoTypes, BonusTypes, int, const std::vector<Ref<GameItem>>*>;

struct ShopVariables {
    std::string Name;
    std::string Description;
    Ui::Sprite ItemIcon;
    int price = 0;  ///< 0 is not for sale.
    bool gemPrice = false;
    int MaxAmount = 1;       ///< The cap on what can be owned; 0 is none.
    int PerStackAmount = 1;  ///< What one purchase adds.
    int playerLvl = 1;       ///< Needed to buy it.
    int VipLvl = 0;          ///< Needed to buy it.
    bool InstantEquip = false;
    bool HideInShop = false;
    bool isDivision = false;  ///< A heading of the shop's list, not a real item.
};

/// How the preview room shows an item.
struct PreviewVariables {
    Template PreviewModel;
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;  ///< Metres, further back than the camera's place.
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vec3 PositionOffset;
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

/// Something that the shop sells or the game hands out. All lie below the `ItemsManager`.
class GameItem : public Component {
public:
    static constexpr int kNoItem = 0;

    int ID = kNoItem;  ///< Saved games refer to it, so it never changes.
    ItemsTypes Type = ItemsTypes::None;
    Game::ShopVariables ShopVariables;
    Game::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once, when the registry is built.
    virtual void Init() {}
    /// When the shop shows it.
    virtual void UpdateItem() {}
    /// Whenever it is given.
    virtual void OnBuy() {}
    /// Whether the item stands for what the parameters describe. Each kind throws for parameters of the wrong type.
    virtual bool SameParametrWithOther(std::span<const ItemParameter> parameters) const { return false; }

protected:
    /// The parameter at `index`, which must be a `T`.
    template <class T>
    static const T& Parameter(std::span<const ItemParameter> parameters, std::size_t index = 0) {
        if (index >= parameters.size()) throw std::invalid_argument("An item was compared with too few parameters");
        if (const T* value = std::get_if<T>(&parameters[index])) return *value;
        throw std::invalid_argument("An item was compared with a parameter of the wrong type");
    }
};

/// What a piece of clothing adds to a stat.
struct StatAttribute {
    StatsList StatType = StatsList::none;
    float GetStatValue = 0;
};

/// Clothes or an accessory.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;  ///< It shows in the first.
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;
    std::vector<StatAttribute> StatAttributes;

    /// None for a skin that occupies nothing.
    std::optional<SkinSlot> PrimarySlot() const {
        return OccupiedSlots.empty() ? std::nullopt : std::optional(OccupiedSlots.front());
    }
};

/// A part of the body's mesh: it takes the renderer of its first slot and hides those of the others.
class GameItemClothes : public GameItemSkin {
public:
    MeshPtr SkinMesh;
    std::vector<MaterialPtr> SkinMaterials;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories;  ///< Put on and taken off with it.
    bool HideByDefault = false;                             ///< As a model's default, it leaves its slot bare.
    int index = 0;
};

/// A model that hangs from a point of the body.
class GameItemAccessory : public GameItemSkin {
public:
    Template ModelPrefab;

    bool SameParametrWithOther(std::span<const ItemParameter> parameters) const override {
        return Parameter<Template>(parameters) == ModelPrefab;
    }
};

}  // namespace Game
