/*
 * Checks pickups by walking the hero through them: street money, money dropped by a killed man,
 * health kits, and the pistol and rounds near the start. WalkInto places a pickup ahead and holds
 * the walk key while a condition is watched, and Heard and LogLines supply evidence of the sound
 * and the log. Another test fills the pickup manager to its limit to see which drop gives way.
 */
#include <gmock/gmock.h>

#include "content/city/layout/places.h"
#include "content/templates/people/npcs.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using testing::Contains;

constexpr int kPistol = 108;

// True only while the clip is playing, so callers have to poll it during the walk and not after
// it.
bool Heard(std::string_view clip) {
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        if (source->IsPlaying() && source->Clip().Name() == clip) return true;
    }
    return false;
}

std::vector<std::string> LogLines() {
    std::vector<std::string> texts;
    for (const Ref<Ui::Text>& text : Scenes::FindObject("Game/Log")->GetAllInChildren<Ui::Text>())
        texts.push_back(text->Value);
    return texts;
}

/// Puts the pickup two steps ahead of the hero, who then walks through it; true once `taken` holds.
bool WalkInto(
    GameDriver& game, const std::function<Ref<PickUp>(Vec3)>& place,
    const std::function<bool()>& taken = [] { return false; }) {
    // "Ahead" is taken from where the hero faces now, so he must not be turned between placing and
    // walking.
    const Vec3 ahead = game.Hero().Position() + game.Hero().Host().Forward() * 2.f;
    place(ahead);
    game.KeyDown(Key::W);
    // With the default condition, which is never true, the key stays down for the full 1500 ms and
    // the result is false; such callers check the effect themselves.
    const bool seen = game.Eventually(taken, 1500ms);
    game.KeyUp(Key::W);
    // Leaves a moment for the pickup's effects to settle before the caller reads them.
    game.Wait(300ms);
    return seen;
}

TEST(Pickups, MoneyFromTheStreetPaysBetween80And120WithASoundAndALogLine) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const int before = PlayerInfoManager::Money();
    const bool heard = WalkInto(
        game, [](Vec3 at) { return PickUpManager::Instance()->GenerateMoneyOnPoint(at); },
        [] { return Heard("MoneyPickup"); });
    // The amount varies within a range, so the gain is measured first and then used to build the
    // expected log line.
    const int gained = PlayerInfoManager::Money() - before;
    EXPECT_GE(gained, PickUpManager::MinMoney);
    EXPECT_LE(gained, PickUpManager::MaxMoney);
    EXPECT_TRUE(heard);
    game.Screenshot("money-taken");
    EXPECT_THAT(LogLines(), Contains(std::to_string(gained) + "$"));
    EXPECT_EQ(PickUpManager::Instance()->DroppedCount(), 0);
}

TEST(Pickups, AManKilledInTheStreetDropsMoneyThatTheHeroWalksOver) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const Vec3 ahead = game.Hero().Position() + game.Hero().Host().Forward() * 4.f;
    // He is taken from the pool four steps ahead, so the walk of 2500 ms below leads over whatever
    // he drops.
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Clerk), ahead,
                                                       game.Hero().Rotation());
    game.Wait(300ms);
    const int before = PlayerInfoManager::Money();
    npc.Get<BaseNPC>()->StatusNpc->Die(game.Hero());
    game.Wait(200ms);
    EXPECT_EQ(PickUpManager::Instance()->DroppedCount(), 1);
    game.Screenshot("dropped-money");
    game.Hold(Key::W, 2500ms);
    const int gained = PlayerInfoManager::Money() - before;
    EXPECT_GE(gained, PickUpManager::MinMoney);
    EXPECT_LE(gained, PickUpManager::MaxMoney);
}

TEST(Pickups, TheTwentyFirstDropPutsTheOldestAwayAndAPutAwayPickupIsNoLongerCounted) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const Ref<PickUpManager> manager = PickUpManager::Instance();
    // Six units to the side, so that the hero doesn't collect the drops while they are being
    // counted.
    const Vec3 aside = game.Hero().Position() + Vec3{6, 0, 0};
    std::vector<Ref<PickUp>> drops;
    for (int i = 0; i < PickUpManager::MaxPlacedPickups; ++i)
        drops.push_back(manager->GenerateMoneyOnPoint(aside + Vec3{0, 0, 0.5f * i}));
    EXPECT_EQ(manager->DroppedCount(), 20);
    // The 21st drop is of another kind, which shows that ammunition and money share one limit.
    manager->GenerateBulletsOnPoint(aside + Vec3{1, 0, 0}, AmmoTypes::cal12);
    EXPECT_FALSE(drops.front()->Host().IsActive());
    EXPECT_TRUE(manager->PickupWasTaked(*drops.front()));
    // Still 20: one was added and the oldest was put away.
    EXPECT_EQ(manager->DroppedCount(), 20);

    // One that leaves for another reason, such as its sector going quiet, leaves the count too.
    drops[1]->ReturnPickup();
    EXPECT_EQ(manager->DroppedCount(), 19);
    // Asking for bullets of no type is an error that throws and doesn't just give an empty pickup.
    EXPECT_THROW(manager->GenerateBulletsOnPoint(aside, AmmoTypes::None), std::runtime_error);
}

TEST(Pickups, AMediumKitHealsFortyPercentAndStaysWhileTheHeroIsUnhurt) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    CharacterStat& health = game.Hero().HealthStat();
    // Regeneration is switched off so that the kit is the only source of healing in the sum below.
    health.RegenPerSecond = 0;
    health.Current = health.Max / 2;
    WalkInto(game,
             [](Vec3 at) { return PickUpManager::Instance()->GenerateHealthPackOnPoint(at, HealthPackType::Medium); });
    // The healing is 40 percent of the maximum, cut to a whole number: with a maximum of 100,
    // health goes from 50 to 90, and the log reads "+40HP".
    EXPECT_FLOAT_EQ(health.Current, health.Max / 2 + std::trunc(health.Max * 0.4f));
    EXPECT_THAT(LogLines(), Contains("+40HP"));

    ASSERT_GE(health.Current, 1);
    // At full health the kit must be left lying, so its reference is kept to see that it is still
    // active after he has walked over it.
    health.Current = health.Max;
    Ref<PickUp> kit;
    const Vec3 ahead = game.Hero().Position() + game.Hero().Host().Forward() * 2.f;
    kit = PickUpManager::Instance()->GenerateHealthPackOnPoint(ahead, HealthPackType::Medium);
    game.Wait(300ms);
    game.Screenshot("medium-kit");
    game.Hold(Key::W, 1500ms);
    ASSERT_TRUE(kit);
    EXPECT_TRUE(kit->Host().IsActive());
    EXPECT_EQ(health.Current, health.Max);
}

TEST(Pickups, APistolAndItsRoundsLieByTheStart) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& start = Content::PlaceNamed("Start");
    // Read before he moves, since the final check compares against it and not against a fixed
    // count.
    const int rounds = AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount();
    // Short of the pistol, facing along the row of pickups: pistol, then its rounds.
    game.PlaceHero(start.Offset({1, 0, 5}), start.Heading - 90);
    game.Wait(1s);
    game.Screenshot("pickups-at-the-start");
    // Shows that he doesn't own the pistol yet, so the same question after the walk proves that
    // the pickup gave it to him.
    EXPECT_FALSE(ShopManager::Instance()->BoughtAlredy(kPistol));
    game.Hold(Key::W, 3s);
    game.Screenshot("pistol-taken");
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(kPistol));
    EXPECT_GT(AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount(), rounds);
}

}  // namespace
}  // namespace Testing
