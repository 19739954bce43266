/*
 * Puts the hero on a dinosaur, a horse and a dragon through the game screen, then checks which
 * buttons show, what the keys do and how he gets off again. The tests start from the same open
 * spot in the city and share helpers for the buttons he has on foot and for the smoke left behind.
 * Time matters throughout: the waits are set against the lengths of bites, smoke and take-offs, so
 * moving a check can change what it proves.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/people/npcs.h"
#include "engine/animation/animator.h"
#include "game/camera/input/input_manager.h"
#include "game/character/player/player.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/ui/screen/ui_game.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// The smoke is one object switched on and off, so this tells that a cloud shows but not which
// dismount raised it.
bool SmokeShows() { return UIGame::Instance()->particleToDeactive->IsActive(); }

/// Away from the boards by the start, whose button the get-off key also works.
GameDriver InTheOpen() {
    // The first second lets the city settle before he is moved, and the 300 ms after it let the
    // buttons follow his new place.
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    game.PlaceHero(Content::PlaceNamed("Start").Offset({20, 0, 20}));
    game.Wait(300ms);
    return game;
}

/// The buttons that he has on foot and no creature has.
constexpr const char* kOnFootOnly[] = {"ShootRope", "TakeOff/Fly"};

void ExpectOnFootButtons(GameDriver& game, bool shown) {
    // Both buttons must agree with shown. The name is streamed out so that a failure tells which
    // of them did not.
    for (const char* button : kOnFootOnly) EXPECT_EQ(game.Shows(button), shown) << button;
}

/// Smoke where he got off, gone 3 s later, and his own flight back.
void ExpectSmokeAndFlightBack(GameDriver& game, std::string_view shot) {
    // The looks come at 0.5 s and at 0.5 + 2.7 = 3.2 s after the call, on either side of the 3 s
    // the smoke lasts. Call this straight after he gets off, or the second look proves less.
    game.Wait(500ms);
    EXPECT_TRUE(SmokeShows());
    game.Screenshot(shot);
    game.Wait(2700ms);
    EXPECT_FALSE(SmokeShows());
    // His own flight button has to be back before F is pressed. The helper leaves him in the air,
    // so a caller that needs him on foot must land him.
    game.WaitUntil([&] { return game.Shows("TakeOff/Fly"); }, 2s);
    game.Press(Key::F);
    game.WaitUntil([&] { return game.Hero().IsFlying(); }, 2s);
}

TEST(MountButtons, TheDinosaurBitesWithTheKickKeyAndLetsHimOffInACloud) {
    GameDriver game = InTheOpen();
    Player& hero = game.Hero();
    ExpectOnFootButtons(game, true);
    // Neither may show before he mounts, or their presence later would prove nothing.
    EXPECT_FALSE(game.Shows("GetOffDino") || SmokeShows());

    UIGame::Instance()->ActivateDino();
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("GetOffDino"));
    EXPECT_FALSE(game.Shows("GetOffHorse"));
    ExpectOnFootButtons(game, false);
    // With nobody in reach there is nothing to bite.
    EXPECT_FALSE(game.Shows("DinoBite"));
    // Nor does it fly, or swing on the rope, by key.
    game.Press(Key::F);
    game.Press(Key::Q);
    game.Wait(500ms);
    EXPECT_FALSE(hero.IsFlying());

    // The victim is put 2.2 ahead of the hero, within reach of the jaws, which is what brings up
    // the bite button that was missing a moment ago.
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Builder),
                                                       hero.Position() + hero.Forward() * 2.2f, Yaw(180));
    // The cast to a reference throws if this person has another kind of status, so a wrong
    // template ends the test here rather than at the health checks.
    const auto& victim = dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    const float health = victim.HealthStat().Current;
    game.WaitUntil([&] { return game.Shows("DinoBite"); }, 2s);
    game.Screenshot("mount-dino-bite");
    game.Touch("DinoBite");
    // The bite is followed through three moments after the touch: at 0.2 s the animation flag is
    // up, by 0.8 s the health has dropped, and by 1.6 s the flag is down again.
    game.Wait(200ms);
    EXPECT_TRUE(hero.dino->GetBool("dobite"));
    game.Wait(600ms);
    EXPECT_LT(victim.HealthStat().Current, health);
    game.Wait(800ms);
    EXPECT_FALSE(hero.dino->GetBool("dobite"));

    game.Touch("GetOffDino");
    // Checked with no wait between, so getting off must take effect by the time Touch returns.
    // Joined by "or" under EXPECT_FALSE, each of the three has to be false.
    EXPECT_FALSE(hero.isDinoActive || game.Shows("GetOffDino") || game.Shows("DinoBite"));
    ExpectOnFootButtons(game, true);
    ExpectSmokeAndFlightBack(game, "mount-dino-smoke");
}

TEST(MountButtons, TheHorseIsLeftByKeyOrByDying) {
    constexpr int kPistol = 108, kSidearmSlot = 2;
    GameDriver game = InTheOpen();
    Player& hero = game.Hero();
    UIGame& screen = *UIGame::Instance();
    WeaponController& weapons = *hero.Get<WeaponController>();
    // The pistol has to be in the slot before the slot is chosen. The assertion below makes sure
    // that he really holds it, otherwise his bare fists on the horse would show nothing.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol)), kSidearmSlot,
                        false);
    weapons.ChooseSlot(kSidearmSlot);
    game.Wait(500ms);
    ASSERT_TRUE(weapons.CurrentRangedWeapon());

    // He rides with bare fists, picked as on the weapon panel.
    screen.ActivateHorse();
    game.Wait(300ms);
    EXPECT_FALSE(weapons.CurrentRangedWeapon());
    ASSERT_TRUE(game.Shows("GetOffHorse"));
    EXPECT_FALSE(game.Shows("GetOffDino") || game.Shows("DinoBite"));
    ExpectOnFootButtons(game, false);
    game.Screenshot("mount-horse-buttons");
    game.Press(Key::E);
    EXPECT_FALSE(hero.isHorseActive || game.Shows("GetOffHorse"));
    // The hero's own model must be showing again once he is off the horse.
    EXPECT_TRUE(hero.rootModel->IsActive());
    ExpectSmokeAndFlightBack(game, "mount-horse-smoke");
    game.Wait(1s);
    // The helper above left him flying. F brings him down, so that the second ride begins on the
    // ground.
    game.Press(Key::F);

    // Death takes him off too, and he comes back on foot.
    game.WaitUntil([&] { return !hero.IsFlying(); }, 3s);
    screen.ActivateHorse();
    game.Wait(300ms);
    hero.Die();
    game.WaitToShow("GoDie");
    game.Click("GoDie");
    game.WaitUntil([&] { return hero.IsLive(); }, 10s);
    // Both the flag and the horse's own object are checked, since a ride could end in the one and
    // leave the horse standing in the other.
    EXPECT_FALSE(hero.isHorseActive || hero.horse->Host().IsActive());
    game.WaitUntil([&] { return game.Shows("TakeOff/Fly"); }, 5s);
    EXPECT_FALSE(game.Shows("GetOffHorse"));
    ExpectOnFootButtons(game, true);
    game.Screenshot("mount-horse-after-death");
}

// Follows one ride from the ground to the leap, then tries his own flight in full: the aim pad,
// landing and a new take-off. At the end he mounts again while already in the air.
TEST(MountButtons, TheDragonKeepsHimUpUntilHeLeapsOffItsBack) {
    GameDriver game = InTheOpen();
    Player& hero = game.Hero();

    UIGame::Instance()->ActivateDragon();
    game.Wait(1500ms);
    ASSERT_TRUE(hero.IsFlying());
    EXPECT_TRUE(game.Shows("DragonFlame") && game.Shows("DragonJump"));
    // It neither lands nor aims, by button or by key.
    EXPECT_FALSE(game.Shows("Flying/Landing/Fly") || game.Shows("Flying/Aiming/Attack"));
    game.Press(Key::F);
    game.Wait(1s);
    EXPECT_TRUE(hero.IsFlying());

    // It breathes fire from its jaws, ahead of the rider.
    game.Touch("DragonFlame");
    game.Wait(300ms);
    const Ref<Object> flame = Scenes::FindObject("FlameEffect(Clone)");
    ASSERT_TRUE(flame);
    // The dot product measures how far the flame lies along his forward direction, leaving out any
    // shift to the side. A flame 2 ahead and 1 to the left gives 2 and passes; one 2 to the side
    // and level with him gives 0 and fails.
    EXPECT_GT(Dot(flame->Position() - hero.Position(), hero.Forward()), 1.5f);
    game.Screenshot("mount-dragon-buttons");
    game.Wait(4500ms);

    // Read before the leap, to be compared half a second after it: he must have gained more than
    // 0.5 in height instead of dropping off the dragon's back.
    const float height = hero.Position().y;
    game.Press(Key::Space);
    EXPECT_FALSE(hero.isDragonActive || hero.dragon->Host().IsActive());
    EXPECT_FALSE(game.Shows("DragonFlame") || game.Shows("DragonJump"));
    game.Wait(500ms);
    EXPECT_GT(hero.Position().y, height + 0.5f);
    EXPECT_TRUE(hero.IsFlying());
    // He stays up on his own wings now, so these must be on as well as the flying state.
    EXPECT_TRUE(UIGame::Instance()->wingsMachine->IsActive());
    game.WaitUntil([&] { return game.Shows("Flying/Landing/Fly"); }, 2s);
    EXPECT_TRUE(game.Shows("Flying/Aiming/Attack"));
    EXPECT_TRUE(SmokeShows());
    game.Screenshot("mount-dragon-left");
    // His aim pad is back, and fires.
    const Vec2 pad = game.PlaceOf("Flying/Aiming/Attack");
    game.TouchDown(0, pad);
    // The finger stays down while two frames run, so that the press has reached the input manager
    // when it is asked. Releasing it first would lose the very thing being checked.
    game.RunFrames(2);
    EXPECT_TRUE(InputManager::Instance()->GetInput(InputType::Fire, false));
    game.TouchUp(0, pad);
    game.RunFrames(2);

    // He lands on his own, and takes off again.
    game.Touch("Flying/Landing/Fly");
    game.WaitUntil([&] { return !hero.IsFlying(); }, 3s);
    game.WaitUntil([&] { return game.Shows("TakeOff/Fly"); }, 2s);
    game.Press(Key::F);
    game.WaitUntil([&] { return hero.IsFlying(); }, 2s);

    // Taken in the air, it keeps him there.
    game.Wait(1s);
    UIGame::Instance()->ActivateDragon();
    game.Wait(1s);
    EXPECT_TRUE(hero.IsFlying() && hero.isDragonActive);
}

TEST(MountButtons, ACreatureGotInTheAirComesDownToBeLeft) {
    GameDriver game = InTheOpen();
    Player& hero = game.Hero();
    game.Press(Key::F);
    game.WaitUntil([&] { return hero.IsFlying(); }, 2s);
    game.Wait(1s);
    // Mounted in mid-air, the dinosaur does not offer its get-off button until he has landed, so
    // the landing comes first and the button is waited for.
    UIGame::Instance()->ActivateDino();
    game.Wait(500ms);
    game.Touch("Flying/Landing/Fly");
    game.WaitUntil([&] { return !hero.IsFlying(); }, 3s);
    game.WaitUntil([&] { return game.Shows("GetOffDino"); }, 2s);
    // And it does not take off again.
    game.Press(Key::F);
    game.Wait(500ms);
    EXPECT_FALSE(hero.IsFlying());
    game.Touch("GetOffDino");
    EXPECT_FALSE(hero.isDinoActive);
}

TEST(MountButtons, LeapingOffAtOnceLeavesHimWithHisOwnWingsOrOnHisFeet) {
    GameDriver game = InTheOpen();
    Player& hero = game.Hero();
    // Taken before the loop, as both passes compare his flying with this same object.
    const Ref<Object> wings = UIGame::Instance()->wingsMachine;
    // Leaves the dragon after 3 frames and again after 12, to catch the take-off at two different
    // stages.
    for (const int frames : {3, 12}) {
        SCOPED_TRACE(frames);
        UIGame::Instance()->ActivateDragon();
        game.RunFrames(frames);
        game.Press(Key::Space);
        EXPECT_FALSE(hero.isDragonActive);
        game.Wait(2s);
        // Whatever the dragon had begun of taking off is over: he flies only with his wings on.
        EXPECT_EQ(hero.IsFlying(), wings->IsActive());
        if (hero.IsFlying()) {
            game.Touch("Flying/Landing/Fly");
            game.WaitUntil([&] { return !hero.IsFlying(); }, 3s);
        }
        game.Wait(500ms);
    }
}

}  // namespace
}  // namespace Testing
