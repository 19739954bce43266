/*
 * Plays melee combat in the hero scene: fists and melee weapons are swung at a sparring partner,
 * and the tests check when a blow can hurt, what it costs, and who is spared. Wield puts a weapon
 * in hand, and Strike then narrows it to a single blow and watches the swing until its damage
 * trigger goes off again. The partner's damage event fills hits and hitTimes, which Strike empties
 * before it presses the button and the tests read afterwards. The partner has to be added before
 * the first swing, or nothing is recorded.
 */
#include "content/art/people/motion/strike_clips.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/image.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/stats/stats_manager.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kMeleeSlot = 1;
constexpr int kFists = 0;
constexpr int kArmsLayer = 1;

std::string ClipOf(MeleeAttackState blow) {
    const auto strikes = Content::Strikes();
    // The state's number is matched against the strike's Code. The result is used unchecked, so a
    // blow passed here must be in the list of strikes.
    return std::ranges::find(strikes, static_cast<int>(blow), &Content::Strike::Code)->Clip->Name;
}

class Melee : public HeroScene {
protected:
    HitEntity& AddSparringPartner(Faction faction = Faction::Gang) {
        HitEntity& partner = AddBlock({0, 0.9f, 1.2f}, {0.6f, 1.8f, 0.5f}, Layer::Character).Add<HitEntity>();
        partner.Faction = faction;
        partner.Health.Setup(10000, 10000);
        partner.DamageEvent.Add(&partner, [this](float damage, Ref<HitEntity>) {
            // Both lists grow together, so hits[i] was dealt at hitTimes[i].
            hits.push_back(damage);
            hitTimes.push_back(Time::Now());
        });
        return partner;
    }

    /// The fists for item 0.
    MeleeWeapon& Wield(int itemId) {
        if (itemId == kFists) {
            weapons.ActivateFists();
        } else {
            const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(itemId));
            // EquipWeapon answers -1 when it refuses. Other answers pass, since it may also return
            // the ID of the weapon it displaced.
            EXPECT_NE(weapons.EquipWeapon(item, kMeleeSlot, false), -1);
            weapons.ChooseSlot(kMeleeSlot);
        }
        game.Wait(300ms);
        // The cast is to a reference, so it throws if the hand holds something other than a melee
        // weapon.
        return dynamic_cast<MeleeWeapon&>(*weapons.CurrentWeapon());
    }

    std::string ArmsState() const { return std::string(body.MainAnimator->CurrentState(kArmsLayer).Name); }

    struct Swing {
        // -1 stands for a moment not seen yet. Strike tests the sign so that it records only the
        // first sighting.
        float Began = -1, On = -1, Off = -1;  ///< When the arms began it, and the trigger was switched on and off.
        bool Bled = false, Heard = false;     ///< Just after the hit.
    };

    /// Strikes once with that blow alone.
    Swing Strike(MeleeWeapon& weapon, const MeleeWeapon::MeleeAnim& blow, const std::string& clip,
                 const std::string& shot = {}) {
        // The weapon is left with this one blow. A caller that needs the full list must keep a
        // copy and put it back.
        weapon.MeleeAnimations = {blow};
        game.PlaceHero(street);
        game.Wait(300ms);
        // Emptied only after the pause, so that a late hit from an earlier swing is not counted
        // for this one.
        hits.clear();
        hitTimes.clear();
        const Collider& trigger = *blow.DamageTrigger->Get<Collider>();
        Swing swing;
        game.KeyDown(Key::MouseLeft);
        // The condition does the recording as well as the waiting. Off is taken only after On,
        // because a trigger that has not been enabled yet looks the same as one that has finished.
        game.WaitUntil(
            [&] {
                const float now = Time::Now();
                if (swing.Began < 0 && ArmsState() == clip) swing.Began = now;
                if (swing.On < 0 && trigger.IsEnabled()) swing.On = now;
                if (swing.On >= 0 && swing.Off < 0 && !trigger.IsEnabled()) swing.Off = now;
                // The button stays down until the arms are seen in the clip, and is then let go so
                // that holding it does not ask for another blow.
                if (swing.Began >= 0) game.KeyUp(Key::MouseLeft);
                // Blood and sound are sampled at the hit because both are short-lived. While no
                // particles are found, the next pass samples again.
                if (!hits.empty() && !swing.Bled) {
                    swing.Bled = Particles(*BloodHitEffect::Instance()) > 0;
                    swing.Heard = IsHeard(weapon.SoundHit);
                    if (!shot.empty()) Witness(shot);
                }
                // A full swing ends here. If the trigger never comes on and goes off, the wait
                // gives up after 2 s and the unseen moments stay -1.
                return swing.Off >= 0;
            },
            2s);
        return swing;
    }

    /// From the player's camera, and from beside the two of them.
    void Witness(const std::string& shot) {
        game.Screenshot(shot);
        Object& eye = camera.Host();
        // The pose is saved because the second picture moves the player's own camera, which has to
        // be back in place for the rest of the swing.
        const Vec3 position = eye.Position();
        const Quat rotation = eye.Rotation();
        // The point looked at is 0.6 ahead of the hero, halfway to a partner 1.2 away. The second
        // view stands 2.6 to the right of it, a little higher and further back.
        const Vec3 between = hero.Position() + hero.Host().Forward() * 0.6f + kUp * 1.1f;
        const Vec3 beside = between + hero.Host().Right() * 2.6f + kUp * 0.4f - hero.Host().Forward() * 0.4f;
        eye.SetPose(beside, LookRotation(between - beside));
        game.Screenshot(shot + " beside");
        eye.SetPose(position, rotation);
    }

    static int Particles(const Component& effect) {
        int count = 0;
        for (const auto& system : effect.Host().GetAllInChildren<ParticleSystem>()) count += system->ParticleCount();
        return count;
    }

    static bool IsHeard(const AudioClip& clip) {
        // The clip is matched by name across the whole scene, so any playing source with a clip of
        // that name counts.
        for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip().Name() == clip.Name()) return true;
        }
        return false;
    }

    // The base class is built first, so hero is ready when this initializer runs.
    WeaponController& weapons = *hero.Get<WeaponController>();
    std::vector<float> hits, hitTimes;
};

