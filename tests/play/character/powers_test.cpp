/*
 * Uses the hero's kick, beams and throws by key press and checks what they cost, when their
 * effects appear and what they do to props and people. An effect counts as out while a scene
 * object with its clone's name can be found, so the tests follow powers by looking for
 * "WebEffect(Clone)" and the like. The first tests run in the full city, and those on the
 * PowerPlay fixture run on the empty street. Charges live in GlobalContants, which some tests set
 * by hand before a throw.
 */
#include <gtest/gtest.h>

#include "content/templates/people/npcs.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/behaviours/effect_differentiator.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/services/online/check_internet_connection.h"
#include "game/ui/screen/ui_game.h"
#include "support/game_driver.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

TEST(Powers, AKickCostsFiftyStaminaAndHurlsAPropHalfASecondLater) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    EXPECT_FALSE(game.Shows("SuperKick"));

    const auto distance = [&](const Ref<PseudoDynamicObject>& prop) {
        return Distance(prop->Position(), game.Hero().Position());
    };
    // Picks the prop nearest to him. The city must hold at least one, since min needs a range that
    // is not empty.
    const Ref<PseudoDynamicObject> prop = std::ranges::min(Scenes::FindAll<PseudoDynamicObject>(), {}, distance);
    const Vec3 stood = prop->Position();
    game.PlaceHero(stood - kForward * 1.8f);
    CharacterStat& stamina = game.Hero().stats.stamina;
    // 45 is just short of the fifty that a kick costs, so the button has to stay hidden.
    stamina.Setup(45, 0);
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("SuperKick"));
    stamina.Setup();
    game.Wait(100ms);
    EXPECT_TRUE(game.Shows("SuperKick") && game.Shows("SuperSlap"));

    // After these 400 ms the stamina is already spent but the prop has not moved at all. The blow
    // lands later, so the order of the checks matters.
    game.Hold({Key::X, Key::Z}, 400ms);
    EXPECT_NEAR(stamina.Current, stamina.Max - 50, 2);
    EXPECT_EQ(prop->Position(), stood);
    game.Wait(200ms);
    game.Screenshot("kick");
    game.Wait(1s);
    EXPECT_GT(Distance(prop->Position(), stood), 5);
}

TEST(Powers, BeamsLastAWhileAndThrowsSpendACharge) {
    constexpr struct {
        Key key;
        const char* effect;
    } kPowers[] = {{Key::Digit1, "Laser"},
                   {Key::Digit2, "Flame"},
                   {Key::Digit3, "Web"},
                   {Key::Digit4, "Balloon"},
                   {Key::Digit5, "Bubble"}};

    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    for (const auto& [key, effect] : kPowers) {
        // Builds the name once and keeps its own copy, for example "LaserEffect(Clone)", as the
        // check is repeated while waiting.
        const auto isOut = [name = fmt::format("{}Effect(Clone)", effect)] {
            return static_cast<bool>(Scenes::FindObject(name));
        };
        game.Press(key);
        game.WaitUntil(isOut, 1500ms);
        game.Wait(400ms);
        game.Screenshot(fmt::format("power-{}", effect));
        // The same check turned round: the effect must also go away by itself, before the next
        // power is tried.
        game.WaitUntil(std::not_fn(isOut), 4500ms);
        game.Wait(1s);
    }
    // One web, one balloon and one bubble have been thrown, and three charges are left among them.
    // The two beams have no part in this sum.
    EXPECT_EQ(GlobalContants->WebThrowCount + GlobalContants->balloonThrowCount + GlobalContants->bubbleThrowCount, 3);
}

TEST(Powers, ABalloonCarriesAPolicemanUpIntoTheAir) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    Player& hero = game.Hero();
    // He stands 6 metres ahead and is turned the same way as the hero, so the balloon comes at his
    // back.
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::PoliceOfficer),
                                                       hero.Position() + hero.Forward() * 6.0f, hero.Host().Rotation());
    HitEntity& status = *npc.Get<BaseNPC>()->StatusNpc;
    // The balloon's blow is the last that he can take.
    status.Health.Setup(1, 1);
    // Read before the throw, while he still stands, as the height that the rise is measured from.
    const float ground = npc.Position().y;
    game.Press(Key::Digit4);
    // His body takes his place as he dies, with the balloon tied to it.
    Ref<EffectDifferentiator> caught;
    game.WaitUntil(
        [&] {
            for (const Ref<EffectDifferentiator>& body : Scenes::FindAll<EffectDifferentiator>()) {
                // Other bodies may carry the same component, so it takes one that is active,
                // marked as a real spawn and set to the balloon.
                if (body->Host().IsActive() && body->isActualSpawm && body->type == RagdollType::ballon) caught = body;
            }
            return static_cast<bool>(caught);
        },
        4s);
    // The effects are indexed by ragdoll type. The balloon's parent is the part of the body that
    // it is tied to, and at() throws if the type has no entry.
    const Ref<Object> hips = caught->effects.at(static_cast<int>(RagdollType::ballon))->Parent();
    ASSERT_TRUE(hips);
    game.Wait(3s);
    game.Screenshot("balloon-lifts-policeman");
    EXPECT_GT(hips->Position().y, ground + 4) << "he rises under it, and does not kneel";
}

