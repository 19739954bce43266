/*
 * Plays runs of kills and checks what they earn: the meter's text and slider, buffs on speed and
 * defence, experience, and a charge on a special gun. KnockOut makes one complete bare-handed
 * kill, and the tests chain it with waits, since the time between kills decides whether a run goes
 * on. Results are read back from the shared ComboManager, the effects below the hero, and his own
 * stats. Speed and gun damage are noted before the first kill and must return to exactly that once
 * the buff ends.
 */
#include "content/templates/vehicles/cars.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/combos/special_weapon_combo_controller.h"
#include "game/combat/effects/base_fx.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class KillCombos : public HeroScene {
protected:
    /// A thug who falls to one punch, right in front of him.
    void KnockOut() {
        HitEntity& thug = AddBlock({0, 0.9f, 1.1f}, {0.6f, 1.8f, 0.5f}, Layer::Character).Add<HitEntity>();
        thug.Faction = Faction::Gang;
        thug.Health.Setup(1, 1);
        // Back to the same mark before each punch: the thug is placed by the street, not by where
        // the last punch left the hero.
        game.PlaceHero(street);
        game.Wait(300ms);
        game.Press(Key::MouseLeft);
        game.WaitUntil([&] { return thug.IsDead(); }, 2s);
        // Cleared away because the next thug appears on this very spot; it comes after the wait,
        // whose check still reads him.
        thug.Host().Destroy();
        game.Wait(200ms);
    }

    std::string Meter() const { return combos.ComboMeterText->Value; }
    bool Shows(const char* look) const { return hero.Host().FindDeep(look)->Get<BaseFX>()->IsActive(); }

    ComboManager& combos = *ComboManager::Instance();
};

TEST_F(KillCombos, QuickKillsFillTheMeterAndBuffHimUntilHeDies) {
    EXPECT_FALSE(game.Shows("Combo"));
    const Vec2 pace = body.SpeedMults();

    KnockOut();
    EXPECT_EQ(Meter(), "X1 COMBO with Fists");
    EXPECT_FALSE(Shows("Speed Combo"));
    KnockOut();
    EXPECT_TRUE(game.Shows("Combo"));
    EXPECT_EQ(Meter(), "X2 COMBO with Fists");
    EXPECT_TRUE(Shows("Speed Combo"));
    EXPECT_GT(body.SpeedMults().x, pace.x);
    game.Hold(Key::W, 400ms);
    game.Screenshot("combo-x2-speed");
    for (const Int2& size : {Int2{960, 720}, Int2{2560, 1080}}) {
        game.Resize(size);
        game.RunFrames();
        game.Screenshot(fmt::format("combo-meter-{}x{}", size.x, size.y));
    }
    game.Resize({1280, 720});

    KnockOut();
    EXPECT_EQ(Meter(), "X3 COMBO with Fists");
    EXPECT_TRUE(Shows("Shield Combo"));
    EXPECT_GT(hero.Defence.GetValue(DamageType::Bullet), 0);
    game.Wait(300ms);
    game.Screenshot("combo-x3-shield");
    // No kill falls between the two readings, so time alone moves the slider.
    const float left = combos.ComboMeterSlider->Value();
    game.Wait(2s);
    EXPECT_LT(combos.ComboMeterSlider->Value(), left);

    hero.Die();
    game.Wait(1s);
    game.Click("GoDie");
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("Combo"));
    EXPECT_EQ(combos.OverallComboInfo().ComboMultiplier, 0);
    EXPECT_FALSE(Shows("Speed Combo") || Shows("Shield Combo"));
    // Equality, not nearness: ending the buff must leave no rounding error behind in the speeds.
    EXPECT_EQ(body.SpeedMults(), pace);
    EXPECT_EQ(hero.Defence.GetValue(DamageType::Bullet), 0);
}

TEST_F(KillCombos, WithFivePassersByAKillCountsForEighteenSeconds) {
    ASSERT_EQ(QualityManager::CountPedestrians(), 5);
    KnockOut();
    game.Wait(Duration(17s));
    EXPECT_TRUE(game.Shows("Combo"));
    KnockOut();
    EXPECT_EQ(Meter(), "X2 COMBO with Fists");
    game.Wait(Duration(18.5s));
    EXPECT_FALSE(game.Shows("Combo")) << "the run is over";
    KnockOut();
    EXPECT_EQ(Meter(), "X1 COMBO with Fists");
}

