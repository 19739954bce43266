/*
 * Plays the city scene through simulated keys, mouse and fingers and checks what the game's input
 * layer reports and which control panels are shown. Touch tests look up a widget by its path under
 * the panel manager, take its centre on screen and press there. Input needs frames to pass before
 * it is read, so the tests run frames or wait between an event and its check. Later tests switch
 * panels directly through Controls, without a real vehicle, and cover layout, stale timers and
 * held fingers.
 */
#include "game/camera/input/controls.h"

#include "content/screens/controls/control_widgets.h"
#include "content/templates/effects/muzzle_flashes.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/camera/input/panels/controls_panel_manager.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/player/player.h"
#include "game/combat/gun_sfx.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class CityControls : public ::testing::Test {
protected:
    // Runs after the members below are set up, so each test starts 1.5 seconds into the scene.
    CityControls() { game.Wait(1500ms); }

    // Paths start below the panel manager's host, for example "Car/Throttle". The result is
    // dereferenced at once, so the path must exist.
    static Object& Control(std::string_view path) { return *ControlsPanelManager::Instance()->Host().Find(path); }
    static Vec2 PlaceOf(std::string_view path) { return Control(path).Get<Ui::Rectangle>()->ScreenRect().Center(); }
    static bool Asks(InputType type) { return InputManager::Instance()->GetInput(type, false); }

    static float ViewHeading() { return Heading(Camera::Main()->Forward()); }

    // Must stay declared before the hero: members are initialised in this order, and the hero is
    // looked up in the scene that this driver starts.
    GameDriver game = GameDriver::InCity();
    Player& hero = *Scenes::Find<Player>();
};

TEST_F(CityControls, EachActionHasAKeyAndAButton) {
    const std::tuple<InputType, Key, const char*> actions[] = {
        {InputType::Fire, Key::MouseLeft, "Walking/Attack"},
        {InputType::Aim, Key::MouseRight, "Walking/Attack"},
        {InputType::Jump, Key::Space, "Walking/Jump"},
        {InputType::Sprint, Key::LeftShift, "Walking/Sprint"},
        {InputType::Crouch, Key::C, "Walking/Crouch"},
        {InputType::ShootRope, Key::Q, "Walking/OnFoot/ShootRope"},
        {InputType::Laser, Key::Digit1, "Laser"},
        {InputType::Flame, Key::Digit2, "Flame"},
    };
    for (const auto& [type, key, button] : actions) {
        SCOPED_TRACE(button);
        game.KeyDown(key);
        game.RunFrames(2);
        EXPECT_TRUE(Asks(type));
        game.KeyUp(key);
        game.RunFrames(2);
        EXPECT_FALSE(Asks(type));

        const std::string path = std::string("Character/") + button;
        // A button's panel may not be showing yet, so its place is read only once it is active.
        game.WaitUntil([&] { return Control(path).IsActive(); }, 10s);
        const Vec2 place = PlaceOf(path);
        game.TouchDown(0, place);
        game.RunFrames(2);
        EXPECT_TRUE(Asks(type));
        game.TouchUp(0, place);
        game.RunFrames(2);
        EXPECT_FALSE(Asks(type));
    }
}

TEST_F(CityControls, KeysAndMouseRunLookAndFly) {
    // Gives the signed turn caused by one fixed mouse move, read after three seconds of settling.
    // DeltaAngle keeps the result right across the wrap of the heading. The same 300 pixels must
    // turn the view by about 45 degrees both on foot and in flight.
    const auto turnByMouse = [&] {
        const float before = ViewHeading();
        game.MoveMouseBy({300, 0}, 300ms);
        game.Wait(3s);
        return DeltaAngle(before, ViewHeading());
    };
    const Vec3 start = hero.Position();
    game.Hold(Key::W, 1s);
    EXPECT_GT(Distance(hero.Position(), start), 2);
    game.Wait(1s);
    EXPECT_NEAR(turnByMouse(), 45, 10);

    game.Press(Key::F);
    game.Wait(2s);
    ASSERT_TRUE(hero.IsFlying());
    EXPECT_NEAR(turnByMouse(), 45, 10);
    game.Screenshot("controls-flying");
}