struct Wielded {
    int ItemId;
    MeleeWeaponType Stance;
};

TEST_F(Melee, EveryWeaponLandsEachOfItsBlowsOnceAFifthIntoIt) {
    constexpr float kFrame = 1 / 60.0f;
    constexpr Wielded kArmoury[] = {
        {kFists, MeleeWeaponType::Hand}, {101, MeleeWeaponType::Knife},     {102, MeleeWeaponType::DoubleHand},
        {103, MeleeWeaponType::Knife},   {104, MeleeWeaponType::Knife},     {105, MeleeWeaponType::DoubleHand},
        {106, MeleeWeaponType::Knife},   {107, MeleeWeaponType::BattleAxe}, {125, MeleeWeaponType::BattleAxe},
    };
    AddSparringPartner();
    for (const Wielded& wielded : kArmoury) {
        MeleeWeapon& weapon = Wield(wielded.ItemId);
        SCOPED_TRACE(weapon.Name);
        EXPECT_EQ(weapon.MeleeType, wielded.Stance);
        // A copy, since Strike overwrites the weapon's own list while this loop is still walking
        // through the blows.
        const std::vector<MeleeWeapon::MeleeAnim> blows = weapon.MeleeAnimations;
        for (const MeleeWeapon::MeleeAnim& blow : blows) {
            const std::string clip = ClipOf(blow.AnimationState);
            SCOPED_TRACE(clip);
            // Only a weapon's first blow is photographed. Comparing addresses works because blow
            // is a reference into blows.
            const Swing swing = Strike(weapon, blow, clip, &blow == &blows.front() ? "melee-" + weapon.Name : "");
            // A blow of 1 s should switch its trigger on at 0.2 s and off at 1 s. The tolerance of
            // 2.5 frames is about 0.04 s.
            EXPECT_NEAR(swing.On - swing.Began, blow.AnimationLength / 5, 2.5f * kFrame);
            EXPECT_NEAR(swing.Off - swing.Began, blow.AnimationLength, 2.5f * kFrame);
            // Fatal on failure, because front() below needs an element. A count of one also shows
            // that a trigger left on for most of the swing hurts the same victim once.
            ASSERT_EQ(hitTimes.size(), 1u);
            EXPECT_THAT(hitTimes.front(), ::testing::AllOf(::testing::Ge(swing.On), ::testing::Le(swing.Off)));
            EXPECT_TRUE(swing.Bled);
            EXPECT_TRUE(swing.Heard);
            EXPECT_EQ(hits, std::vector{weapon.Damage});
        }
        weapon.MeleeAnimations = blows;
    }
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(Melee, AQuickerHeroSwingsAFreshWeaponFasterFromItsFirstBlow) {
    constexpr float kFrame = 1 / 60.0f;
    constexpr int kAxe = 107;
    StatsMas& speed = *hero.stats.upgradeValues->GetStatMas(StatsList::MeleeWeaponAttackSpeed);
    // Raises the bonus by whatever is lacking, so the actual value becomes 2: from 1.25 it adds
    // 0.75.
    speed.bonusvalue += 2 - speed.ActualValue();
    // The new speed is passed on before the axe is equipped, so the very first blow has to show
    // it.
    body.UpdatePlayerStats();
    AddSparringPartner();
    const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kAxe));
    // Read from the item's template, which gives the delay without the hero's bonus.
    const float delay = item.Weapon.Get<Weapon>()->AttackDelay;

    MeleeWeapon& axe = Wield(kAxe);
    EXPECT_FLOAT_EQ(axe.AttackDelay, delay / 2);
    // Copied, because Strike assigns a new list to the vector that holds this element.
    const MeleeWeapon::MeleeAnim blow = axe.MeleeAnimations.front();
    const float seconds = Content::StrikeSeconds(static_cast<int>(blow.AnimationState));
    EXPECT_FLOAT_EQ(blow.AnimationLength, seconds / 2);
    const Swing swing = Strike(axe, blow, ClipOf(blow.AnimationState));
    // Doubled speed halves the length, and the trigger comes on a fifth into it: a 1 s strike
    // lasts 0.5 s and can hurt from 0.1 s.
    EXPECT_NEAR(swing.On - swing.Began, seconds / 10, 2.5f * kFrame);
    EXPECT_NEAR(swing.Off - swing.Began, seconds / 2, 2.5f * kFrame);
    EXPECT_EQ(hits, std::vector{axe.Damage});
}

