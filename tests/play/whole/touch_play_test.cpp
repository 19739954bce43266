#include "content/city/layout/places.h"
#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "game/camera/camera_math.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/environment/day_night_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/map/mini_map.h"
#include "play/missions/quest_play.h"
#include "support/game_driver.h"

// A new player on a phone or a tablet: the first minutes by fingers alone, on three shapes of screen, by day and by
// night.

namespace Testing {
namespace {

using namespace Game;

struct Run {
    Int2 Size;
    const char* Time;
};

class TouchPlay : public ::testing::TestWithParam<Run> {
protected:
    void Shot(std::string_view step) {
        game.Screenshot(fmt::format("touch-{}x{}-{}-{}", GetParam().Size.x, GetParam().Size.y, GetParam().Time, step));
    }
    Vec2 Size() const { return Vec2(GetParam().Size); }
    Vec2 Centre(std::string_view path) { return game.PlaceOf(path); }
    /// The ring is drawn on the stick's own area, which takes the finger.
    static Vec2 StickMiddle() {
        const Vec2 middle =
            Scenes::FindObject("Character/Walking/MoveStick/Base")->Get<Ui::Rectangle>()->ScreenRect().Center();
        EXPECT_EQ(Ui::ObjectsAt(middle).at(0)->Name(), "MoveStick");
        return middle;
    }
    /// Puts a thumb on the stick and leans it that far, where it stays until the test lifts it.
    void PushStick(int finger, Vec2 offset) {
        const Vec2 middle = StickMiddle();
        game.TouchDown(finger, middle);
        game.RunFrames();
        game.TouchMove(finger, middle + offset * 0.5f);
        game.RunFrames();
        game.TouchMove(finger, middle + offset);
        game.RunFrames();
    }
    float ViewHeading() { return Heading(Camera::Main()->Forward()); }

    GameDriver game = GameDriver::InMenu();
};

TEST_P(TouchPlay, TheFirstMinutesByFingersAlone) {
    game.Resize(GetParam().Size);
    game.RunFrames(2);
    game.Touch(GetParam().Time);
    Shot("menu");
    game.Touch("OpenSettings");
    game.WaitToShow("Canvas/Settings");
    Shot("settings");
    game.Touch("Settings/Card/Header/Back");
    game.WaitToShow("Home");
    game.Touch("OpenCharacters");
    game.Wait(1s);
    Shot("characters");
    game.Touch("CloseCharacters");
    game.WaitToShow("Home");
    BaseProfile::ClearValue(DailyBonusesManager::bonusReceivingTimeKey);
    game.Touch("OpenWorld");
    game.WaitToShow("DailyBonus", 60s);
    Shot("gift");
    game.Touch("DailyBonus/Card/Buttons/Collect");
    game.WaitToShow("Canvas/Game");
    game.Wait(1s);
    Shot("city");
    EXPECT_EQ(Scenes::Find<DayNightManager>()->m_Daystatus == DayNightManager::DayStatus::Night,
              std::string_view(GetParam().Time) == "night");
    Player& hero = game.Hero();

    // The stick walks him. A thumb that slides off it and lifts far away still lets go.
    const Vec3 start = hero.Position();
    const Vec2 stick = StickMiddle();
    game.TouchDown(0, stick);
    game.RunFrames();
    for (int step = 1; step <= 10; ++step) {
        game.TouchMove(0, stick + Vec2{20.0f * step, 60.0f * step});
        game.Wait(100ms);
    }
    Shot("walked");
    game.TouchUp(0, stick + Vec2{200, 600});
    game.Wait(500ms);
    EXPECT_GT(Distance(hero.Position(), start), 2);
    const Vec3 stopped = hero.Position();
    game.Wait(1s);
    EXPECT_LT(Distance(hero.Position(), stopped), 0.2f);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0);

    // A drag on the open screen turns the view, and presses nothing that it passes over.
    const float before = ViewHeading();
    const Vec2 jump = Centre("Walking/Jump");
    const Vec2 open{jump.x - Size().x * 0.3f, Size().y * 0.55f};
    game.Swipe(open, {jump.x, open.y}, 300ms);
    game.Swipe(open, jump, 300ms);
    Shot("looked");
    EXPECT_GT(std::abs(DeltaAngle(before, ViewHeading())), 20);
    EXPECT_NEAR(hero.Position().y, stopped.y, 0.1f);

    // Both thumbs at once: one walks him, the other turns the view.
    PushStick(0, {0, 120});
    const float walkingFrom = ViewHeading();
    const Vec3 walkedFrom = hero.Position();
    game.Swipe(open, open + Vec2{-Size().x * 0.2f, 0}, 400ms);
    game.Wait(500ms);
    EXPECT_GT(std::abs(DeltaAngle(walkingFrom, ViewHeading())), 20);
    EXPECT_GT(Distance(hero.Position(), walkedFrom), 1.5f);
    game.TouchUp(0, stick + Vec2{0, 120});
    game.Wait(1s);

    // Jump and sprint.
    const float ground = hero.Position().y;
    float highest = ground;
    game.Touch("Walking/Jump");
    for (int i = 0; i < 20; ++i) game.RunFrames(), highest = std::max(highest, hero.Position().y);
    EXPECT_GT(highest, ground + 0.5f);
    game.Wait(1s);
    PushStick(0, {0, 120});
    const Vec2 sprint = Centre("Walking/Sprint");
    game.TouchDown(1, sprint);
    game.Wait(800ms);
    EXPECT_TRUE(hero.IsSprinting());
    Shot("sprint");
    game.TouchUp(1, sprint);
    game.TouchUp(0, stick + Vec2{0, 120});
    game.Wait(1s);

