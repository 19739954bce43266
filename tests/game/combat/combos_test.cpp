/*
 * Plays out series of kills and checks the combo counts, the meter and the effects they trigger.
 * Kill reports the shared victim to the ComboManager, which keeps one count for all kills and one
 * for the current weapon. Controllers compare these counts with their triggers and start or stop
 * the effects. A frame runs after controllers and effects are added and before the first kill, and
 * the time between kills decides whether a count goes on.
 */
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/combos/special_weapon_combo_controller.h"
#include "game/combat/effects/base_fx.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/core/quality/quality_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum WeaponNameList;

class Combos : public SceneTest {
protected:
    /// A kill credited to a power, which the combos take as a weapon of its own.
    void Kill(WeaponNameList by) {
        victim.KilledByAbillity = by;
        combos.ComboCount(victim);
    }

    // The overall count comes first, the current weapon's second.
    std::pair<int, int> Multipliers() const {
        return {combos.OverallComboInfo().ComboMultiplier, combos.WeaponComboInfo().ComboMultiplier};
    }

    // Everything is set while the object is being built, before a frame runs. A controller that
    // depends on a weapon gets one on its own object, and its display name differs from the kind
    // of weapon, so the meter's text tells which was used.
    SpecialWeaponComboController& AddController(bool weaponDependent, std::vector<ComboEffectTrigger> triggers = {}) {
        return Spawn<SpecialWeaponComboController>([&](SpecialWeaponComboController& controller) {
            controller.WeaponDependent = weaponDependent;
            controller.comboEffectTriggers = std::move(triggers);
            if (!weaponDependent) return;
            Weapon& blades = controller.Host().Add<MeleeWeapon>();
            blades.WeaponNameInList = SuperKick;
            blades.Name = "Harbour Kick";
        });
    }

    template <class Effect>
    Effect& AddEffect(const std::function<void(Effect&)>& setUp = {}) {
        return Spawn<Effect>(setUp);
    }

    ComboManager& combos = Spawn<ComboManager>([](ComboManager& manager) {
        // The automatic window is switched off, or it would depend on the size of the crowd and
        // not stay at 3 s.
        manager.AutoСalculateMaxTime = false;
        manager.MaxTimeBetweenKills = 3;
        Object& panel = manager.Host().AddChild("Panel");
        manager.ComboPanel = panel;
        manager.ComboMeterText = Ui::AddRectangle(panel, "Text").Add<Ui::Text>();
        manager.ComboMeterSlider = Ui::AddRectangle(panel, "Time").Add<Ui::Slider>();
    });
    HitEntity& victim = Spawn<HitEntity>();
};

TEST_F(Combos, KillsInsideTheWindowRaiseBothCountsAndAChangeOfWeaponRestartsItsOwn) {
    std::vector<std::pair<int, int>> counts;
    // Kills come 2 s apart, inside the window of 3. The third kill changes the weapon, so the
    // overall count goes on to 3 while the weapon's own starts again at 1.
    for (const WeaponNameList weapon : {SuperKick, SuperKick, Ability, Ability}) {
        Kill(weapon);
        counts.push_back(Multipliers());
        RunSeconds(2);
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}, std::pair{4, 2}));
    EXPECT_EQ(combos.OverallComboInfo().WeaponNameInList, Ability);
    EXPECT_EQ(combos.OverallComboInfo().LastVictim, &victim);

    // The loop already waited 2 s after the last kill, so this makes 3.5 s and closes the window.
    RunSeconds(1.5f);
    EXPECT_EQ(Multipliers(), std::pair(0, 0));
    Kill(SuperKick);
    EXPECT_EQ(Multipliers(), std::pair(1, 1));
}

TEST_F(Combos, TheWindowFollowsTheSizeOfTheCrowd) {
    // The window is 90 s divided by the number of walkers: 90 / 5 = 18.
    for (const auto [walkers, seconds] : {std::pair{3, 30.0f}, {5, 18.0f}, {10, 9.0f}}) {
        QualityManager::SetCountPedestrians(walkers);
        // The number of walkers is set before this manager is made, and its automatic window is
        // left at the default.
        const ComboManager& automatic = Spawn<ComboManager>();
        RunFrames();
        EXPECT_EQ(automatic.MaxTime(), seconds) << walkers;
    }
}

TEST_F(Combos, TheMeterShowsTheCountAndDrainsUntilTheWindowCloses) {
    AddController(false);
    RunFrames();
    EXPECT_FALSE(combos.ComboPanel->IsActiveSelf());
    Kill(SuperKick);
    RunFrames();
    Kill(SuperKick);
    RunFrames();
    EXPECT_TRUE(combos.ComboPanel->IsActiveSelf());
    EXPECT_EQ(combos.ComboMeterText->Value, "X2 COMBO with SuperKick");
    RunSeconds(1.5f);
    // 1.5 s of a window of 3 leaves the slider half full.
    EXPECT_NEAR(combos.ComboMeterSlider->Value(), 0.5f, 0.03f);
    // Together with the wait before, 3.1 s have passed, just over the window.
    RunSeconds(1.6f);
    EXPECT_FALSE(combos.ComboPanel->IsActiveSelf());
    EXPECT_EQ(combos.ComboMeterText->Value, "");
}

