/*
 * Defines one template for each set of collectibles and spreads their respawners over the city.
 * Two tables drive it: kSets says how a set looks and is called, kHidingPlaces where its pieces
 * lie. AddCollections places no piece itself; it hands each respawner the template of its set,
 * which CollectibleTemplate builds on the first request and finds by name afterwards.
 */
#include "content/templates/pickups/collectibles.h"

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/pickups/collectible_models.h"
#include "content/art/pickups/pickup_models.h"
#include "content/art/sound/sounds.h"
#include "content/city/layout/places.h"
#include "engine/physics/collider.h"
#include "engine/serial/enum_names.h"
#include "game/camera/collision/camera_collision.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/collections/collection_pick_ups_manager.h"

namespace Content {
namespace {

constexpr float kTouchRadius = 0.8f;  ///< Metres.
constexpr float kFloatHeight = 0.35f;

struct SetStyle {
    CollectionTypes Set;
    const char* ShownName;  ///< In the line that counts the pieces.
    Shape (*Model)();
    Color Halo;
};

// Rows are found by their Set, so their order is free. A new row is enough to get its template
// defined through kDefined, but a hiding place whose set has no row here makes AddCollections
// throw.
constexpr SetStyle kSets[] = {
    {CollectionTypes::Quorab, "Quorab idols", QuorabIdolShape, Palette::Amber},
    {CollectionTypes::Zantavio, "Zantavio crystals", ZantavioCrystalShape, Palette::Teal},
    {CollectionTypes::Ovalith, "Ovalith eggs", OvalithEggShape, Palette::Violet},
};

struct HidingPlace {
    CollectionTypes Set;
    const char* Place;
    Vec3 Offset;  ///< In the place's own axes.
};

// Off the beaten track, but where a curious walker or climber looks: behind a corner, at the end of a pier.
constexpr HidingPlace kHidingPlaces[] = {
    {CollectionTypes::Quorab, "Lighthouse", {3, 0, -3}},     {CollectionTypes::Quorab, "Kiln", {-6, 0, -4}},
    {CollectionTypes::Quorab, "Town Hall", {-8, 0, -2}},     {CollectionTypes::Quorab, "Scrapyard", {-8, 0, 10}},
    {CollectionTypes::Zantavio, "Pleasure Pier", {0, 0, 6}}, {CollectionTypes::Zantavio, "Cargo Port", {5, 0, -6}},
    {CollectionTypes::Zantavio, "Park", {-9, 0, -6}},        {CollectionTypes::Zantavio, "School", {6, 0, -3}},
    {CollectionTypes::Ovalith, "Beach", {8, 0, 6}},          {CollectionTypes::Ovalith, "Marina", {-4, 0, 4}},
    {CollectionTypes::Ovalith, "Suburb", {5, 0, 7}},         {CollectionTypes::Ovalith, "Cinema", {-5, 0, -3}},
};

const SetStyle& StyleOf(CollectionTypes set) {
    for (const SetStyle& style : kSets) {
        if (style.Set == set) return style;
    }
    throw std::invalid_argument("No such collection");
}

const Registration kDefined([] {
    for (const SetStyle& style : kSets) CollectibleTemplate(style.Set);
});

}  // namespace

Template CollectibleTemplate(CollectionTypes set) {
    const std::string name = "Collectible" + EnumName(set);
    // Returning here also saves the meshes, which are built in the capture list below. The builder
    // copies the style and holds both meshes, so all pieces of a set draw the same ones.
    if (const Template known = Template::Find(name)) return known;
    const SetStyle& style = StyleOf(set);
    return Template::Define(
        name, [style, model = ToMesh(style.Model()), halo = ToMesh(PickupHaloShape(style.Halo))](Object& root) {
            root.SetLayer(Layer::IgnoreRaycast);
            // The centre is raised by half the radius, so the sphere spans from 0.4 m below the
            // root to 1.2 m above it and still reaches about 0.69 m to each side at ground level.
            root.Add<SphereCollider>(kTouchRadius, Vec3{0, kTouchRadius / 2, 0}).SetTrigger(true);
            root.Add<TransparentCollision>().FadesAlone = true;
            CollectionPickup& piece = root.Add<CollectionPickup>();
            piece.CollectionType = style.Set;
            piece.m_ShowedName = style.ShownName;
            piece.collectionPickupSound = SoundNamed("GetCollectionItem");
            Object& spin = root.AddChild("Spin", {0, kFloatHeight, 0});
            // Only the model is doubled. The trigger and the halo belong to the root and keep
            // their size, and the halo stays out of the turning because RotateCenter gets this
            // child.
            spin.SetLocalScale(Vec3{2.0f});
            AddModel(spin, model, GlossyMaterial());
            piece.RotateCenter = spin;
            AddModel(root.AddChild("Halo"), halo, LuminousMaterial());
        });
}

void AddCollections(Scene& scene) {
    Object& root = scene.Add("Collections");
    CollectionPickUpsManager& manager = root.Add<CollectionPickUpsManager>();
    Object& container = root.AddChild("Hiding Places");
    manager.collectionsContainer = container;
    for (const HidingPlace& spot : kHidingPlaces) {
        const Place& place = PlaceNamed(spot.Place);
        ObjectRespawner& respawner =
            container.AddChild(EnumName(spot.Set), place.Offset(spot.Offset), place.Rotation()).Add<ObjectRespawner>();
        // The four places of a set share one template. RespawnTime keeps its default here, unlike
        // at the spots of the ordinary pickups.
        respawner.ObjectPrefab = CollectibleTemplate(spot.Set);
        respawner.ObjectType = RespawnedObjectType::CollectionItem;
    }
}

}  // namespace Content
