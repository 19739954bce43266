/*
 * Adds what the hero's progress runs on, such as factions, items, the shop, levels and death, and
 * then ties the hero to the screen. The catalogue object is the hub of the economy: the item
 * helpers work on it, and the shop takes its starting abilities and skins from what they return.
 * AddProgress looks up the player, his weapons, kick and aim, and the game screen, so it must run
 * after the hero, the interface and the controls are in the scene.
 */
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/hud/hero_status.h"
#include "content/screens/hud/mount_controls.h"
#include "content/screens/hud/weapon_status.h"
#include "content/screens/rewards/daily_bonus_panel.h"
#include "content/screens/rewards/drop_reward_panel.h"
#include "content/tables/characters/characters.h"
#include "content/tables/characters/factions.h"
#include "content/tables/characters/hero_suit.h"
#include "content/tables/characters/outfits.h"
#include "content/tables/characters/wardrobe.h"
#include "content/tables/quests/quest_items.h"
#include "content/tables/shop/abilities.h"
#include "content/tables/shop/bonuses.h"
#include "content/templates/people/ragdolls.h"
#include "content/templates/pickups/pickups.h"
#include "content/templates/weapons/guns.h"
#include "content/templates/weapons/launchers.h"
#include "content/templates/weapons/melee.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/target_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

/// The shop switches on the powers of a hero who is set up by then.
constexpr int kAfterTheHero = 100;

void AddFactions(Scene& scene) {
    FactionsManager& factions = scene.Add("FactionsManager").Add<FactionsManager>();
    factions.m_RelationManager = RelationTables();
    factions.m_RelationChangeEvent = RelationChangeEvent();
}

void AddEconomy(Scene& scene, Widget game) {
    scene.Add("LevelManager").Add<LevelManager>();
    // Comes before the items, because the object that holds this manager is what the item helpers
    // below are given to fill.
    ItemsManager& catalogue = scene.Add("ItemsManager").Add<ItemsManager>();
    Object& shopObject = scene.Add("ShopManager");
    ShopManager& shop = shopObject.Add<ShopManager>();
    shopObject.Add<StuffManager>();
    shopObject.Add<SalesManager>();
    shop.StartingAbilities = AddAbilityItems(catalogue.Host(), game.Host());
    scene.Add("AmmoManager").Add<AmmoManager>();
    AddMeleeItems(catalogue.Host());
    AddGunItems(catalogue.Host());
    AddQuestItems(catalogue.Host());
    AddLauncherItems(catalogue.Host());
    AddBonusItems(catalogue.Host());
    AddCharacterItems(catalogue.Host());
    // Kept for AddOutfitItems below, which is given this wardrobe object and not the catalogue's
    // own.
    Object& clothes = AddWardrobeItems(catalogue.Host());
    AddPickUpManager(scene);
    AddDailyBonusPanel(game.Parent(), catalogue.Host());
    AddDropRewardPanel(game.Parent());
    AddCashMachines(scene);
    // The suit does two jobs: it is what the hero wears by default, and its body piece goes into
    // the outfits.
    const std::vector<Ref<GameItemClothes>> suit = AddHeroSuit(catalogue.Host());
    // Inactive children are searched as well, so the helper is found even if its part of the hero
    // is switched off at this point.
    scene.Get<Player>()->GetInChildren<StuffHelper>(Inactive::Include)->DefaultClotheses = suit;
    // The suit has to hold a piece whose primary slot is Body, since the outfits are made with the
    // first such piece.
    const auto body = std::ranges::find_if(
        suit, [](const Ref<GameItemClothes>& piece) { return piece->PrimarySlot() == SkinSlot::Body; });
    shop.Skins = AddOutfitItems(clothes, *body);
    shop.SetCreationOrder(kAfterTheHero);
}

void AddDeath(Scene& scene, Widget game) {
    Object& root = scene.Add("PlayerDieManager");
    // Turns a place into a child object with the same name, position and facing, so that the
    // manager holds objects in the scene and not entries of the layout.
    const auto mark = [&](const Place& place) -> Object& {
        return root.AddChild(std::string(place.Name), place.Position, place.Rotation());
    };
    PlayerDieManager& deaths = root.Add<PlayerDieManager>();
    deaths.HospitalRessurectPoint = mark(PlaceNamed("Hospital"));
    deaths.PoliceRessurectPoint = mark(PlaceNamed("Police Station"));
    // Ports are picked by kind and not by name, so a port added to the layout gets its marker with
    // no change here. They keep the order in which Places lists them.
    for (const Place& place : Places()) {
        if (place.Kind == PlaceKind::Port) deaths.Ports.push_back(mark(place));
    }
    const Template scorched = ScorchedHeroRagdollTemplate();
    // Both kinds of damage share one scorched ragdoll; another kind needs its own entry here to
    // change the body.
    deaths.RagdolChangers = {{DamageType::Energy, scorched}, {DamageType::Explosion, scorched}};
    AddDeathScreens(game, deaths);
}

void LinkKickButtons(SuperKick& kick, const Object& game) {
    // Searches the whole tree under Game by name, so the buttons must be in place already and must
    // bear the names in ControlNames.
    kick.SuperKickButton = game.FindDeep(ControlNames::SuperKickName);
    kick.SuperSlapButton = game.FindDeep(ControlNames::SuperSlapName);
}

/// The mounts take the hero's place and wings, and the dragon takes off through his flight button.
void LinkMounts(UIGame& screen, Player& hero) {
    screen.characterSkin = hero.rootModel;
    // The hero has to come with all three mounts, even while he rides none, because their objects
    // are taken right here.
    screen.dino = hero.dino->Host();
    screen.horse = hero.horse->Host();
    screen.dragon = hero.dragon->Host();
    screen.wingsMachine = hero.Get<AnimationController>()->JetWing;
    screen.flyBtnForDragon = screen.flyBtn;
    // The ground controls are whatever holds the flight button. On a screen without that button,
    // onGroundControls stays as it was.
    if (screen.flyBtn) screen.onGroundControls = screen.flyBtn->Host().Parent();
    // The path starts at the screen's own object, and the Character group must exist by now, as
    // the controls for the mounts go into it.
    AddMountControls(screen, hero.Host(), *screen.Host().Find("Game/Controls/Character"));
}

}  // namespace

void AddProgress(Scene& scene) {
    const Widget game = *scene.Get<UIGame>()->Host().Find("Game");
    AddFactions(scene);
    AddEconomy(scene, game);
    AddDeath(scene, game);
    AddHeroStatus(game, *scene.Get<Player>());
    AddWeaponStatus(game, *scene.Get<WeaponController>());
    LinkKickButtons(*scene.Get<SuperKick>(), game.Host());
    AddCrosshair(game, *scene.Get<TargetManager>());
    LinkMounts(*scene.Get<UIGame>(), *scene.Get<Player>());
}

}  // namespace Content::Environment
