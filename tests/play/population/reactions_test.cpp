/*
 * Puts pooled people at chosen offsets from the hero, lets him shoot or punch through simulated
 * mouse input, and checks who is hurt, who is alarmed and what is paid or dropped. The fixture
 * stands the hero on the street first, because people are placed relative to where he is at that
 * moment. With a gun the order is draw, aim, fire; then game time passes before the outcome is
 * read from controllers, statuses and the shared managers.
 */
#include "content/templates/people/npcs.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scenes.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/pickups/pick_up.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/population/smart/smart_humanoid_weapon_controller.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Type = BaseNPC::NPCControllerType;

constexpr int kPistolItem = 108, kSlot = 2;

/// The hero on the empty street, with people standing about him.
class Reactions : public HeroScene {
protected:
    Reactions() { StandAt(street); }

    BaseNPC& Put(NpcKind kind, Vec3 offset) {
        Object& npc =
            PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), hero.Position() + offset, Yaw(180));
        return *npc.Get<BaseNPC>();
    }
    Ref<SmartHumanoidController> Brain(const BaseNPC& npc) const {
        // Empty while the person runs another kind of controller, such as the simple one, so test
        // it or make sure of the alarm first.
        return npc.CurrentControllerAs<SmartHumanoidController>();
    }
    // Alarmed means having the hero among the personal targets, whatever the response: a coward
    // who runs and an officer who shoots both count. Without a smart controller the answer is
    // false.
    bool Alarmed(const BaseNPC& npc) const {
        const Ref<SmartHumanoidController> brain = Brain(npc);
        return brain && std::ranges::count(brain->PersonalTargets(), Ref<HitEntity>(hero)) > 0;
    }
    // The reference casts throw std::bad_cast if the item is no weapon or the weapon in hand no
    // ranged one, so a wrong setup stops the test here. The hand is read after the half second,
    // not straight after the slot is chosen.
    RangedWeapon& DrawPistol() {
        WeaponController& weapons = *hero.Get<WeaponController>();
        const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistolItem));
        weapons.EquipWeapon(item, kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(500ms);
        return dynamic_cast<RangedWeapon&>(*weapons.CurrentWeapon());
    }
    // The right button is still down on return, so the aim holds while the test fires; a test that
    // needs it up must release it.
    void Aim(Vec3 point) {
        game.KeyDown(Key::MouseRight);
        game.Wait(600ms);
        LookAt(point);
    }
    // Counts the particles alive at this moment over all systems under the effect, so a caller has
    // to sample it repeatedly.
    static int Blood() {
        int count = 0;
        for (const auto& system : BloodHitEffect::Instance()->Host().GetAllInChildren<ParticleSystem>())
            count += system->ParticleCount();
        return count;
    }
};

