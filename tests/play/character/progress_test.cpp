/*
 * Plays the hero's progress through a running city: powers, stamina, on-screen warnings, upgrades
 * and the switch to another hero. Every test builds its own GameDriver first, because the helpers
 * dereference the managers' Instance() unchecked. The driver then moves game time on by waits, key
 * presses and frames, and the checks read both the managers' state and what the displays show.
 * Tests that change a stat give the game time before they look at its bar or sound.
 */
#include <gtest/gtest.h>

#include "content/tables/shop/abilities.h"
#include "content/templates/hero/hero_template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/character/abilities/player_ability_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/upgrade_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/population/factions/factions_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Neither the lookup nor the cast is checked, so the id must belong to an ability item.
GameItemAbility& Ability(Content::AbilityId id) { return *ItemsManager::Instance()->GetItem(id).As<GameItemAbility>(); }
AnimationController& Body() { return *PlayerManager::Instance()->AnimationController; }
// Reads the slider and not the stat itself, so a bar that has stopped following its stat is
// caught. The value is a share of the full bar: a hero who has lost a quarter of his health shows
// 0.75.
float Shown(const CharacterStat& stat) { return stat.StatDisplay->Get<Ui::Slider>()->Value(); }

TEST(Abilities, OnlyTheFirstStartHandsOutPowersAndChangesOutlastARestart) {
    GameDriver game = GameDriver::InCity();
    EXPECT_TRUE(Body().useRope && Body().UseSuperFly && Body().EnableClimbWalls);
    EXPECT_TRUE(PlayerAbilityManager::IsAbilityAdded(Ability(Content::kSuperKick)));
    EXPECT_FALSE(Body().useSuperheroLandings);

    // One starting power goes and one that was not handed out comes. A relaunch that gave out the
    // starting set again would get both wrong.
    PlayerAbilityManager::RemoveAbility(Ability(Content::kFlight));
    PlayerAbilityManager::AddAbility(Ability(Content::kSuperLanding), 4);
    game.Relaunch();
    game.Wait(1s);
    // Body() looks the controller up at each call, so this reads the relaunched game's hero and
    // not the earlier one.
    EXPECT_TRUE(Body().useRope && Body().useSuperheroLandings);
    // Removing the power does not undo the purchase: flight still counts as bought, yet the key
    // below must not lift him.
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(Ability(Content::kFlight)));
    game.Press(Key::F);
    EXPECT_FALSE(game.Hero().IsFlying());
}

TEST(Abilities, AHeroLandingDoesNotHurt) {
    GameDriver game = GameDriver::InCity();
    PlayerAbilityManager::AddAbility(Ability(Content::kSuperLanding), 1);
    const Vec3 ground = game.Hero().Position();
    game.PlaceHero(ground + kUp * 40.0f);
    // The height condition matters because the on-ground flag may still hold from before he was
    // placed 40 m up, which would end the wait at once.
    game.WaitUntil([&] { return Body().AnimOnGround() && game.Hero().Position().y < ground.y + 1; }, 8s);
    game.Wait(200ms);
    EXPECT_EQ(game.Hero().Health.Current, game.Hero().Health.Max);
    EXPECT_FALSE(game.Hero().CurrentRagdoll());
}

TEST(Stamina, LowStaminaFlashesTheBarAndWarnsUntilHeHasRested) {
    GameDriver game = GameDriver::InCity();
    CharacterStat& stamina = game.Hero().stats.stamina;
    stamina.Setup(0.1f * stamina.Max, 0);
    const Ref<Ui::Image> flash = stamina.StatDisplay->Host().Find("Flash")->Get<Ui::Image>();
    game.WaitUntil([&] { return flash->Color.a > 0.3f; }, 1s);
    game.Screenshot("low-stamina");
    EXPECT_TRUE(game.Shows("LowStamina") && game.Hero().StaminaAduioSource->IsPlaying());

    game.Wait(10s);
    EXPECT_FALSE(game.Shows("LowStamina") || game.Hero().StaminaAduioSource->IsPlaying());
    EXPECT_EQ(flash->Color.a, 0);
    // He began at a tenth of the maximum, so the bar must show at least a doubling after the rest.
    EXPECT_GT(Shown(stamina), 0.2f);
}

