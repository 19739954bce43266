/*
 * Puts the hero down at named places in the city and checks how the gang members and police
 * officers there treat him. The tests share no state: each starts its own game, lets it run so
 * that the place fills with people, then gathers one faction through PeopleOf and looks at its
 * controllers. Hostility is judged from the enemy target of the smart controller and from the
 * hero's health, calm from the simple controller and from health that stays as it was.
 */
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

// A snapshot of the moment of the call: people who arrive later are missing from it, so a test
// that waits must ask again to see them. The status is tested for null before its faction is read.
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

TEST(Quarters, OnlyToughsWhoCanSeeTheHeroComeForHimAndNotTheWholeQuarter) {
    GameDriver game = GameDriver::InCity();
    game.Hero().Immortal = true;
    const Content::Place& court = Content::PlaceNamed("Ball Court");
    game.PlaceHero(court.Offset({0, 0, -12}), court.Heading);
    // Metres that they see, and that one may have run on towards where he last saw him.
    constexpr float kSight = 20, kLastSeen = 8;
    std::size_t most = 0;
    // 24 looks 2.5 s apart cover 60 s. The variable most keeps the highest count of a single look,
    // not a sum: looks of 2, 5 and 3 give 5.
    for (int i = 0; i < 24; ++i) {
        game.Wait(2500ms);
        std::size_t after = 0;
        for (const Ref<BaseNPC>& npc : PeopleOf(Faction::Gang)) {
            const auto brain = npc->CurrentControllerAs<SmartHumanoidController>();
            if (!brain || brain->EnemyTarget().Get() != static_cast<HitEntity*>(&game.Hero())) continue;
            ++after;
            EXPECT_LT(Distance(npc->Position(), game.Hero().Position()), kSight + kLastSeen)
                << npc->Host().Name() << " comes from across the quarter";
        }
        most = std::max(most, after);
        if (i == 12) game.Screenshot("brickyards-toughs-who-see-him");
    }
    EXPECT_GE(most, 1u) << "those near him still attack";
    EXPECT_LE(most, 8u) << "no mob from all over the quarter";
}

TEST(Quarters, OfficersStandCalmByTheirStationUntilACrime) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& station = Content::PlaceNamed("Police Station");
    game.PlaceHero(station.Offset({0, 0, 10}), station.Heading + 180);
    game.Wait(2s);
    const auto officers = PeopleOf(Faction::Police);
    // At least two are demanded first, since over an empty list the loop would check nothing and
    // pass.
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
