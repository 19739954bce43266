/*
 * Sets a pooled tough on the smart controller twelve metres along z from the hero and waits for
 * the hero to lose health, then checks that the tough's own brain names the hero as its enemy.
 */
#include "content/templates/people/npcs.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;

/// The hero on the empty street, and people put beside him.
class Npcs : public HeroScene {
protected:
    BaseNPC& Put(NpcKind kind, Vec3 offset,
                 BaseNPC::NPCControllerType controller = BaseNPC::NPCControllerType::Simple) {
        const Vec3 at = hero.Position() + offset;
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), at, Yaw(180));
        BaseNPC& root = *npc.Get<BaseNPC>();
        root.ChangeController(controller);
        return root;
    }
    // Asks for the smart type, so it suits a person whom Put was told to run under Smart, not its
    // default Simple.
    Ref<SmartHumanoidController> Brain(const BaseNPC& npc) const {
        return npc.CurrentControllerAs<SmartHumanoidController>();
    }
};

TEST_F(Npcs, AToughOnGuardShootsTheHero) {
    StandAt(street);
    BaseNPC& tough = Put(NpcKind::BrickyardsTough, {0, 0, 12}, BaseNPC::NPCControllerType::Smart);
    game.Wait(500ms);
    game.Screenshot("tough-arrives");
    const float before = hero.Health.Current;
    game.WaitUntil([&] { return hero.Health.Current < before; }, 10s);
    game.Screenshot("tough-shoots");
    // The cast turns the hero's address into the same pointer type the target gives, so both sides
    // are compared as HitEntity pointers.
    EXPECT_EQ(Brain(tough)->EnemyTarget().Get(), static_cast<HitEntity*>(&hero));
}

}  // namespace
}  // namespace Testing