TEST_F(Reactions, ShootingAPasserByDeadBleedsPaysAndAlarmsCowardsAndPoliceInSight) {
    BaseNPC& victim = Put(NpcKind::Clerk, {0, 0, 7});
    BaseNPC& coward = Put(NpcKind::Tourist, {-5, 0, 12});
    BaseNPC& officer = Put(NpcKind::PoliceOfficer, {6, 0, 14});
    BaseNPC& farAway = Put(NpcKind::Student, {-26, 0, 10});
    HumanoidStatusNPC& status = dynamic_cast<HumanoidStatusNPC&>(*victim.StatusNpc);
    RangedWeapon& pistol = DrawPistol();
    Aim(victim.Position() + kUp * 1.3f);
    const int experience = PlayerInfoManager::Experience();
    const int dropped = PickUpManager::Instance()->DroppedCount();

    // He runs at the first hit, so the crosshair follows him.
    bool bled = false;
    game.KeyDown(Key::MouseLeft);
    // At most 60 looks of 100 ms, about 6 s, are allowed. Blood is gathered with |= because its
    // particles may be gone by the next look.
    for (int glance = 0; !status.IsDead(); ++glance) {
        ASSERT_LT(glance, 60);
        LookAt(victim.Position() + kUp * 1.2f);
        game.Wait(100ms);
        bled |= Blood() > 0;
        if (bled && glance % 4 == 0 && !status.IsDead()) game.Screenshot("passer-by-hit");
    }
    game.KeyUp(Key::MouseLeft);
    game.KeyUp(Key::MouseRight);
    EXPECT_TRUE(bled);
    EXPECT_LT(pistol.AmmoInCartridgeCount(), pistol.AmmoCartridgeCapacity);
    EXPECT_EQ(PlayerInfoManager::Experience(), experience + static_cast<int>(status.ExperienceForAKill));
    EXPECT_EQ(PickUpManager::Instance()->DroppedCount(), dropped + 1);
    game.Wait(300ms);
    game.Screenshot("passer-by-ragdoll");

    EXPECT_TRUE(Alarmed(coward));
    EXPECT_TRUE(Alarmed(officer));
    EXPECT_EQ(farAway.CurrentControllerType(), Type::Simple);
    game.Wait(1500ms);
    EXPECT_EQ(Brain(coward)->CurrentActionState(), ActionState::RunOut);
    EXPECT_EQ(Brain(officer)->CurrentActionState(), ActionState::Enemy);
    game.Screenshot("coward-flees-officer-draws");

    // The officer shoots the hero, and killed gun in hand leaves his rounds behind.
    const float health = hero.Health.Current;
    game.WaitUntil([&] { return hero.Health.Current < health; }, 10s);
    LookAt(officer.Position() + kUp);
    game.Screenshot("officer-shoots");
    // Weapon and place are noted while he lives, to be compared with the drop after his body has
    // had half a second to move.
    const auto* gun = dynamic_cast<const RangedWeapon*>(Brain(officer)->WeaponController->CurrentWeapon().Get());
    ASSERT_TRUE(gun) << "gun in hand";
    const int before = PickUpManager::Instance()->DroppedCount();
    const Vec3 fell = officer.Position();
    officer.StatusNpc->OnHit(DamageType::Bullet, hero, officer.StatusNpc->Health.Max * 2);
    game.Wait(500ms);
    ASSERT_TRUE(officer.StatusNpc->IsDead());
    Ref<BulletsPickup> rounds;
    for (const Ref<BulletsPickup>& lying : Scenes::FindAll<BulletsPickup>()) {
        if (Distance(Horizontal(lying->Position()), Horizontal(fell)) < 3) rounds = lying;
    }
    ASSERT_TRUE(rounds) << "his ammunition lies beside him";
    EXPECT_EQ(rounds->BulletType, gun->AmmoType);
    EXPECT_GT(PickUpManager::Instance()->DroppedCount(), before);
    LookAt(rounds->Position());
    game.Screenshot("officer-drops-rounds");
}

TEST_F(Reactions, AShotInTheAirAlarmsOnlyThoseWithinTenMetres) {
    BaseNPC& near = Put(NpcKind::Grandad, {-4, 0, 6});
    BaseNPC& officer = Put(NpcKind::PoliceOfficer, {5, 0, 5});
    BaseNPC& beyond = Put(NpcKind::Tourist, {9, 0, 14});
    DrawPistol();
    // The point lies 40 m up and 30 m along z, some 53 degrees above level, so the shot goes over
    // their heads. The three stand about 7.2, 7.1 and 16.6 m from the hero, on either side of the
    // ten metres.
    Aim(hero.Position() + Vec3{0, 40, 30});
    game.Press(Key::MouseLeft);
    game.Wait(300ms);
    EXPECT_TRUE(Alarmed(near));
    EXPECT_TRUE(Alarmed(officer));
    EXPECT_FALSE(Alarmed(beyond));
}

TEST_F(Reactions, PunchesHurtAPasserByButNotAFriend) {
    BaseNPC& stranger = Put(NpcKind::Builder, {0, 0, 1.1f});
    const float health = stranger.StatusNpc->Health.Current;
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Civilian, Relations::Friendly);
    for (int i = 0; i < 3; ++i) game.Press(Key::MouseLeft), game.Wait(500ms);
    EXPECT_EQ(stranger.StatusNpc->Health.Current, health);
    EXPECT_EQ(stranger.CurrentControllerType(), Type::Simple);

    FactionsManager::Instance()->ChangePlayerRelations(Faction::Civilian, Relations::Neutral);
    // The condition itself throws the punch, so the hero keeps hitting until one lands or 5 s are
    // over. The first health still serves as the mark, since the friendly punches had to leave it
    // unchanged.
    game.WaitUntil(
        [&] {
            game.Press(Key::MouseLeft);
            return stranger.StatusNpc->Health.Current < health;
        },
        5s);
    game.Screenshot("passer-by-punched");
    EXPECT_TRUE(Alarmed(stranger));
}

}  // namespace
}  // namespace Testing
