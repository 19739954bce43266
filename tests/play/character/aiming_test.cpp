/*
 * Checks what the hero's aim finds and how the game shows it: the type of target a ray reports,
 * the crosshair's colour, and the place a shot starts from when he has no gun. The first two tests
 * put a dummy on the ray through the crosshair; the last sets two blocks in line before him
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "support/game_driver.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

HitEntity& PutUnderTheCrosshair() {
    Object& dummy = Object::Create("Dummy");
    // The dummy goes 8 m along the ray as it runs at this moment, so callers first give the camera
    // time to settle. Were the view to move afterwards, the dummy would no longer be under the
    // crosshair.
    dummy.SetPosition(TargetManager::Instance()->GetCameraScreenPointToRay().At(8));
    dummy.SetLayer(Layer::Character);
    dummy.Add<SphereCollider>();
    return dummy.Add<HitEntity>();
}

TEST(Aiming, OnlyTheLivingWhoAreNoFriendsAreEnemies) {
    constexpr struct {
        Faction faction;
        bool dead;
        TargetType expected;
    } kCases[] = {{Faction::Civilian, false, TargetType::Enemy},
                  {Faction::Player, false, TargetType::Default},
                  {Faction::Gang, true, TargetType::Default}};

    GameDriver game = GameDriver::InCity();
    game.Wait(2s);
    const Ref<TargetManager> aiming = TargetManager::Instance();
    HitEntity& dummy = PutUnderTheCrosshair();
    for (const auto& [faction, dead, expected] : kCases) {
        dummy.Faction = faction;
        dummy.Dead = dead;
        const CastResult result = aiming->CastWithRay(game.Hero(), aiming->GetCameraScreenPointToRay(), 0);
        EXPECT_EQ(result.TargetType, expected);
        // A friend or a corpse is still reported as the entity hit; it is the target type alone
        // that falls back to `Default`. The shot at the sky below gives `None`, which means
        // nothing was hit.
        EXPECT_EQ(result.HitEntity.Get(), &dummy);
    }
    EXPECT_EQ(aiming->ShootAt(game.Hero(), kUp, 20).TargetType, TargetType::None);
}

TEST(Aiming, TheCrosshairReddensOnATargetUntilAutoAimIsSwitchedOffForGood) {
    GameDriver game = GameDriver::InCity();
    // Looks the manager up afresh in each poll and places a new dummy, because the second call
    // comes after a relaunch, when what the first call used is gone.
    const auto reddens = [&] {
        game.Wait(2s);
        PutUnderTheCrosshair();
        return game.Eventually([] { return TargetManager::Instance()->CrosshairImage->Color == Colors::Red; }, 1s);
    };
    EXPECT_TRUE(reddens());

    game.Press(Key::Escape);
    game.Click("OpenSettings");
    game.Click("AutoAim/Toggle");
    game.Wait(500ms);
    game.Screenshot("auto-aim-setting");
    // Starting the game again makes the next check rest on the saved setting and not on the one in
    // memory.
    game.Relaunch();
    EXPECT_FALSE(reddens());
}

using BareHands = HeroScene;

TEST_F(BareHands, AShotWithoutAGunStartsWhereAGunWouldBeHeld) {
    ASSERT_FALSE(PlayerManager::Instance()->WeaponController()->CurrentRangedWeapon());
    // A line from the ground to the middle of the target, 1.5 m up and 10 m away, is 0.3 m up at 2
    // m, and so runs into this 0.6 m kerb. A shot from the height of a held gun passes over it.
    const Object& kerb = AddBlock({0, 0.3f, 2}, {4, 0.6f, 0.3f});
    const Object& target = AddBlock({0, 1.5f, 10}, {4, 3, 0.3f});
    LookAt(target.Position());
    const CastResult shot = TargetManager::Instance()->ShootFromCamera(hero, kZero, nullptr);
    EXPECT_EQ(shot.TargetObject, &target);
    EXPECT_NE(shot.TargetObject, &kerb);
}

}  // namespace
}  // namespace Testing
