/*
 * Checks how factions stand to each other and to the player, and how the player's standing changes
 * with crimes, attacks, quiet time and a restart. Start() spawns the pools and a manager filled
 * with the city's relation table; each test then acts on that manager and reads the numeric
 * standing or the relation derived from it.
 */
#include "content/tables/characters/factions.h"

#include "game/character/hit_entity.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/factions/relation_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum Faction;
using enum Relations;

class Factions : public SceneTest {
protected:
    // Kept apart from SetUp so that a test can build the managers a second time after Restart().
    void Start() {
        Spawn<PoolManager>();
        factions = Spawn<FactionsManager>(
            [](FactionsManager& manager) { manager.m_RelationManager = Content::RelationTables(); });
    }
    void SetUp() override { Start(); }
    float Standing(Faction faction) const { return factions->GetPlayerRelationsValue(faction); }

    Ref<FactionsManager> factions;
};

TEST_F(Factions, RelationsHoldBothWaysRound) {
    constexpr NpcRelations kCases[] = {
        {NoneFaction, NoneFaction, Neutral}, {Gang, Gang, Friendly},       {Faction::Player, Transformer, Hostile},
        {Faction::Player, Gang, Hostile},    {Police, Civilian, Friendly}, {Yakuza, Civilian, Neutral},
    };
    for (const auto& [a, b, expected] : kCases) {
        EXPECT_EQ(factions->GetRelations(a, b), expected);
        EXPECT_EQ(factions->GetRelations(b, a), expected);
    }
}

TEST_F(Factions, CrimesStopCountingAtFiveStarsAndFadeAfterAQuietSpell) {
    factions->ChangePlayerRelations(Police, -9.5f);
    // One crime of the three counts: the police go from -9.5 to -10.5 and the civilians from 0 to
    // -1, and at five stars the other two change nothing.
    for (int i = 0; i < 3; ++i) factions->CommitedACrime();
    EXPECT_EQ(Standing(Police), -10.5f);
    EXPECT_EQ(Standing(Civilian), -1);
    EXPECT_EQ(factions->WantedStars(), 5);

    // The standing holds for 19.5 s without a crime; by 22.5 s it has risen enough to lose a star.
    RunSeconds(19.5f);
    EXPECT_EQ(Standing(Police), -10.5f);
    RunSeconds(3);
    EXPECT_EQ(factions->WantedStars(), 4);
    RunSeconds(30);
    // The recovery stops at exactly 0 and doesn't run on into a good standing.
    EXPECT_EQ(Standing(Police), 0);
}

TEST_F(Factions, AProtectedVictimCountsOnceInEachLife) {
    const Template citizen =
        Template::Define("Citizen", [](Object& root) { root.Add<HitEntity>().Faction = Civilian; });
    const Ref<HitEntity> victim = PoolManager::Instance()->GetFromPool<HitEntity>(citizen);
    // Five blows on the same living victim cost one point in all, and the gang member after him
    // costs nothing.
    for (int i = 0; i < 5; ++i) factions->PlayerAttackHuman(*victim);
    factions->PlayerAttackHuman(Spawn<HitEntity>([](HitEntity& thug) { thug.Faction = Gang; }));
    EXPECT_EQ(Standing(Police), -1);

    // Going back to the pool ends the victim's life, so the same object counts afresh on the next
    // blow.
    PoolManager::Instance()->ReturnToPool(victim);
    factions->PlayerAttackHuman(*victim);
    EXPECT_EQ(Standing(Police), -2);
}

TEST_F(Factions, AllButPoliceAndCiviliansRememberAcrossRuns) {
    for (const Faction faction : {Police, Civilian, Mafia}) factions->ChangePlayerRelations(faction, Friendly);
    // The standings must be saved before the restart, since the manager that holds them is
    // replaced by a new one.
    factions->SavePlayerRelations();
    Restart();
    Start();
    EXPECT_EQ(factions->GetPlayerRelations(Mafia), Friendly);
    EXPECT_EQ(Standing(Police), 0);
    EXPECT_EQ(Standing(Civilian), 0);
}

}  // namespace
}  // namespace Testing
