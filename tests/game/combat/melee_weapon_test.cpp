/*
 * Swings a knife at people who stand within its reach and records who is hit, then checks when the
 * weapon offers a blow at all. The fixture builds the wielder, calls Init on the weapon and hooks
 * its damage event, so that a landed hit becomes a name in a shared list. The tests start swings
 * by their numeric code and let time run, since both the trigger and the cooldown depend on it.
 */
#include "game/combat/weapons/melee_weapon.h"
#include "content/tables/characters/factions.h"
#include "engine/physics/physics.h"
#include "game/population/body_part_damage_reciever.h"
#include "game/population/factions/factions_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

constexpr auto kBlow = MeleeAttackState::StabRight1;

/// A gangster with a knife whose trigger reaches a metre round his fist, and people within it.
class MeleeWeapons : public SceneTest {
protected:
    MeleeWeapons() {
        // Supplies the faction relations by which a Gang wielder spares another Gang member but
        // hits Police and Civilian.
        Spawn<FactionsManager>([](FactionsManager& manager) { manager.m_RelationManager = Content::RelationTables(); });
        const auto build = [](Object& root) {
            root.SetLayer(Layer::Character);
            root.Add<Rigidbody>().SetKinematic(true);
            root.Add<SphereCollider>(0.3f);
            root.Add<HitEntity>().Faction = Faction::Gang;
            Object& hand = root.AddChild("Knife", kUp);
            MeleeWeapon& knife = hand.Add<MeleeWeapon>();
            knife.AttackDelay = 0.8f;
            Object& edge = hand.AddChild("Edge");
            Collider& reach = edge.Add<SphereCollider>(1.0f);
            reach.SetTrigger(true);
            // The one blow this knife knows. Codes without an entry here start no swing, and
            // GetMeleeAttackState has nothing else to offer.
            knife.MeleeAnimations = {{kBlow, edge.Add<MeleeDamageTrigger>(), 1.0f}};
        };
        knife = Build(build).GetInChildren<MeleeWeapon>();
        knife->Init();
        // A name is added for each hit reported, so a victim struck twice in one swing would
        // appear twice.
        knife->InflictDamageEvent = [this](Weapon&, Ref<HitEntity>, HitEntity& victim, Vec3, Vec3, float) {
            hits.push_back(victim.Host().Name());
        };
    }

    /// With as many limbs of its own as asked, each of which passes its hits on.
    HitEntity& AddVictim(std::string name, Faction faction, int limbs = 0) {
        const auto build = [=](Object& root) {
            root.SetLayer(Layer::Character);
            root.Add<Rigidbody>().SetKinematic(true);
            HitEntity& victim = root.Add<HitEntity>();
            victim.Faction = faction;
            for (int i = 0; i < limbs; ++i) {
                // Limbs sit 0.3 apart upwards from the height of the fist and half a metre in
                // front of it. The third is at a distance of √(0.5² + 0.6²) ≈ 0.78, so three limbs
                // are all inside the trigger's radius of 1.
                Object& limb = root.AddChild("Limb", kUp * (0.3f * i));
                limb.Add<SphereCollider>(0.2f);
                limb.Add<BodyPartDamageReciever>().RerouteEntity = victim;
            }
            if (limbs == 0) root.Add<SphereCollider>(0.3f);
        };
        Object& victim = Build(build, kUp + kForward * 0.5f);
        victim.SetName(std::move(name));
        return *victim.Get<HitEntity>();
    }

    // Needs at least one entry in MeleeAnimations, so it must not be called after a test has
    // cleared them.
    const Collider& Trigger() const { return *knife->MeleeAnimations.front().DamageTrigger->Get<Collider>(); }

    Ref<MeleeWeapon> knife;
    std::vector<std::string> hits;
};

TEST_F(MeleeWeapons, ASwingHitsEachFoeOnceHoweverManyLimbsTouchAndSparesFriends) {
    AddVictim("Rival", Faction::Police, 3);
    AddVictim("Stranger", Faction::Civilian);
    AddVictim("Brother", Faction::Gang);
    RunSteps(2);

    knife->MeleeAttack(static_cast<int>(kBlow));
    EXPECT_FALSE(Trigger().IsEnabled());
    // The trigger is still off 0.15 s into the swing, on at 0.25 s and off again by 1.1 s, so a
    // blow lands neither at once nor after the swing.
    RunSeconds(0.15f);
    EXPECT_FALSE(Trigger().IsEnabled());
    RunSeconds(0.1f);
    EXPECT_TRUE(Trigger().IsEnabled());
    RunSeconds(0.5f);
    EXPECT_THAT(hits, ::testing::UnorderedElementsAre("Rival", "Stranger"));
    RunSeconds(0.35f);
    EXPECT_FALSE(Trigger().IsEnabled());

    knife->MeleeAttack(static_cast<int>(kBlow));
    RunSeconds(1.1f);
    // Two victims in each of two swings: the record of who was already hit lasts for one swing,
    // not for good.
    EXPECT_EQ(hits.size(), 4u);
}

TEST_F(MeleeWeapons, AskForABlowOnlyWhenOffCooldownAndIgnoreCodesWithoutOne) {
    EXPECT_EQ(knife->GetMeleeAttackState(), kBlow);
    knife->MeleeAttack(static_cast<int>(MeleeAttackState::PunchLeft1));
    // The unknown code has not started the cooldown either, or this would be Idle.
    EXPECT_EQ(knife->GetMeleeAttackState(), kBlow);
    knife->MeleeAttack(static_cast<int>(kBlow));
    EXPECT_EQ(knife->GetMeleeAttackState(), MeleeAttackState::Idle);
    // Just past the AttackDelay of 0.8 s.
    RunSeconds(0.85f);
    EXPECT_EQ(knife->GetMeleeAttackState(), kBlow);
    knife->MeleeAnimations.clear();
    EXPECT_EQ(knife->GetMeleeAttackState(), MeleeAttackState::None);
}

}  // namespace
}  // namespace Testing
