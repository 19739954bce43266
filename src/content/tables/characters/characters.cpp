/*
 * Adds the playable characters to the shop as timed items, each with an icon and a preview model.
 * One table row supplies everything: AddCharacterItems calls the row's functions for the hero
 * template and the picture, and Showing wraps its model function in a template for the garage bay.
 * The hero that is played and the figure on show are therefore separate templates.
 */
#include "content/tables/characters/characters.h"

#include "content/art/people/motion/people_graphs.h"
#include "content/art/people/outfit.h"
#include "content/art/people/warden_model.h"
#include "content/art/people/wardrobe.h"
#include "content/art/vehicles/mechs/robot_model.h"
#include "content/screens/controls/control_icons.h"
#include "content/tables/shop/shop_category.h"
#include "content/templates/hero/warden_template.h"
#include "content/templates/vehicles/robot.h"
#include "engine/animation/animator.h"
#include "game/economy/items/power_up_items.h"

namespace Content {
namespace {

// Directly before kWardenItem, 951, and kRobotItem, 952; a further character needs an ID that none
// of these use.
constexpr int kHeadingId = 950;

/// Drawn from his whole body, head to boots.
Ui::Sprite WardenPicture() {
    using enum SkinSlot;
    // Starts empty and gathers the cloth, armour and lamps of the nine slots into one shape, so
    // the icon is drawn from a single piece.
    Shape whole;
    for (const SkinSlot slot : {Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots}) {
        // Every slot in the list has to have a part in the outfit, as the result is dereferenced
        // at once.
        const Layers& part = *WardenOutfit().PartOf(slot);
        whole.Add(part.Cloth).Add(part.Armour).Add(part.Lamps);
    }
    return WardrobeIcon("Icon Warden", std::move(whole));
}

Ui::Sprite RobotPicture() { return ControlIcons::Mech; }

// The template, model and picture are kept as functions, so the table stays constant and nothing
// is built until the items are added.
constexpr struct {
    int id;
    const char* name;
    Template (*hero)();
    Skeleton (*model)(Object&);  ///< What the shop's garage bay shows of him.
    float closer;                ///< Metres that the shop's camera comes in from its place for him.
    Ui::Sprite (*picture)();
    int level, price, seconds, cooldown;
    const char* description;
} kCharacters[] = {
    {kWardenItem, "Warden", WardenTemplate, AddWardenModel, 2.6f, WardenPicture, 3, 3000, 300, 600,
     "Play the Warden for five minutes: no rope or wings, but his kick floors anybody."},
    {kRobotItem, "Robot", RobotHeroTemplate, AddRobotModel, 1.8f, RobotPicture, 5, 8000, 300, 600,
     "Be the robot for five minutes: fold into a car and back whenever you like."},
};

/// The character standing at ease, and nothing else of him.
Template Showing(const char* name, Skeleton (*model)(Object&)) {
    // The lambda copies the function pointer, so it does not depend on this call's arguments when
    // it runs. The name is made from the row's, as in "Warden Preview", and so differs for each
    // character.
    return Template::Define(fmt::format("{} Preview", name), [model](Object& root) {
        model(root);
        Animator& animator = root.Add<Animator>(QuietGraph());
        // Movement in the animation must not carry the figure off its place in the bay.
        animator.ApplyRootMotion = false;
        // The game stands still while the shop is open.
        animator.UsesUnscaledTime = true;
    });
}

}  // namespace

void AddCharacterItems(Object& catalogue) {
    // Apart from the menu's characters, who are outfits.
    Object& category = AddShopCategory(catalogue, "Characters", kHeadingId, ItemsTypes::PowerUp, {.Name = "Heroes"});

    for (const auto& row : kCharacters) {
        GameItemPlayerChanger& item = category.AddChild(row.name).Add<GameItemPlayerChanger>();
        item.ID = row.id;
        item.Type = ItemsTypes::PowerUp;
        item.NewPlayerPrefab = row.hero();
        item.Duration = row.seconds;
        item.Cooldawn = row.cooldown;
        item.ShopVariables = {
            .Name = row.name, .Description = row.description, .price = row.price, .playerLvl = row.level};
        // Set after the assignment above, which replaces ShopVariables as a whole and would wipe
        // an icon set earlier.
        item.ShopVariables.ItemIcon = row.picture();
        // `closer` is a positive distance towards the figure, so it is negated to become an
        // additional distance: 2.6 for the Warden gives -2.6.
        item.PreviewVariables = {.PreviewModel = Showing(row.name, row.model),
                                 .CameraPosition = PreviewCameraPositions::GarageRobot,
                                 .AdditionalCameraDistance = -row.closer,
                                 .DummyPosition = PreviewDummyPositions::None,
                                 .ItemPosition = PreviewItemPositions::Garage};
    }
}

}  // namespace Content