TEST_F(CityControls, FingersRunLookAndFly) {
    const Vec3 start = hero.Position();
    game.TouchDown(0, {200, 150});
    game.RunFrames();
    // The finger lands first and is dragged 100 pixels a frame later; he runs for as long as it is
    // held there.
    game.TouchMove(0, {200, 250});
    game.Wait(1s);
    game.TouchUp(0, {200, 250});
    game.Wait(1s);
    const Vec3 stop = hero.Position();
    EXPECT_GT(Distance(stop, start), 2);

    // Measured against the hero's own heading, so it grows when only the view turns. The swipe
    // must take it past 30, and it must then fall below 10 without further input while he stands
    // still.
    const auto viewFromBehind = [&] { return DeltaAngle(Heading(hero.Forward()), ViewHeading()); };
    game.Swipe({600, 400}, {800, 400}, 300ms);
    game.Wait(500ms);
    EXPECT_GT(viewFromBehind(), 30);
    EXPECT_TRUE(game.Eventually([&] { return viewFromBehind() < 10; }, 6s));
    EXPECT_THAT(hero.Position(), IsNear(stop, 0.1f));

    game.Tap(PlaceOf("Character/Walking/OnFoot/TakeOff/Fly"));
    game.Wait(2s);
    ASSERT_TRUE(hero.IsFlying());
    game.Tap(PlaceOf("Character/Flying/Landing/Fly"));
    // Landing counts as done only when the take-off button is back as well.
    game.WaitUntil([&] { return !hero.IsFlying() && Control("Character/Walking/OnFoot/TakeOff/Fly").IsActive(); }, 3s);
}

TEST_F(CityControls, TheCursorIsLockedOnlyDuringPlay) {
    EXPECT_TRUE(Mouse::IsLocked());
    game.KeyDown(Key::LeftAlt);
    game.RunFrames(2);
    EXPECT_FALSE(Mouse::IsLocked());
    game.KeyUp(Key::LeftAlt);
    game.RunFrames(2);
    EXPECT_TRUE(Mouse::IsLocked());

    game.TouchDown(0, PlaceOf("Character/Walking/Attack"));
    game.RunFrames(2);
    EXPECT_FALSE(Mouse::IsLocked());
    // The finger is still on the attack button from here on. Escape must nevertheless make Fire
    // read as released, and the second Escape must lock the cursor again although the touch has
    // not ended.
    game.Press(Key::Escape);
    EXPECT_FALSE(Mouse::IsLocked());
    EXPECT_FALSE(Controls::GetButton("Fire"));
    game.Press(Key::Escape);
    EXPECT_TRUE(Mouse::IsLocked());
}

TEST_F(CityControls, EachVehicleOpensItsOwnPanel) {
    // The boat has no panel of its own here and shares the helicopter's.
    const std::pair<VehicleType, const char*> panels[] = {
        {VehicleType::Car, "Car"},     {VehicleType::Motorbike, "Moto"}, {VehicleType::Bicycle, "Bike"},
        {VehicleType::Tank, "Tank"},   {VehicleType::Mech, "Mech"},      {VehicleType::Copter, "Copter"},
        {VehicleType::Boat, "Copter"},
    };
    for (const auto& [vehicle, name] : panels) {
        SCOPED_TRACE(name);
        Controls::SetControlsByVehicle(vehicle);
        game.Wait(5100ms);
        // Compares every panel, so one left open from the previous vehicle fails as surely as a
        // missing one.
        for (const Ref<Object>& panel : ControlsPanelManager::Instance()->Host().Children()) {
            EXPECT_EQ(panel->IsActive(), panel->Name() == name);
        }
        EXPECT_TRUE(Control(name).Find("GetOutButton"));
        game.Screenshot(std::string("controls-") + name);
    }
}

TEST_F(CityControls, ACarIsSteeredAndDrivenByKeysAndByTouch) {
    // One condition serves both keys and touch, so the two must give the same full values: the
    // button, -1 across and 1 ahead.
    const auto drivesLeft = [] {
        return Controls::GetButton("TurnLeft") && Controls::GetAxis("Horizontal") == -1 &&
               Controls::GetAxis("Vertical") == 1;
    };
    Controls::SetControlsByVehicle(VehicleType::Car);
    game.RunFrames(2);
    game.KeyDown(Key::W);
    game.KeyDown(Key::A);
    EXPECT_TRUE(game.Eventually(drivesLeft, 100ms));
    game.KeyUp(Key::W);
    game.KeyUp(Key::A);
    // A frame with the keys released keeps them from satisfying the touch check that follows.
    game.RunFrames();

    game.TouchDown(0, PlaceOf("Car/Throttle"));
    game.TouchDown(1, PlaceOf("Car/TurnLeft"));
    EXPECT_TRUE(game.Eventually(drivesLeft, 100ms));
    // Both fingers are still down; changing the panel has to clear the throttle and the steering
    // they were holding.
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0);
    EXPECT_FALSE(Controls::GetButton("TurnLeft"));
}

