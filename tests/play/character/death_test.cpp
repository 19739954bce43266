/*
 * Kills the hero in several ways and follows him into his next life. A death stops the world and
 * makes an offer, which the tests answer either with `ReviveWithAdvert`, to go on where he fell,
 * or with a click on `GoDie`, to wake elsewhere. After that they wait for `PlayerDeadEvent` or for
 * a fixed time, since the hero is not fit to be checked until the sequence has run out.
 */
#include <gmock/gmock.h>

#include "content/city/layout/places.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/population/factions/factions_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Content::PlaceNamed;

// Just a scale of exactly zero counts, so slow motion does not pass for a frozen world.
bool IsFrozen() { return Time::Scale() == 0; }

// Full health does not prove that he is back in play; covering more than 2 m in a second shows
// that his body answers the keys again.
void ExpectHeCanRun(GameDriver& game) {
    const Vec3 before = game.Hero().Position();
    game.Hold(Key::W, 1s);
    EXPECT_GT(Distance(game.Hero().Position(), before), 2);
}

TEST(Death, TheWorldWaitsForTheOfferAndARevivalIsOnTheSpot) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const Vec3 spot = game.Hero().Position();
    game.Hero().Die();
    game.Wait(1s);
    // Two presses, because a menu opened by the first and closed by the second could set time
    // going again behind the offer.
    game.Press(Key::Escape);
    game.Press(Key::Escape);
    EXPECT_TRUE(IsFrozen());
    EXPECT_FALSE(Mouse::IsLocked());
    game.Screenshot("revive-offer");

    ReviveWithAdvert(game);
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(game.Hero().Health.Current, 1000);
    EXPECT_LT(Distance(game.Hero().Position(), spot), 0.5f);
    ExpectHeCanRun(game);
}

TEST(Death, ADeadlyFallLeavesOneHeroWhicheverHeChooses) {
    GameDriver game = GameDriver::InCity();
    for (const char* choice : {"Revive/Card/Revive", "GoDie"}) {
        SCOPED_TRACE(choice);
        // Leaves him so little health that the fall from 40 m is sure to kill him.
        game.Hero().Health.Setup(1, 0);
        game.PlaceHero(PlaceNamed("Start").Position + kUp * 40.0f);
        game.WaitUntil(IsFrozen, 8s);
        game.Wait(500ms);
        // Turning one side into a `string_view` compares the text; two plain `const char*` would
        // be compared by address.
        choice == std::string_view("GoDie") ? game.Click(choice) : ReviveWithAdvert(game, choice);
        game.Wait(8s);
        EXPECT_FALSE(game.Hero().CurrentRagdoll());
        EXPECT_EQ(game.Hero().Health.Current, game.Hero().Health.Max);
        ExpectHeCanRun(game);
    }
}

