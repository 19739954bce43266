/*
 * Fights with fists and guns in the hero scene, then follows ammunition through the scene's
 * containers, the shop and a restart. Draw puts a real item in the sidearm slot, while Carry
 * builds a bare gun of a given class there for special cases. Dummies report their damage into
 * hits, which tests that fire several rounds empty in between. The ammunition tests start a whole
 * city of their own, because they relaunch the game and compare the reserve before and after.
 */
#include "engine/ui/text.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/special_guns.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "play/economy/open_shop.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kPistol = 108, kRifle = 112;
constexpr int kSidearmSlot = 2;

// Throws if the item is not a weapon, so only weapon IDs may be passed.
const GameItemWeapon& Item(int id) { return dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(id)); }

class Fighting : public HeroScene {
protected:
    HitEntity& AddDummy(float distance, Faction faction = Faction::Gang) {
        HitEntity& dummy = AddBlock({0, 0.9f, distance}, {0.6f, 1.8f, 0.5f}, Layer::Character).Add<HitEntity>();
        dummy.Faction = faction;
        dummy.Health.Setup(10000, 10000);
        dummy.DamageEvent.Add(&dummy, [this](float damage, Ref<HitEntity>) { hits.push_back(damage); });
        return dummy;
    }

    RangedWeapon& Draw(int id, bool temporary = false) {
        weapons.EquipWeapon(Item(id), kSidearmSlot, temporary);
        weapons.ChooseSlot(kSidearmSlot);
        game.Wait(500ms);
        // The result is dereferenced, so the ID must be that of a gun.
        return *weapons.CurrentRangedWeapon();
    }

    void AimAt(const HitEntity& target) {
        game.KeyDown(Key::MouseRight);
        game.Wait(600ms);
        // The look is set only after the aiming view has had time to settle. The right button
        // stays down, so the caller goes on aiming.
        LookAt(target.Position());
    }

    /// A gun of that class without a model, on the plain list.
    template <class Gun>
    Gun& Carry(bool withMuzzle = true) {
        Object& object = weapons.WeaponSet.Slots[kSidearmSlot].Placeholder->AddChild("Gun");
        // Added before the gun component, so that the muzzle is already there when the gun looks
        // for it.
        if (withMuzzle) object.AddChild("Muzzle");
        Gun& gun = object.Add<Gun>();
        gun.AttackDelay = 0.2f;
        weapons.AddWeaponInList(gun);
        weapons.InitWeapon(-1);
        return gun;
    }

    WeaponController& weapons = *hero.Get<WeaponController>();
    std::vector<float> hits;
};

