/*
 * Defines the pickups for money, energy, health, ammunition and guns, gives them all to
 * PickUpManager and sets respawners about the city. BuildPickup makes the parts that they have in
 * common, and Once keeps a single template for each name, so the manager and the respawners share
 * them. The guns' pickups borrow the mesh of the gun's own template; ask for them, and so call
 * AddPickUpManager and AddPickupSpawnPoints, only after the guns are defined.
 */
#include "content/templates/pickups/pickups.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/art/pickups/pickup_models.h"
#include "content/art/sound/sounds.h"
#include "content/city/layout/places.h"
#include "engine/physics/collider.h"
#include "engine/serial/enum_names.h"
#include "game/camera/collision/camera_collision.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/pickups/pick_up_manager.h"

namespace Content {
namespace {

constexpr float kTouchRadius = 0.8f;  ///< Metres: the hero need not stand on it.
constexpr float kFloatHeight = 0.3f;  ///< Metres from the ground to the turning model.
constexpr float kRespawnTime = 90;    ///< Seconds from the taking.
/// A handful of coins, about as wide across as the other pickups.
constexpr float kCoinsScale = 1.2f;

struct AmmoLook {
    Game::AmmoTypes Type;
    Color Band;
    bool Fat;  ///< Shells, rockets and grenades come in few, thick rounds.
};

// This table decides which ammunition has a pickup: each row is defined by kDefined and listed by
// AddPickUpManager, while LookOf throws for a type without one.
constexpr AmmoLook kAmmoLooks[] = {
    {AmmoTypes::mm9, Palette::Amber, false},          {AmmoTypes::Magnum357, Palette::Orange, false},
    {AmmoTypes::NATO556mm, Palette::Lime, false},     {AmmoTypes::mm762, Palette::Green, false},
    {AmmoTypes::cal12, Palette::Red, true},           {AmmoTypes::Rocket, Palette::Coral, true},
    {AmmoTypes::HomingRocket, Palette::Violet, true}, {AmmoTypes::Grenade, Palette::Olive.Shaded(0.6f), true},
    {AmmoTypes::Battery, Palette::Sky, false},        {AmmoTypes::HVBattery, Palette::Blue, false},
};

/// The guns that lie about, by their items and the templates that draw them.
constexpr std::pair<int, const char*> kWeaponPickups[] = {
    {108, "Dockhand"}, {117, "Sprat"}, {115, "Cockle"}, {111, "Saltmarsh"}};

// Indexed by the number behind HealthPackType, so the order must follow the enum: 1 gives
// "HealthPackMedium" and MedKitShape(1). A fourth size also needs the two loops that count to 3
// changed.
constexpr const char* kHealthNames[] = {"HealthPackSmall", "HealthPackMedium", "HealthPackLarge"};

/// The trigger, the component and the turning model on its glowing ring, which the camera looks through.
template <class T>
T& BuildPickup(Object& root, MeshPtr model, Color halo, float modelScale = 1) {
    root.SetLayer(Layer::IgnoreRaycast);
    root.Add<SphereCollider>(kTouchRadius, Vec3{0, kTouchRadius / 2, 0}).SetTrigger(true);
    root.Add<TransparentCollision>().FadesAlone = true;
    T& pickup = root.Add<T>();
    Object& spin = root.AddChild("Spin", {0, kFloatHeight, 0});
    spin.SetLocalScale(Vec3{modelScale});
    // The model is this call's own copy of the pointer. Moving it leaves the one in the template's
    // builder intact for the next pickup.
    AddModel(spin, std::move(model), GlossyMaterial());
    pickup.RotateCenter = spin;
    AddModel(root.AddChild("Halo"), ToMesh(PickupHaloShape(halo)), LuminousMaterial());
    return pickup;
}

// Each call makes a new mesh; the sharing comes from the builder that captures the result.
MeshPtr Shared(Shape (*make)()) { return ToMesh(make()); }

/// Each is defined once; later asks find it.
Template Once(const std::string& name, const auto& define) {
    // The definition runs only on a miss, and at once. That is why the callers' outer lambdas may
    // capture by reference, while the inner ones, which the template keeps, capture by value.
    if (const Template known = Template::Find(name)) return known;
    return define(name);
}

const AmmoLook& LookOf(Game::AmmoTypes type) {
    for (const AmmoLook& look : kAmmoLooks) {
        if (look.Type == type) return look;
    }
    throw std::invalid_argument("No pickup for that ammunition");
}

const Registration kDefined([] {
    MoneyPickupTemplate();
    EnergyPickupTemplate();
    for (int size = 0; size < 3; ++size) HealthPickupTemplate(static_cast<Game::HealthPackType>(size));
    for (const AmmoLook& look : kAmmoLooks) BulletsPickupTemplate(look.Type);
    // The guns' pickups draw the guns' own models, which may be defined after this: they come with the scene.
});

}  // namespace

Template MoneyPickupTemplate() {
    return Once("MoneyPickup", [](const std::string& name) {
        return Template::Define(name, [mesh = Shared(CoinStackShape)](Object& root) {
            BuildPickup<MoneyPickup>(root, mesh, Palette::Green, kCoinsScale);
        });
    });
}

Template EnergyPickupTemplate() {
    return Once("EnergyPickup", [](const std::string& name) {
        return Template::Define(name, [mesh = Shared(EnergyCanShape)](Object& root) {
            BuildPickup<EnergyPickup>(root, mesh, Palette::Teal, 1.3f);
        });
    });
}

Template HealthPickupTemplate(Game::HealthPackType size) {
    const int index = static_cast<int>(size);
    return Once(kHealthNames[index], [&](const std::string& name) {
        return Template::Define(name, [size, mesh = ToMesh(MedKitShape(index))](Object& root) {
            BuildPickup<HealthPickup>(root, mesh, Palette::Red, 1.3f).HealthPackType = size;
        });
    });
}

Template BulletsPickupTemplate(Game::AmmoTypes type) {
    // Looked up before the name is, so a type without a row throws before any template is sought
    // or defined.
    const AmmoLook& look = LookOf(type);
    return Once("BulletsPickup" + EnumName(type), [&](const std::string& name) {
        return Template::Define(name, [look, mesh = ToMesh(AmmoBoxShape(look.Band, look.Fat))](Object& root) {
            BuildPickup<BulletsPickup>(root, mesh, Palette::Amber, 1.3f).BulletType = look.Type;
        });
    });
}

Template WeaponPickupTemplate(int weaponItemId) {
    for (const auto& [id, gun] : kWeaponPickups) {
        if (id != weaponItemId) continue;
        // The name comes from the gun and not from its item: 108 gives "WeaponPickupDockhand". The
        // mesh is fetched once, at the first request, and then kept by the builder.
        return Once(fmt::format("WeaponPickup{}", gun), [id, gun](const std::string& name) {
            // The gun's own model, larger than in the hand, turning above its ring.
            const MeshPtr model = Template::Find(gun).Get<MeshRenderer>()->Shape;
            return Template::Define(name, [id, model](Object& root) {
                BuildPickup<WeaponPickup>(root, model, Palette::Orange, 1.6f).GameItemWeaponId = id;
                // Lifts the gun from 0.3 m to 0.55 m, since at 1.6 times its size it hangs lower
                // about its origin. The name must match the child that BuildPickup adds.
                root.Find("Spin")->SetLocalPosition({0, kFloatHeight + 0.25f, 0});
            });
        });
    }
    throw std::invalid_argument(fmt::format("No pickup for the weapon item {}", weaponItemId));
}

void AddPickUpManager(Scene& scene) {
    PickUpManager& manager = scene.Add("PickUpManager").Add<PickUpManager>();
    // The assignment replaces whatever the list held; the loops then append 3 kits, 10 kinds of
    // ammunition and 4 guns, 19 templates in all. No quest item is among them, though the manager
    // gets the sound for one.
    manager.Pickups = {MoneyPickupTemplate(), EnergyPickupTemplate()};
    for (int size = 0; size < 3; ++size)
        manager.Pickups.push_back(HealthPickupTemplate(static_cast<Game::HealthPackType>(size)));
    for (const AmmoLook& look : kAmmoLooks) manager.Pickups.push_back(BulletsPickupTemplate(look.Type));
    for (const auto& [id, gun] : kWeaponPickups) manager.Pickups.push_back(WeaponPickupTemplate(id));
    manager.MoneyPickupSound = SoundNamed("MoneyPickup");
    manager.BulletsPickupSound = SoundNamed("BulletsPickup");
    manager.HealthPackPickupSound = SoundNamed("HealthPackPickup");
    manager.QuestItemPickupSound = SoundNamed("QuestItemPickup");
    manager.WeaponItemPickupSound = SoundNamed("WeaponItemPickup");
}

namespace {

// Holds a function instead of a template, so the table can be a compile-time constant and no
// template is requested before AddPickupSpawnPoints runs.
struct PickupSpot {
    Template (*Prefab)();
    const char* Place;
    Vec3 Offset;  ///< In the place's own axes.
};

// PickupSpot takes functions without arguments, so these bind the item, type or size. An item
// number used here must have a row in kWeaponPickups, or placing the spots throws.
Template Pistol() { return WeaponPickupTemplate(108); }
Template PistolRounds() { return BulletsPickupTemplate(AmmoTypes::mm9); }
Template Shotgun() { return WeaponPickupTemplate(115); }
Template Shells() { return BulletsPickupTemplate(AmmoTypes::cal12); }
Template MachinePistol() { return WeaponPickupTemplate(117); }
Template Rifle() { return WeaponPickupTemplate(111); }
Template RifleRounds() { return BulletsPickupTemplate(AmmoTypes::mm762); }
Template SmallKit() { return HealthPickupTemplate(HealthPackType::Small); }
Template MediumKit() { return HealthPickupTemplate(HealthPackType::Medium); }
Template LargeKit() { return HealthPickupTemplate(HealthPackType::Large); }

// Neighbours in a row lie 1.5 m apart, as at "Start" with x at -3, -4.5, -6 and -7.5. Two touch
// radii make 1.6 m, so their triggers just meet and one walk along the row takes them all.
constexpr PickupSpot kSpots[] = {
    // A pistol, its rounds and a first-aid kit are a few steps from where a new game begins.
    {Pistol, "Start", {-3, 0, 5}},
    {PistolRounds, "Start", {-4.5f, 0, 5}},
    {MediumKit, "Start", {-6, 0, 5}},
    {Shotgun, "Plaza", {6, 0, 4}},
    {Shells, "Plaza", {7.5f, 0, 4}},
    {MachinePistol, "Park", {3, 0, 3}},
    {PistolRounds, "Park", {4.5f, 0, 3}},
    {SmallKit, "Park", {-3, 0, 2}},
    {Rifle, "Military Gate", {-4, 0, 6}},
    {RifleRounds, "Military Gate", {-5.5f, 0, 6}},
    {LargeKit, "Hospital", {4, 0, 4}},
    {MediumKit, "Police Station", {-4, 0, 4}},
    {SmallKit, "Beach", {2, 0, 2}},
    // Stamina for the long climbs downtown and the swim off the beach.
    {EnergyPickupTemplate, "Start", {-7.5f, 0, 5}},
    {EnergyPickupTemplate, "Town Hall", {4, 0, 5}},
    {EnergyPickupTemplate, "Beach", {-3, 0, 2}},
};

}  // namespace

void AddPickupSpawnPoints(Object& root) {
    for (const PickupSpot& spot : kSpots) {
        const Place& place = PlaceNamed(spot.Place);
        ObjectRespawner& respawner =
            root.AddChild("Pickup", place.Offset(spot.Offset), place.Rotation()).Add<ObjectRespawner>();
        // Spots that name the same pickup, such as the three energy cans, get one shared template.
        // Their objects are all called "Pickup", so they can't be told apart by name.
        respawner.ObjectPrefab = spot.Prefab();
        respawner.ObjectType = RespawnedObjectType::Pickup;
        respawner.RespawnTime = kRespawnTime;
    }
}

}  // namespace Content