TEST(Powers, TheLastWebTurnsTheCountIntoARedOfferAndAnEmptyPressBlocksNoLaterThrow) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    // Tells whether a press brought a web out, without failing when none comes, since an empty
    // press is expected below. The wait at the end has to outlast the web, or the next call would
    // find the old one.
    const auto thrown = [&] {
        game.Press(Key::Digit3);
        const bool out = game.Eventually([] { return static_cast<bool>(Scenes::FindObject("WebEffect(Clone)")); }, 1s);
        game.Wait(2s);
        return out;
    };
    // Held by reference, so each check below reads what the screen shows at that moment.
    const Ui::Text& count = *UIGame::Instance()->netTimerText;

    // One charge left: the throw takes the count to 0, and the offer stands where the number was.
    GlobalContants->WebThrowCount = 1;
    EXPECT_TRUE(thrown());
    EXPECT_EQ(count.Value, "Watch AD");
    EXPECT_EQ(count.Color, Colors::Red);
    // The spent charge is the save's too: a restart does not give it back.
    EXPECT_EQ(Storage::GetInt("WebThrow", -1), 0);
    game.Screenshot("web-offer");

    // Offline the empty press asks for no advert, and so leaves no request to wait for.
    CheckInternetConnection::Instance()->IsInternetConnected = false;
    EXPECT_FALSE(thrown());
    EXPECT_FALSE(GlobalContants->WebWatched);
    // Two charges make the throw possible again and leave 1, so the text goes back to a green
    // number.
    GlobalContants->WebThrowCount = 2;
    EXPECT_TRUE(thrown());
    EXPECT_EQ(count.Value, "1");
    EXPECT_EQ(count.Color, Colors::Green);
}

/// The hero on the empty street, where what he lets loose flies a long way.
class PowerPlay : public HeroScene {
protected:
    // Static, so that the lambdas in the tests can call it without capturing anything.
    static bool IsOut(std::string_view effect) {
        return static_cast<bool>(Scenes::FindObject(fmt::format("{}Effect(Clone)", effect)));
    }
};

TEST_F(PowerPlay, TheLaserMayCutIntoABubblesThrowAndTheFlameMayNot) {
    game.Press(Key::Digit5);
    game.Wait(200ms);
    game.Press(Key::Digit2);
    game.Wait(200ms);
    // The bubble's throw is still under way here, so the flame pressed in the middle of it must
    // not show.
    EXPECT_FALSE(IsOut("Flame"));
    game.Press(Key::Digit1);
    game.WaitUntil([] { return IsOut("Laser"); }, 500ms);
    // The laser may cut in but must not cancel the throw: the bubble still has to come out after
    // it.
    game.WaitUntil([] { return IsOut("Bubble"); }, 1500ms);
    game.Screenshot("laser-during-bubble");
}

TEST_F(PowerPlay, AShotPutsOutWhateverPowerFliesLast) {
    constexpr int kPistolItem = 108, kSlot = 2;
    WeaponController& weapons = *hero.Get<WeaponController>();
    // The item must be a weapon, as the cast to a reference throws otherwise. It has to be in the
    // slot before the slot is chosen.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistolItem)), kSlot, false);
    weapons.ChooseSlot(kSlot);
    game.Wait(500ms);
    game.Press(Key::Digit3);
    game.WaitUntil([] { return IsOut("Web"); }, 1500ms);
    game.KeyDown(Key::MouseLeft);
    // Counts from the shot itself and not from the press, then gives it two frames to put out the
    // web, which could otherwise outlive the check.
    game.WaitUntil([&] { return hero.isShooting; }, 1s);
    game.RunFrames(2);
    game.KeyUp(Key::MouseLeft);
    EXPECT_FALSE(IsOut("Web"));
}

}  // namespace
}  // namespace Testing