TEST_F(Fighting, EveryPunchAndKickLandsOnceAfterItsWindUp) {
    auto& fists = dynamic_cast<MeleeWeapon&>(*weapons.CurrentWeapon());
    // A copy, because the loop replaces the list it was taken from.
    const auto blows = fists.MeleeAnimations;
    const HitEntity& dummy = AddDummy(1.1f);
    for (const MeleeWeapon::MeleeAnim& blow : blows) {
        const std::string code = std::to_string(static_cast<int>(blow.AnimationState));
        SCOPED_TRACE(code);
        fists.MeleeAnimations = {blow};
        game.PlaceHero(street);
        game.Wait(300ms);
        hits.clear();
        game.Press(Key::MouseLeft);
        // Checked right after the press: damage at this point would mean that the blow has no
        // wind-up.
        EXPECT_TRUE(hits.empty());
        game.Eventually([&] { return !hits.empty(); }, 1s);
        if (&blow == &blows.front() || &blow == &blows.back()) game.Screenshot("blow-" + code);
        // Long enough for a second hit from the same blow to show up in the list.
        game.Wait(1s);
        EXPECT_EQ(hits, std::vector{fists.Damage});
    }
    EXPECT_EQ(dummy.LastHitOwner, &hero);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(Fighting, ABlowCutShortByAFallDoesNotLinger) {
    game.Press(Key::MouseLeft);
    // Stops the blow halfway, so the fall comes before the swing could end by itself.
    game.Wait(150ms);
    hero.ReplaceOnRagdoll(true, false);
    game.WaitUntil([&] { return hero.IsLive(); }, 10s);
    // A trigger left on would go on hurting whatever the hero touched after he got up.
    for (const auto& trigger : hero.Host().GetAllInChildren<MeleeDamageTrigger>())
        EXPECT_FALSE(trigger->Get<Collider>()->IsEnabled());
}

TEST_F(Fighting, FriendsAreNeitherStruckNorShot) {
    const HitEntity& ally = AddDummy(1.1f, Faction::Player);
    game.Hold(Key::MouseLeft, 2s);
    const RangedWeapon& gun = Draw(kPistol);
    // Taken out of reach of the fists and put in the line of fire.
    ally.Host().SetPosition(street + Vec3(0, 0.9f, 8));
    AimAt(ally);
    game.Hold(Key::MouseLeft, 1s);
    EXPECT_TRUE(hits.empty());
    // The cartridge is still full, so the gun held its fire instead of shooting without effect.
    EXPECT_EQ(gun.AmmoInCartridgeCount(), gun.AmmoCartridgeCapacity);
}

TEST_F(Fighting, GunsHitWhatIsUnderTheCrosshairAtTheirRateOfFire) {
    const HitEntity& dummy = AddDummy(8);
    for (const int id : {kPistol, kRifle}) {
        const RangedWeapon& gun = Draw(id);
        SCOPED_TRACE(gun.Name);
        AimAt(dummy);
        hits.clear();
        game.KeyDown(Key::MouseLeft);
        game.Wait(2s);
        // Waits for one more hit, so that the picture catches a shot. The count is captured once,
        // when the lambda is made, and not on each pass.
        game.WaitUntil([&, before = hits.size()] { return hits.size() > before; }, 1s);
        game.Screenshot("firing-" + gun.Name);
        game.KeyUp(Key::MouseLeft);
        game.Wait(200ms);
        // Read from the cartridge, so it holds only as long as the gun has not reloaded during the
        // burst.
        const int fired = gun.AmmoCartridgeCapacity - gun.AmmoInCartridgeCount();
        // The first shot comes at once and the others one delay apart: with a delay of 0.2, 2 s
        // give 11 shots.
        EXPECT_NEAR(fired, 2 / gun.AttackDelay + 1, 0.25f * fired);
        // As many hits as shots, each at full damage, so no bullet missed.
        EXPECT_EQ(hits, std::vector(fired, gun.Damage));
        EXPECT_EQ(weapons.AmmoText->Value, gun.AmmoCountText());
    }
}

TEST_F(Fighting, AnEmptyGunReloadsUntilTheReserveIsGone) {
    // Fourteen rounds fill a cartridge of 12 and leave 2, which makes a single short reload
    // possible.
    AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->SetAmmoCount(14);
    const RangedWeapon& gun = Draw(kPistol);
    EXPECT_EQ(weapons.AmmoText->Value, "12 / 2");
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return gun.IsRecharging; }, 8s);
    game.Wait(900ms);
    // Late in the reload the text has not moved yet, because the rounds change place only when it
    // finishes.
    EXPECT_EQ(weapons.AmmoText->Value, "0 / 2");
    // The button is still down, so the last two rounds are fired as soon as they are loaded.
    game.WaitUntil([&] { return gun.AmmoCount() == 0; }, 2s);
    game.Wait(200ms);
    EXPECT_TRUE(game.Shows("NoBullets"));
}

TEST_F(Fighting, AShotgunSpendsOneShellOnAWholeVolley) {
    HitEntity& dummy = AddDummy(4);
    RangedWeapon& gun = Draw(kPistol);
    gun.RangedWeaponType = RangedWeaponType::Shotgun;
    // Called directly with the victim, so the volley is complete when it returns and needs no
    // waiting.
    gun.Attack(hero, Ref<HitEntity>(dummy));
    // One hit for each pellet, but only one shell gone from the cartridge.
    EXPECT_EQ(std::ssize(hits), gun.ShotgunBulletsCount);
    EXPECT_EQ(gun.AmmoInCartridgeCount(), gun.AmmoCartridgeCapacity - 1);
}