TEST_F(Combos, AWeaponsControllerCountsOnlyItsOwnKillsAndNamesTheWeapon) {
    auto& charge = AddEffect<DamageBurstCombo>();
    SpecialWeaponComboController& controller =
        AddController(true, {{.ComboTriggerMultiplier = 2, .ComboEffects = {charge}}});
    auto& othersCharge = AddEffect<DamageBurstCombo>();
    SpecialWeaponComboController& others =
        AddController(true, {{.ComboTriggerMultiplier = 1, .ComboEffects = {othersCharge}}});
    // The other weapon is of the same kind and its trigger needs just one kill, so only its owner
    // keeps its effect from starting.
    others.Get<Weapon>()->SetWeaponOwner(Spawn<HitEntity>());
    RunFrames();
    // Two kills with another weapon bring the overall count to 2, the figure the trigger asks for.
    // The charge must stay off, because this controller goes by its own weapon's count.
    Kill(Ability);
    Kill(Ability);
    EXPECT_FALSE(charge.IsActive());
    Kill(SuperKick);
    RunFrames();
    Kill(SuperKick);
    // The overall count is 4 by now, but the weapon's own is 2, and that is what triggers the
    // charge and appears on the meter.
    EXPECT_TRUE(charge.IsActive());
    EXPECT_EQ(combos.ComboMeterText->Value, "X2 COMBO with Harbour Kick");
    EXPECT_TRUE(controller.ComboAllowed());
    // The same kind of weapon in somebody else's hands has no part in his combo.
    EXPECT_FALSE(othersCharge.IsActive());
}

TEST_F(Combos, AFinisherStopsTheOtherEffectsAndBlocksCombosForItsTime) {
    // At 30 s this effect would outlast the whole test, so when it ends early, the finisher ended
    // it.
    auto& speed = AddEffect<EnrageCombo>([](EnrageCombo& effect) { effect.EffectDuration = 30; });
    auto& finisher = AddEffect<EnrageCombo>([](EnrageCombo& effect) {
        effect.IsFinisher = true;
        effect.EffectDuration = 4;
    });
    SpecialWeaponComboController& controller =
        AddController(false, {{.ComboTriggerMultiplier = 1, .ComboEffects = {speed}},
                              {.ComboTriggerMultiplier = 3, .ComboEffects = {finisher}}});
    RunFrames();
    Kill(SuperKick);
    Kill(SuperKick);
    EXPECT_TRUE(speed.IsActive());
    Kill(SuperKick);
    EXPECT_FALSE(speed.IsActive());
    EXPECT_TRUE(finisher.IsActive());
    EXPECT_FALSE(controller.ComboAllowed());

    RunSeconds(2);
    // Halfway through the finisher's 4 s, a kill that counted would be the first of a new combo
    // and start the speed effect again.
    Kill(SuperKick);
    EXPECT_FALSE(speed.IsActive());
    // 4.2 s after the finisher began, the block is over.
    RunSeconds(2.2f);
    EXPECT_TRUE(controller.ComboAllowed());
    EXPECT_FALSE(finisher.IsActive());
    // The blocked kill was only 2.2 s ago, inside the window. A count of 0 shows that it was not
    // held over.
    EXPECT_EQ(combos.WeaponComboInfo().ComboMultiplier, 0);
    EXPECT_FALSE(combos.ComboPanel->IsActiveSelf());
}

TEST_F(Combos, AStackableBuffExtendsItsEndAndAnotherRestartsIt) {
    // The second start comes after 1 s of an effect that lasts 5. Stacked, the end moves to 5 + 5
    // = 10 s; restarted, it is 1 + 5 = 6 s.
    for (const auto [stackable, lasts] : {std::pair{true, 10.0f}, {false, 6.0f}}) {
        BaseComboVFX& look = Spawn<BaseComboVFX>();
        auto& buff = AddEffect<EnrageCombo>([&](EnrageCombo& effect) {
            effect.StackableDuration = stackable;
            effect.VFX = look;
        });
        RunFrames();
        // The clock is read just before the first start, so the measured time includes the second
        // between the two.
        const float startedAt = Time::Now();
        buff.StartEffect();
        RunSeconds(1);
        buff.StartEffect();
        while (buff.IsActive()) RunSteps();
        EXPECT_NEAR(Time::Now() - startedAt, lasts, 0.05f) << stackable;
        // The visual must go out together with the buff, in either way of counting.
        EXPECT_FALSE(look.IsActive());
    }
}

TEST_F(Combos, AChargeFollowsTheCountUpToItsLimitAndGivesTheDamageBack) {
    // Weapon, controller and charge share one object, so the charge raises the damage of the very
    // weapon that scores the kills.
    Object& weapon = Build([](Object& root) {
        MeleeWeapon& blades = root.Add<MeleeWeapon>();
        blades.WeaponNameInList = SuperKick;
        blades.Damage = 50;
        SpecialWeaponComboController& controller = root.Add<SpecialWeaponComboController>();
        DamageBurstCombo& charge = root.Add<DamageBurstCombo>();
        charge.MultAsStackCount = true;
        charge.MaxStacks = 3;
        controller.comboEffectTriggers = {{.ComboTriggerMultiplier = 1, .ComboEffects = {charge}}};
    });
    RunFrames();
    const Weapon& blades = *weapon.Get<Weapon>();
    // Damage is noted after each kill. Every stack adds 5, a tenth of the base of 50: the first
    // kill gives two stacks and 60, the second three and 65, and there the limit of 3 holds it.
    std::vector<float> damage;
    for (int kill = 0; kill < 4; ++kill) {
        Kill(SuperKick);
        damage.push_back(blades.Damage);
    }
    // A count of n gives n + 1 stacks, as long as the limit allows.
    EXPECT_THAT(damage, ::testing::Pointwise(::testing::FloatEq(), {60, 65, 65, 65}));
    // Entering a vehicle ends the charge while it is at its limit. The damage must return to
    // exactly 50, with nothing left over from the stacks.
    weapon.Get<SpecialWeaponComboController>()->OnPlayerEnterVehicle(true);
    EXPECT_EQ(blades.Damage, 50);
}

}  // namespace
}  // namespace Testing