TEST(Warnings, EachWarningOfTheHeroHasAPlaceClearOfTheOthersAndOfTheDisplaysOnEveryScreen) {
    GameDriver game = GameDriver::InCity({}, [] { GlobalContants->loadOpenWorldMode = true; });
    game.Wait(1s);
    GameEventManager& hub = *GameEventManager::Instance();
    hub.MarkedQwest = hub.FindQwest("Tasko");
    // Stops here if the quest is not found, since the layout is to be judged with a marked quest.
    ASSERT_TRUE(hub.MarkedQwest);
    // Too high, out of breath and out of bullets at once, in a kill streak.
    Player& hero = game.Hero();
    game.Hold(Key::F, 1s);
    hero.Host().SetPosition(WithY(hero.Position(), 110));
    hero.stats.stamina.Setup(0.1f * hero.stats.stamina.Max, 0);
    game.Wait(500ms);
    const Ref<Object> screen = Scenes::FindObject("Game");
    // Nobody has fired or killed here, so these two are switched on by hand. The height and
    // stamina warnings have to appear through the game's own rules.
    for (const char* shown : {"NoBullets", "Combo"}) screen->Find(shown)->SetActive(true);

    // Finds the object and its rectangle afresh at each call, so the result belongs to the current
    // window size.
    const auto rectOf = [&](std::string_view name) { return screen->Find(name)->Get<Ui::Rectangle>()->ScreenRect(); };
    constexpr std::string_view kWarnings[] = {"Danger", "LowStamina", "NoBullets"};
    constexpr std::string_view kDisplays[] = {"MiniMap", "Status", "Quest", "Log",        "Purse",
                                              "Wanted",  "Weapon", "Combo", "ShopButton", "Crosshair"};
    // Three shapes of screen: 4:3, 16:9 and the wide 21:9.
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{1680, 720}}) {
        game.Resize(size);
        // The layout needs frames to follow the new size before rectangles are compared.
        game.RunFrames(2);
        game.Screenshot(fmt::format("warnings-{}x{}", size.x, size.y));
        for (auto warning = std::begin(kWarnings); warning != std::end(kWarnings); ++warning) {
            // A hidden warning could pass the overlap checks without ever being seen, so it must
            // be active first.
            ASSERT_TRUE(screen->Find(*warning)->IsActive()) << *warning;
            const Rect area = rectOf(*warning);
            for (const std::string_view other : kDisplays)
                EXPECT_FALSE(area.Overlaps(rectOf(other))) << *warning << " over " << other << " at " << size.x;
            for (const Ref<ButtonHandler>& button : screen->Find("Controls")->GetAllInChildren<ButtonHandler>())
                EXPECT_FALSE(area.Overlaps(button->Get<Ui::Rectangle>()->ScreenRect()))
                    << *warning << " over " << button->Host().Name() << " at " << size.x;
            // Starting one past the current warning compares each pair once, three pairs per size,
            // and no warning with itself.
            for (auto later = std::next(warning); later != std::end(kWarnings); ++later)
                EXPECT_FALSE(area.Overlaps(rectOf(*later))) << *warning << " over " << *later << " at " << size.x;
        }
    }
}

TEST(Upgrades, AKillEarnsALevelWhosePointBuysMoreHealth) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    Player& hero = game.Hero();
    for (const Faction faction : {Faction::Player, Faction::Gang}) {
        HitEntity& victim = Object::Create("Victim").Add<HitEntity>();
        victim.Faction = faction;
        victim.ExperienceForAKill = 1500;
        victim.Initialization();
        victim.Die(hero);
    }
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(PlayerInfoManager::Experience(), 400);

    // Kept from before the upgrade, as the yardstick for the health at the end.
    const float most = hero.Health.Max;
    hero.OnHit(DamageType::MeleeHit, {}, most / 4);
    EXPECT_NEAR(Shown(hero.Health), 0.75f, 0.01f);
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -5.0f);
    game.Wait(700ms);
    game.Screenshot("level-up");

    Object& screen = Object::Create("Upgrades");
    // Kept inactive while its parts are added and linked, so that activation finds the stat, bar
    // and image already set.
    screen.SetActive(false);
    screen.Add<UpgradeManager>();
    UpgradeElement& element = screen.Add<UpgradeElement>();
    element.stat = StatsList::Health;
    element.progressBar = screen.Add<Ui::Slider>();
    element.ButtonImage = screen.Add<Ui::Image>();
    screen.Add<Ui::Rectangle>();
    screen.SetActive(true);
    // One more click than there are points: the second must change nothing, leaving the stat at 1.
    for (int clicks = 0; clicks < 2; ++clicks) element.Upgrade();
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    // He was wounded before, so exceeding the old maximum takes both a higher limit and refilled
    // health.
    EXPECT_GT(hero.Health.Current, most);
    EXPECT_FALSE(element.IsCanRaise());
}

TEST(Switching, AnotherHeroTakesOverPlaceCameraAndBarsAndHandsThemBack) {
    GameDriver game = GameDriver::InCity();
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    const Ref<Player> first = game.Hero();
    // Asks the driver for the hero at each step, so it tests whoever is in charge now. The place
    // is compared before any time passes, because the walk that follows moves him.
    const auto expectInCharge = [&](Vec3 from) {
        EXPECT_LT(Distance(game.Hero().Position(), from), 0.01f);
        EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref(&game.Hero().Host()));
        game.Wait(1s);
        game.Hold(Key::W, 1s);
        EXPECT_GT(Distance(game.Hero().Position(), from), 2);

        const float before = game.Hero().stats.stamina.Current;
        game.Press(Key::Space);
        // The jump costs about 5 stamina; the bar must then drop below full, which shows it
        // follows this hero.
        EXPECT_NEAR(before - game.Hero().stats.stamina.Current, 5, 0.5f);
        EXPECT_LT(Shown(game.Hero().stats.stamina), 1);
        game.Wait(3s);
    };

    heroes->SwitchPlayer(Content::HeroTemplate());
    const Ref<Player> second = game.Hero();
    EXPECT_FALSE(first->Host().IsActive());
    expectInCharge(first->Position());

    // Copied as a plain position, because the second hero no longer exists after the reset, as the
    // last check confirms.
    const Vec3 reached = second->Position();
    heroes->ResetPlayer();
    expectInCharge(reached);
    EXPECT_TRUE(heroes->PlayerIsDefault());
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Testing