TEST_F(Melee, TheMeleeSlotIsPickedFromThePanelAndItsWeaponStrikesFromTheHand) {
    constexpr int kKnife = 106;
    AddSparringPartner();
    const auto& knife = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kKnife));
    // Equipped but deliberately not chosen, so the click in the panel is what brings the knife to
    // hand.
    weapons.EquipWeapon(knife, kMeleeSlot, false);
    game.Press(Key::Tab);
    game.Wait(300ms);
    game.Screenshot("melee-slot-in-panel");
    game.Click(fmt::format("Slot{}", kMeleeSlot));
    game.Wait(500ms);
    const Ref<Weapon> held = weapons.CurrentWeapon();
    ASSERT_EQ(held, weapons.WeaponSet.Slots[kMeleeSlot].WeaponInstance);
    EXPECT_EQ(held->WeaponNameInList, WeaponNameList::Knife);
    EXPECT_TRUE(held->Host().IsActive());
    EXPECT_EQ(held->WeaponOwner(), &hero);
    EXPECT_EQ(weapons.WeaponImage->Sprite, held->image);

    game.Press(Key::MouseLeft);
    game.Wait(1s);
    EXPECT_EQ(hits, std::vector{held->Damage});
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().Weapons[Loadout::KeyFromWeaponSlot(kMeleeSlot)], kKnife);
}

TEST_F(Melee, FriendsAreSparedByEveryStance) {
    const HitEntity& ally = AddSparringPartner(Faction::Player);
    for (const int itemId : {kFists, 106, 105, 107}) {
        SCOPED_TRACE(itemId);
        Wield(itemId);
        game.PlaceHero(street);
        game.Hold(Key::MouseLeft, 2s);
    }
    // The list is not cleared between weapons, so one check covers all four.
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(ally.Health.Current, ally.Health.Max);
}

}  // namespace
}  // namespace Testing