    // The rope, the fist.
    game.Touch("OnFoot/ShootRope");
    game.Wait(300ms);
    Shot("rope");
    game.Wait(1500ms);
    game.Touch("Walking/Attack");
    game.Wait(300ms);
    Shot("punch");
    game.Wait(1s);

    // Up into the air and down again, with the thumb kept on the stick: he goes on forward all the while.
    PushStick(0, {0, 120});
    game.Touch("TakeOff/Fly");
    game.Wait(1500ms);
    ASSERT_TRUE(hero.IsFlying());
    const Vec3 flying = hero.Position();
    game.Wait(1s);
    Shot("flying");
    EXPECT_GT(Distance(XZ(hero.Position()), XZ(flying)), 3);
    game.Touch("Flying/Landing/Fly");
    game.WaitUntil([&] { return !hero.IsFlying() && game.Shows("TakeOff/Fly"); }, 10s);
    game.Wait(500ms);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1);
    game.TouchUp(0, stick + Vec2{0, 120});
    game.Wait(1s);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0);

    // The map, the weapons, the shop: each opens by a tap and has a way out.
    game.Touch("MapButton");
    game.Wait(600ms);
    Shot("map");
    {
        // He stands out among the marks.
        const MiniMap& map = *MiniMap::Instance();
        const float hero = map.PlayerMark->Get<SpriteRenderer>()->Size.x * map.PlayerMark->LocalScale().x;
        for (const Ref<Object>& mark : map.WorldSpace->Children()) {
            if (mark->Name() == "MapIcon" && mark->IsActive()) {
                EXPECT_GE(hero, mark->LocalScale().x);
            }
        }
    }
    game.Touch("CloseMap");
    game.WaitToShow("Canvas/Game");
    game.Touch("WeaponsButton");
    game.Wait(600ms);
    Shot("weapons");
    game.Touch("WeaponPanel/Card/Header/Close");
    game.WaitToShow("Canvas/Game");
    game.Touch("ShopButton");
    game.Wait(1s);
    Shot("shop");
    game.Touch("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 3s);
    game.WaitToShow("Canvas/Game");

    // The pause card, by its own button.
    game.Touch("PauseButton");
    game.WaitToShow("Canvas/Pause");
    Shot("pause");
    game.Touch("Resume");
    game.WaitToShow("Canvas/Game");

    // The story's first job waits where the map's mark shows, and no call comes before it. Tapping the dialog on,
    // the quest's card shows, and opens the list.
    ASSERT_FALSE(Hub().availableQwests.empty());
    EXPECT_FALSE(game.Shows("CallerPanel"));
    game.PlaceHero(StartOf(Hub().availableQwests.front()->Name)->Host().Position());
    game.WaitUntil([&] { return game.Shows("Canvas/Dialog"); }, 10s);
    Shot("dialog");
    for (int line = 0; line < 30 && game.Shows("Canvas/Dialog"); ++line) {
        game.Touch("Dialog/Tap");
        game.Wait(500ms);
    }
    game.WaitToShow("Canvas/Game");
    game.WaitToShow("Game/Quest");
    Shot("quest");
    game.Touch("Game/Quest");
    game.WaitToShow("QuestList");
    Shot("quest-list");
    game.Touch("QuestList/Card/Header/Back");
    game.WaitToShow("Canvas/Game");

    // A parked car: in, a short drive, out.
    const Vec3 bay = Content::PlaceNamed("Plaza Parking").Offset(kForward * 7.0f);
    game.PlaceHero(bay + Vec3{0, 0.1f, -2.6f});
    game.Wait(1s);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
    Shot("car-door");
    game.Touch("GetInButton");
    game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 6s);
    game.Wait(3s);
    if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
    Shot("car-seat");
    const Vec2 throttle = Centre("Car/Throttle");
    game.TouchDown(0, throttle);
    game.Wait(1500ms);
    const Vec2 left = Centre("Car/TurnLeft");
    game.TouchDown(1, left);
    game.Wait(700ms);
    Shot("car-driving");
    game.TouchUp(1, left);
    game.TouchUp(0, throttle);
    game.Wait(2s);
    game.Touch("Car/GetOutButton");
    game.WaitUntil([] { return !PlayerInteractionsManager::HeroIsAboard(); }, 6s);
    game.Wait(2s);
    Shot("car-out");

    // No key hints while fingers play; a key brings them back.
    const auto hintsShow = [] { return Scenes::FindObject("PauseButton/Key")->Get<Ui::Group>()->Alpha > 0; };
    EXPECT_FALSE(hintsShow());
    game.Press(Key::W);
    EXPECT_TRUE(hintsShow());
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchPlay,
                         ::testing::Values(Run{{1024, 768}, "night"}, Run{{1280, 720}, "day"},
                                           Run{{2560, 1080}, "night"}),
                         [](const auto& info) {
                             return fmt::format("{}x{}{}", info.param.Size.x, info.param.Size.y, info.param.Time);
                         });

}  // namespace
}  // namespace Testing