TEST_F(KillCombos, ALongerRunAddsExperienceAndASureFootingForAWhile) {
    for (int kill = 0; kill < 3; ++kill) KnockOut();
    // Three kills of a hundred each, and a share of the last one's for the run of three.
    EXPECT_EQ(PlayerInfoManager::Experience(), 3 * 100 + 15);
    EXPECT_FALSE(hero.RDCollInvul());
    KnockOut();
    KnockOut();
    EXPECT_TRUE(hero.RDCollInvul() && hero.RDExpInvul());
    game.Wait(11s);
    EXPECT_FALSE(hero.RDCollInvul() || hero.RDExpInvul());
}

TEST_F(KillCombos, EveryControllerStopsItsBuffsWhenHeGetsIntoACar) {
    // A second controller, as a special weapon brings one.
    Object& other = Scenes::Current().Add("Other Combos");
    EnrageCombo& glow = other.Add<EnrageCombo>();
    // Longer than the waits below, so the glow cannot simply run out before he is in the car.
    glow.EffectDuration = 60;
    SpecialWeaponComboController& controller = other.Add<SpecialWeaponComboController>();
    controller.WeaponDependent = false;
    controller.comboEffectTriggers = {{.ComboTriggerMultiplier = 1, .ComboEffects = {glow}}};
    KnockOut();
    KnockOut();
    // Both must be on here, or the checks after boarding would pass without anything having been
    // stopped.
    ASSERT_TRUE(glow.IsActive() && Shows("Speed Combo"));

    const Template taxi = Content::CarTemplate(Content::CarKind::Taxi);
    PoolManager::Instance()->GetFromPool<DrivableVehicle>(taxi, street + Vec3{-3, 0.1f, 1});
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return PlayerInteractionsManager::Instance()->inVehicle; }, 5s);
    EXPECT_FALSE(glow.IsActive());
    EXPECT_FALSE(Shows("Speed Combo"));
}

TEST_F(KillCombos, ASpecialGunChargesUpOnItsOwnKillsAndKeepsCountingWhenPutAway) {
    constexpr int kSpark = 119, kSidearm = 2;
    WeaponController& weapons = *hero.Get<WeaponController>();
    const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kSpark));
    weapons.EquipWeapon(item, kSidearm, true);
    weapons.ChooseSlot(kSidearm);
    game.Wait(500ms);
    Weapon& gun = *weapons.CurrentWeapon();
    const float damage = gun.Damage;
    for (int kill = 0; kill < 3; ++kill) {
        HitEntity& thug = AddBlock({0, 0.9f, 6}, {0.6f, 1.8f, 0.5f}, Layer::Character).Add<HitEntity>();
        thug.Faction = Faction::Gang;
        thug.Health.Setup(1, 1);
        game.RunFrames();
        // Hit directly for 10 against a health of 1, with no shot fired, so neither aim nor the
        // gun's changing damage plays a part.
        thug.OnHit(DamageType::Energy, hero, 10);
        thug.Host().Destroy();
        game.Wait(200ms);
    }
    // The charge sits below the ComboManager's object, while its visible effect is looked up on
    // the gun.
    const Ref<DamageBurstCombo> charge = combos.Host().GetInChildren<DamageBurstCombo>();
    ASSERT_TRUE(charge);
    EXPECT_TRUE(charge->IsActive());
    EXPECT_GT(gun.Damage, damage);
    EXPECT_TRUE(gun.Host().FindDeep("Charge Combo")->Get<BaseFX>()->IsActive());
    EXPECT_EQ(Meter(), "X3 COMBO with Spark");
    game.Screenshot("combo-charged-gun");

    // The gun reference is kept across the change of slot, to see that its Damage returns to the
    // first value.
    weapons.ChooseSlot(0);
    game.Wait(9s);
    EXPECT_FALSE(charge->IsActive());
    EXPECT_EQ(gun.Damage, damage);
}

}  // namespace
}  // namespace Testing
