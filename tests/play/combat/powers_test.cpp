/*
 * Uses the hero's powers through the number keys on dummies and passers-by, and checks the damage,
 * its type and its price with the police. The last test works a pair of fire eyes directly,
 * without the hero. Damage is read through Lost, and Health.Setup refills a victim between rounds.
 * The long waits matter: they let one power run out before the next is looked up or its victim is
 * changed.
 */
#include "content/templates/effects/power_effects.h"
#include "content/templates/people/npcs.h"
#include "engine/render/effects/line_renderer.h"
#include "game/combat/powers/fire_eyes.h"
#include "game/combat/powers/fx_laser.h"
#include "game/combat/powers/thrown_powers.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "support/target_range.h"

namespace Testing {
namespace {

using namespace Game;
using HarmfulPowers = TargetRange;

TEST_F(HarmfulPowers, BeamsHurtInEveryFrameThatIsNotPaused) {
    HitEntity& dummy = AddDummy({0, 1, 7});
    for (const Key key : {Key::Digit1, Key::Digit2}) {
        dummy.Health.Setup();
        game.Press(key);
        game.Wait(500ms);
        const Ref<RayPower> beam = Scenes::Find<RayPower>();
        ASSERT_TRUE(beam);
        // The beam has been burning for a while already, so damage is measured from here.
        const float before = Lost(dummy);
        game.RunFrames(30);
        game.Screenshot(key == Key::Digit1 ? "laser-hit" : "flame-hit");
        // Frames still run at scale 0, but the beam must not hurt in them. The scale goes back to
        // 1 because the waits that follow need time to pass.
        Time::SetScale(0);
        game.RunFrames(30);
        Time::SetScale(1);
        // Damage is per frame: with a Damage of 2, the 60 frames run here cost 60, not 120, since
        // half of them were paused.
        EXPECT_FLOAT_EQ(Lost(dummy) - before, 30 * beam->Damage);
        EXPECT_EQ(dummy.LastHitOwner.Get(), &hero);
        game.Wait(4s);
    }
}

TEST_F(HarmfulPowers, AThrowHomesInAndHitsOnlyTheFirstThatItTouches) {
    // Both dummies stand on the same spot, so a throw that did not stop at its first victim would
    // hurt the two of them.
    HitEntity &first = AddDummy({5, 1, 12}), &twin = AddDummy({5, 1, 12});
    first.Host().SetTag("Model");
    for (const auto& [key, type] : {std::pair{Key::Digit3, DamageType::Net},
                                    {Key::Digit4, DamageType::Ballon},
                                    {Key::Digit5, DamageType::Bubble}}) {
        first.Health.Setup();
        twin.Health.Setup();
        game.Press(key);
        // The thrown object appears some time after the key press, and its Damage must be read
        // while it exists.
        game.WaitUntil([] { return static_cast<bool>(Scenes::Find<ThrownPower>()); }, 1500ms);
        const float damage = Scenes::Find<ThrownPower>()->Damage;
        game.Wait(1500ms);
        // The sum equals one throw's damage only if exactly one of the pair was hit. Which one is
        // left open, so the next check picks whichever lost health.
        EXPECT_EQ(Lost(first) + Lost(twin), damage);
        EXPECT_EQ((Lost(first) > 0 ? first : twin).LastDamageType, type);
        EXPECT_FALSE(Scenes::Find<ThrownPower>());
    }

    // A net put right on the hero must vanish within 100 ms and leave him unhurt. The Ref turns
    // false once its object is gone.
    const Ref<Object> net = Content::WebEffect().Instantiate(hero.Position() + kUp);
    game.Wait(100ms);
    EXPECT_FALSE(net);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(HarmfulPowers, EachThrowFindsAPasserByAheadAndIsSpentOnHim) {
    for (const auto& [key, type] : {std::pair{Key::Digit3, DamageType::Net},
                                    {Key::Digit4, DamageType::Ballon},
                                    {Key::Digit5, DamageType::Bubble}}) {
        // A step to the side of the throw's straight path, so that only homing reaches him.
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Clerk),
                                                           hero.Position() + Vec3{1.5f, 0, 10}, Yaw(180));
        HitEntity& passerBy = *npc.Get<BaseNPC>()->StatusNpc;
        // Empty until the first damage, so a throw that misses fails the comparison below instead
        // of matching some default type.
        std::optional<DamageType> struck;
        passerBy.DamageEvent.Add(&passerBy, [&](float, Ref<HitEntity>) { struck = passerBy.LastDamageType; });
        game.Wait(300ms);
        game.Press(key);
        game.WaitUntil([&] { return struck.has_value(); }, 3s);
        EXPECT_EQ(struck, type);
        EXPECT_FALSE(Scenes::Find<ThrownPower>());
        // The handler refers to locals of this round, so it has to go before they do.
        passerBy.DamageEvent.RemoveAll(&passerBy);
        game.Wait(600ms);
        game.Screenshot(fmt::format("thrown-{}-on-a-passer-by", static_cast<int>(type)));
        game.Wait(1500ms);
    }
}

TEST_F(HarmfulPowers, BurningOrNettingSomeoneThePoliceProtectIsACrimeOnce) {
    FactionsManager& factions = *FactionsManager::Instance();
    // Asks afresh on each call. The value starts at 0 here and drops by one for each crime.
    const auto police = [&] { return factions.GetPlayerRelationsValue(Faction::Police); };
    HitEntity& thug = AddDummy({0, 1, 7});
    thug.Faction = Faction::Gang;
    game.Press(Key::Digit1);
    game.Wait(1s);
    EXPECT_GT(Lost(thug), 0);
    EXPECT_EQ(police(), 0);
    // Lets the first beam end before the same dummy becomes a civilian, or its remains would count
    // against the hero.
    game.Wait(4s);

    thug.Faction = Faction::Civilian;
    thug.Health.Setup();
    game.Press(Key::Digit1);
    game.Wait(1s);
    game.Screenshot("laser-on-a-civilian");
    // Every frame hurts, but one victim is one crime.
    EXPECT_GT(Lost(thug), 0);
    EXPECT_EQ(police(), -1);
    game.Wait(4s);

    HitEntity& passerBy = AddDummy({5, 1, 12});
    passerBy.Faction = Faction::Civilian;
    passerBy.Host().SetTag("Model");
    game.Press(Key::Digit3);
    game.WaitUntil([&] { return Lost(passerBy) > 0; }, 3s);
    // A second victim is a second crime, which takes the value from -1 to -2.
    EXPECT_EQ(police(), -2);
}

TEST_F(HarmfulPowers, AGunsBeamsReachTheHitInKinksAndFade) {
    Object& head = Template::Find("FireEyes").Instantiate(street + Vec3{1.5f, 1.5f, 0});
    FireEyes& eyes = *head.Get<FireEyes>();
    // Only a direction is given, no point of impact, and the beam then runs 100 units that way.
    eyes.LastHitDirectionVector = kForward;
    eyes.AfterAttackEvent(eyes);
    const LineRenderer& beam = *Scenes::FindObject("GunBeam(Clone)")->Get<LineRenderer>();
    EXPECT_NEAR(Distance(beam.Points.front(), beam.Points.back()), 100, 0.01f);

    eyes.LastHitPosition = head.Position() + kForward * 12.0f;
    eyes.AfterAttackEvent(eyes);
    // The beam is still drawn 450 ms after the shot and must be empty after another 100 ms, so the
    // wait cannot be stretched much.
    game.Wait(450ms);
    game.Screenshot("gun-beam");
    // Fatal on failure, since the next check reads the last point. Four points make three
    // stretches, which give the beam its kinks.
    ASSERT_EQ(beam.Points.size(), 4u);
    EXPECT_THAT(beam.Points.back(), IsNear(eyes.LastHitPosition, 0.11f));
    // The other eye draws a beam of its own.
    const auto beams = Scenes::FindAll<LineRenderer>();
    EXPECT_EQ(std::ranges::count_if(beams, [](const Ref<LineRenderer>& line) { return line->Points.size() == 4; }), 2);
    game.Wait(100ms);
    EXPECT_TRUE(beam.Points.empty());
    // The beam is an object of its own, and it must be switched off together with the head that
    // fired it.
    head.SetActive(false);
    EXPECT_FALSE(beam.Host().IsActive());
}

}  // namespace
}  // namespace Testing