TEST_F(CityControls, AWheelCanSteerInPlaceOfTheButtons) {
    // With both turn buttons off, the wheel is the only steering widget of the panel left to
    // touch.
    for (const char* button : {"Car/TurnLeft", "Car/TurnRight"}) Control(button).SetActive(false);
    Content::ControlLayout(Control("Car"), ControlsType::Car).SteeringWheel();
    Controls::SetControlsByVehicle(VehicleType::Car);
    game.Wait(500ms);

    const Vec2 hub = PlaceOf("Car/SteeringWheel/Picture");
    game.TouchDown(0, hub + Vec2{100, 0});
    game.RunFrames();
    // Both offsets are 100 long, since 80 and 60 are the sides of a right triangle with that
    // hypotenuse. The finger thus circles the hub by about 37 degrees without coming nearer to it.
    game.TouchMove(0, hub + Vec2{80, 60});
    game.RunFrames(3);
    game.Screenshot("controls-wheel");
    EXPECT_GT(Controls::GetAxis("Horizontal"), 0.05f);
}

TEST_F(CityControls, AnEarlierBoardingDoesNotBringTheGetOutButtonForward) {
    // Going back to the character panel first makes each call a new boarding.
    const auto boardTank = [&](float shareOfBoarding) {
        Controls::SetControlsByType(ControlsType::Character);
        Controls::SetControlsByVehicle(VehicleType::Tank);
        game.Wait(Duration(TankControlPanel::Instance()->GetInAnimationLength * shareOfBoarding));
    };
    boardTank(0.5f);
    // By the check, 0.5 + 0.9 = 1.4 boarding lengths have passed since the first boarding but only
    // 0.9 since the second. A timer surviving from the first would already have shown the button.
    boardTank(0.9f);
    EXPECT_FALSE(Control("Tank/GetOutButton").IsActive());
}

TEST_F(CityControls, OnlyASubPanelThatExistsIsOpened) {
    // The order matters, as each case starts from the panel the last one left: -1 leaves Walking
    // open, 1 opens Flying, 2 does not exist and leaves Flying open, and 0 returns to Walking.
    for (const auto& [index, isFlying] : {std::pair{-1, false}, {1, true}, {2, true}, {0, false}}) {
        Controls::SetControlsSubPanel(ControlsType::Character, index);
        EXPECT_EQ(Control("Character/Flying").IsActive(), isFlying);
        EXPECT_EQ(Control("Character/Walking").IsActive(), !isFlying);
    }
}

TEST_F(CityControls, NoTwoButtonsOverlapOnAnyScreen) {
    // Aspect ratios of 4:3, 16:9 and 21:9.
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{1680, 720}}) {
        game.Resize(size);
        game.RunFrames(2);
        game.Screenshot(fmt::format("controls-{}x{}", size.x, size.y));
        const auto buttons = Control("Character").GetAllInChildren<ButtonHandler>();
        for (const Ref<ButtonHandler>& button : buttons) {
            const Rect area = button->Get<Ui::Rectangle>()->ScreenRect();
            // The corner points are moved one unit inwards so that they do not fall on the edge.
            // At each point the first object found must be the button itself, so anything covering
            // it there fails.
            for (const Vec2& point : {area.Min() + 1.0f, area.Center(), area.Max() - 1.0f}) {
                EXPECT_EQ(Ui::ObjectsAt(point).at(0)->Path(), button->Host().Path());
            }
        }
    }
}

TEST_F(CityControls, AMuzzleFlashesBrieflyAtEveryShot) {
    Object& emitter = Content::MuzzleFlash(Content::ShotKind::Gun).Instantiate(kZero);
    const ParticleSystem& flare = *emitter.GetInChildren<ParticleSystem>();
    for (int shot = 0; shot < 2; ++shot) {
        // In the second round this pause also has to outlast the first flash, which shows that a
        // flash dies away and that the same emitter can fire again.
        game.Wait(300ms);
        EXPECT_EQ(flare.ParticleCount(), 0);
        emitter.Get<GunSFX>()->Emit(hero.Host().PointToWorld({0.5f, 1.4f, 0}), hero.Host().Right());
        game.RunFrames(3);
        EXPECT_GT(flare.ParticleCount(), 0);
    }
    game.Screenshot("muzzle-flash");
}

}  // namespace
}  // namespace Testing