TEST_F(Fighting, AnEnergyGunFiresOnStamina) {
    auto& gun = Carry<EnergyAmmoRangedWeapon>();
    gun.EnergyPerShot = 10;
    hero.stats.stamina.Current = 39;
    // Only whole shots count: 39 stamina at 10 a shot makes 3, and after one shot the remaining 29
    // make 2.
    EXPECT_EQ(gun.AmmoCountText(), "3");
    gun.Attack(hero);
    EXPECT_EQ(hero.stats.stamina.Current, 29);
    EXPECT_EQ(weapons.AmmoText->Value, "2");
}

TEST_F(Fighting, AMinigunSpinsUpBeforeItFiresAndWindsDownAfter) {
    auto& gun = Carry<MinigunRangedWeapon>();
    const Object& barrel = *(gun.RotatedObject = gun.Host().AddChild("Barrel"));
    gun.CrankingCounter = 10;
    gun.IsFiniteAmmo = false;
    gun.RechargeFinish();
    game.KeyDown(Key::MouseLeft);
    // An emptied cartridge is the sign that it fired. It must hold for the first 950 ms of
    // spinning up and give way within the next 500.
    EXPECT_FALSE(game.Eventually([&] { return gun.IsCartridgeEmpty(); }, 950ms));
    EXPECT_TRUE(game.Eventually([&] { return gun.IsCartridgeEmpty(); }, 500ms));
    game.KeyUp(Key::MouseLeft);
    game.Wait(3s);
    const Quat atRest = barrel.LocalRotation();
    game.Wait(100ms);
    // Two readings 100 ms apart agree only if the barrel has really stopped.
    EXPECT_EQ(barrel.LocalRotation(), atRest);
}

TEST_F(Fighting, BadSlotsAreRefusedAndEmptyOnesGiveTheFists) {
    const Ref<Weapon> fists = weapons.CurrentWeapon();
    const RangedWeapon& gun = Draw(kPistol, true);
    // A temporary gun shows its cartridge alone, without a reserve after the slash.
    EXPECT_EQ(weapons.AmmoText->Value, "12");
    // One slot below the range and one above it. None of the three calls may disturb the gun in
    // hand.
    for (const int slot : {-1, 6}) {
        EXPECT_EQ(weapons.EquipWeapon(Item(kRifle), slot, false), -1);
        weapons.UnEquipWeapon(slot);
        weapons.ChooseSlot(slot);
        EXPECT_EQ(weapons.CurrentWeapon(), &gun);
    }
    // A successful swap returns the ID of the weapon it pushed out. That was the one in hand, so
    // the hero is left with his fists.
    EXPECT_EQ(weapons.EquipWeapon(Item(kRifle), kSidearmSlot, false), kPistol);
    EXPECT_EQ(weapons.CurrentWeapon(), fists);
    // Takes the rifle in hand first, so that choosing the empty slot has something to change.
    weapons.ChooseSlot(kSidearmSlot);
    weapons.ChooseSlot(4);
    EXPECT_EQ(weapons.CurrentWeapon(), fists);
}

TEST_F(Fighting, AGunWithoutAMuzzleOrAReserveStillShootsAndReloads) {
    const HitEntity& dummy = AddDummy(6);
    auto& gun = Carry<RangedWeapon>(false);
    gun.Tracer = Template::Find("BulletTracer");
    gun.AmmoCartridgeCapacity = 2;
    gun.AmmoOutOfCartridgeCount = 3;
    game.Wait(100ms);
    EXPECT_EQ(game.Log().TakeErrors("Can't find Muzzle"), 1);
    // Fatal on failure, since the rest of the test is about a gun that keeps its spare rounds
    // itself.
    ASSERT_FALSE(gun.AmmoContainer) << "no reserve of kind None";
    // Loads 2 of the 3 rounds. Putting the gun away must return them, which makes the count 3
    // again.
    gun.RechargeFinish();
    weapons.ActivateFists();
    EXPECT_EQ(gun.AmmoOutOfCartridgeCount, 3) << "the cartridge went back into the reserve";

    weapons.InitWeapon(0);
    AimAt(dummy);
    game.KeyDown(Key::MouseLeft);
    // Three hits from a cartridge of 2 need a reload in between, which then finds a single round.
    game.WaitUntil([&] { return hits.size() == 3; }, 6s);
    game.KeyUp(Key::MouseLeft);
    game.Wait(300ms);
    EXPECT_EQ(hits, std::vector(3, gun.Damage));
    EXPECT_EQ(gun.AmmoCount(), 0);
}

