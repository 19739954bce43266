#include "content/city/layout/places.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

std::vector<Ref<BaseNPC>> PeopleOf(Faction faction) {
    std::vector<Ref<BaseNPC>> found;
    for (const Ref<BaseNPC>& npc : Scenes::FindAll<BaseNPC>()) {
        if (npc->Host().IsActive() && npc->StatusNpc && npc->StatusNpc->Faction == faction) found.push_back(npc);
    }
    return found;
}

TEST(Quarters, TheToughsOfTheBrickyardsAttackTheHeroUnprovoked) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& court = Content::PlaceNamed("Ball Court");
    game.PlaceHero(court.Offset({0, 0, -12}), court.Heading);
    game.WaitUntil([] { return PeopleOf(Faction::Gang).size() >= 3; }, 8s);
    Player& hero = game.Hero();
    const float health = hero.Health.Current;
    game.WaitUntil([&] { return hero.Health.Current < health; }, 15s);
    game.Screenshot("brickyards-attack");
    const auto attackers = PeopleOf(Faction::Gang);
    EXPECT_TRUE(std::ranges::any_of(attackers, [&](const Ref<BaseNPC>& npc) {
        const auto brain = npc->CurrentControllerAs<SmartHumanoidController>();
        return brain && brain->EnemyTarget().Get() == static_cast<HitEntity*>(&hero);
    }));
}

TEST(Quarters, OfficersStandCalmByTheirStationUntilACrime) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& station = Content::PlaceNamed("Police Station");
    game.PlaceHero(station.Offset({0, 0, 10}), station.Heading + 180);
    game.Wait(2s);
    const auto officers = PeopleOf(Faction::Police);
    ASSERT_GE(officers.size(), 2u);
    for (const Ref<BaseNPC>& officer : officers)
        EXPECT_EQ(officer->CurrentControllerType(), BaseNPC::NPCControllerType::Simple);
    game.Screenshot("police-station");
    const Player& hero = game.Hero();
    const float health = hero.Health.Current;
    game.Wait(3s);
    EXPECT_EQ(hero.Health.Current, health);
}

}  // namespace
}  // namespace Testing