TEST(Death, WhoGivesUpWakesElsewherePoorerAndNotWanted) {
    // The killer decides where he wakes, save in water: the last row has a police killer too, yet
    // ends at the port. The sums differ by case: 600 - 500 = 100 after the gang's bullet, 1000 -
    // 1000 = 0 after the police's blast, while 600 stays untouched after their blow.
    constexpr struct {
        DamageType damage;
        Faction killer;
        int money;
        const char* wakesAt;
        int moneyLeft;
        DethType kind;
    } kCases[] = {
        {DamageType::Bullet, Faction::Gang, 600, "Hospital", 100, DethType::Shooting},
        {DamageType::MeleeHit, Faction::Police, 600, "Police Station", 600, DethType::None},
        {DamageType::Explosion, Faction::Police, 1000, "Police Station", 0, DethType::Explosion},
        {DamageType::Water, Faction::Police, 500, "Cargo Port", 0, DethType::Drowing},
    };

    GameDriver game = GameDriver::InCity();
    HitEntity& killer = Object::Create("Killer").Add<HitEntity>();
    const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
    std::vector<DethType> announced;
    // Collecting the kinds in a list, and not just setting a flag, lets the check below demand
    // exactly one announcement for a death.
    deaths->PlayerDeadEvent.Add(&killer, [&](DethType kind) { announced.push_back(kind); });

    for (const auto& row : kCases) {
        SCOPED_TRACE(row.wakesAt);
        // The wait further down ends when the list is no longer empty, so what the row before left
        // in it would end that wait too early.
        announced.clear();
        killer.Faction = row.killer;
        PlayerInfoManager::SetMoney(row.money);
        // Spoils his standing with the police beforehand, so that having no stars after he wakes
        // tells something.
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -7.0f);
        game.Hero().OnHit(row.damage, killer, 10'000);
        game.Wait(500ms);
        game.Click("GoDie");
        game.Wait(500ms);
        game.Screenshot("death-fall");
        game.WaitUntil([&] { return deaths->Links.DeadMessageText->Value == deaths->DeadMessage; }, 10s);
        game.Screenshot("death-message");
        // The announcement comes once he has been moved and charged, so place, money and health
        // are read after it.
        game.WaitUntil([&] { return !announced.empty(); }, 10s);
        game.Screenshot(fmt::format("death-{}", row.wakesAt));

        EXPECT_THAT(announced, ::testing::ElementsAre(row.kind));
        EXPECT_LT(Distance(game.Hero().Position(), PlaceNamed(row.wakesAt).Position), 0.5f);
        EXPECT_EQ(PlayerInfoManager::Money(), row.moneyLeft);
        EXPECT_EQ(FactionsManager::Instance()->WantedStars(), 0);
        EXPECT_EQ(game.Hero().Health.Current, game.Hero().Health.Max);
        ExpectHeCanRun(game);
    }
}

TEST(Death, FireAndBlastsLeaveAScorchedCorpseAndOtherDeathsTheUsualOne) {
    GameDriver game = GameDriver::InCity();
    HitEntity& killer = Object::Create("Killer").Add<HitEntity>();
    killer.Faction = Faction::Gang;
    int deaths = 0;
    PlayerDieManager::Instance()->PlayerDeadEvent.Add(&killer, [&](DethType) { ++deaths; });
    for (const DamageType damage : {DamageType::Explosion, DamageType::Energy, DamageType::Bullet}) {
        SCOPED_TRACE(static_cast<int>(damage));
        // The count runs on through the three deaths, so each round waits for it to pass the value
        // it started from.
        const int before = deaths;
        game.Wait(1s);
        game.Hero().OnHit(damage, killer, 10'000);
        game.Wait(500ms);
        game.Click("GoDie");
        game.Wait(300ms);
        // Taken while he is still down, as he has no ragdoll once he wakes; the reference is
        // needed afterwards to see that the corpse was put away.
        const Ref<Object> corpse = game.Hero().CurrentRagdoll();
        ASSERT_TRUE(corpse);
        const bool usual = corpse == PlayerManager::Instance()->PlayerRagdoll();
        // A bullet leaves the player's standing ragdoll, while a blast or energy must put a
        // different object in its place.
        EXPECT_EQ(usual, damage == DamageType::Bullet);
        if (damage == DamageType::Explosion) game.Screenshot("corpse-scorched");
        game.WaitUntil([&] { return deaths > before; }, 15s);
        EXPECT_FALSE(game.Hero().CurrentRagdoll());
        EXPECT_FALSE(corpse->IsActive());
    }
}

TEST(Death, KilledInFlightHeWakesNoLongerImmune) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    Player& hero = game.Hero();
    AnimationController& body = *PlayerManager::Instance()->AnimationController;
    body.SetCollisionInvulStatus(true);
    body.SetExplosionInvulStatus(true);
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    // Without proof that he was immune before he died, the last check could pass with nothing
    // having been cleared.
    ASSERT_TRUE(hero.RDCollInvul());
    hero.Die();
    game.Wait(500ms);
    game.Click("GoDie");
    game.Wait(8s);
    ASSERT_TRUE(hero.IsLive() && !hero.CurrentRagdoll());
    EXPECT_FALSE(hero.RDCollInvul() || hero.RDExpInvul());
}

}  // namespace
}  // namespace Testing