TEST_F(Fighting, AContainerOfTheSceneKeepsWhatWasStoredAndOnlyANewOneGetsTheFirstBullets) {
    auto& stored = dynamic_cast<GameItemAmmo&>(*ItemsManager::Instance()->GetItem(200));
    ShopManager::Instance()->SetBIValue(stored.ID, 77);
    Object& root = Scenes::Current().Add("Placed Ammunition");
    GameItemAmmo& fresh = root.AddChild("Spare batteries").Add<GameItemAmmo>();
    fresh.ID = 9999;
    fresh.AmmoType = AmmoTypes::HVBattery;
    // The ID must have nothing stored under it, or the item would not count as new.
    ASSERT_FALSE(ShopManager::Instance()->HasBIValue(fresh.ID));
    for (GameItemAmmo* item : {&stored, &fresh})
        root.AddChild("Container").Add<JointAmmoContainer>().GameItemAmmo = *item;
    // Added after the containers, so that they are in place when the manager starts up.
    AmmoManager& placed = root.Add<AmmoManager>();
    for (GameItemAmmo* item : {&stored, &fresh}) placed.AddContainer(*item);
    EXPECT_EQ(placed.GetContainer(AmmoTypes::mm9)->AmmoCount(), 77);
    // With nothing stored the container starts with 20 rounds, while the other keeps its 77 and
    // gets no such gift.
    EXPECT_EQ(placed.GetContainer(AmmoTypes::HVBattery)->AmmoCount(), 20);
    EXPECT_EQ(ShopManager::Instance()->GetBIValue(stored.ID, false), 77);
}

TEST(Ammunition, OutlastsTheRunWhetherLoadedOrPickedUp) {
    GameDriver game = GameDriver::InCity();
    WeaponController& weapons = *game.Hero().Get<WeaponController>();
    weapons.EquipWeapon(Item(kPistol), kSidearmSlot, false);
    weapons.ChooseSlot(kSidearmSlot);
    game.Wait(1s);
    game.Press(Key::MouseLeft);
    AmmoManager::Instance()->AddAmmo(AmmoTypes::cal12);
    // A stack that is given reaches the reserve in hand at once, so the gun's own saves keep it.
    for (const int rounds : {200, 201})
        ShopManager::Instance()->Give(*ItemsManager::Instance()->GetItem(rounds), false);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::Magnum357)->AmmoCount(), 60);

    game.Relaunch();
    // The manager does not exist until the new run has loaded, so it is waited for before it is
    // used.
    game.WaitUntil([] { return bool(AmmoManager::Instance()); }, 5s);
    game.RunFrames(2);
    // One of the first 60 rounds was fired, and the stack that was given adds 60. What was in the
    // cartridge counts as well, since the restart returns it to the reserve.
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), 59 + 60);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::cal12)->AmmoCount(), 48);
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::Magnum357)->AmmoCount(), 60);
}

TEST(Ammunition, BoughtInTheShopIsStillThereAfterARestart) {
    constexpr int kPistolRounds = 200;
    GameDriver game = GameDriver::InCity();
    // Set before the shop opens, so that the purchase cannot fail for lack of money.
    PlayerInfoManager::SetMoney(5000);
    const int reserve = AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount();
    OpenShopByKey(game);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    // Fills in both references, which the clicks below need for the names of the tab and the
    // entry.
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(kPistolRounds, entry, category));
    game.Click("Categories/" + category->Host().Name());
    // Gives the chosen category a frame to show its list before the entry in it is clicked.
    game.RunFrames();
    game.Click(fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name()));
    game.Wait(3s);
    game.Screenshot("ammunition-in-the-shop");
    game.Click("BuyPanel/Buy");
    game.RunFrames(3);
    const int bought = AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount();
    EXPECT_EQ(bought, reserve + 60);

    // Straight out, with no gun drawn and no save of the player's own in between.
    game.Relaunch();
    game.WaitUntil([] { return bool(AmmoManager::Instance()); }, 5s);
    game.RunFrames(2);
    // Compared with the count after the purchase, so the check does not depend on how many rounds
    // a new game starts with.
    EXPECT_EQ(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), bought);
}

}  // namespace
}  // namespace Testing
