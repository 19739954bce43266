/*
 * Simulated fingers press, drag and release on a 1280 x 720 screen, and the tests read back what
 * the layouts report as buttons, axes, pan, zoom and rotation. A test loads its layout first, then
 * alternates touch calls with frames, since input is read only after a frame has run. The last
 * test instead writes a layout to text and loads it back.
 */
#include "engine/render/camera.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/mobile/mobile_controls.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::Mobile;
using Layout = MobileControls::Layout;

/// An empty scene of 1280 x 720 with the touch layouts' controls.
class MobileLayouts : public ::testing::Test {
protected:
    /// Moves both fingers along their paths (0 to 1), running `look` in every frame.
    void MoveFingers(const std::function<std::pair<Vec2, Vec2>(float)>& path, const std::function<void()>& look) {
        // The first frame only puts the fingers down; `look` starts at t = 1/30. The fingers are
        // never lifted, so a caller can still read the gesture afterwards.
        constexpr int kFrames = 30;
        game.TouchDown(0, path(0).first);
        game.TouchDown(1, path(0).second);
        game.RunFrames();
        for (int frame = 1; frame <= kFrames; ++frame) {
            const auto [first, second] = path(static_cast<float>(frame) / kFrames);
            game.TouchMove(0, first);
            game.TouchMove(1, second);
            game.RunFrames();
            look();
        }
    }

    // The result is dereferenced unchecked, so a layout holding that button must be loaded first.
    Button& ButtonNamed(std::string_view name) { return *controls.TryGetControl(name).As<Button>(); }

    // `kFire` has to hit the Fire button in both the ThirdPerson and the FPS layout.
    static constexpr Vec2 kFire{1184, 94}, kMiddle{640, 360};
    // Stands before `controls` because members initialise in order, and the singleton is looked up
    // when that reference is bound.
    GameDriver game{{.Start = [] { Object::Create("Eye").Add<Camera>(); }}};
    MobileControls& controls = *MobileControls::Instance();
};

TEST_F(MobileLayouts, TheStickAnswersWithTheSquareOfItsDeflectionAndEachFingerCountsAlone) {
    controls.LoadLayout(Layout::ThirdPerson);
    game.TouchDown(0, kFire);
    game.TouchDown(1, {200, 200});
    game.RunFrames();
    EXPECT_TRUE(controls.GetButtonDown("Fire"));

    // 32 pixels up reads as half deflection: 0.5 squared is 0.25.
    game.TouchMove(1, {200, 232});
    game.RunFrames();
    game.Screenshot("mobile-layout");
    EXPECT_TRUE(controls.GetButton("Fire"));
    EXPECT_FLOAT_EQ(controls.GetAxis("Vertical"), 0.25f);

    game.TouchUp(0, kFire);
    game.RunFrames();
    EXPECT_TRUE(controls.GetButtonUp("Fire"));
    // 100 pixels is past full deflection, so the axis stops at -1.
    game.TouchMove(1, {100, 200});
    game.RunFrames(2);
    EXPECT_FALSE(controls.GetButtonUp("Fire"));
    EXPECT_FLOAT_EQ(controls.GetAxis("Horizontal"), -1);
}

TEST_F(MobileLayouts, ALongPressHasNoButtonUpUnlessAskedFor) {
    controls.LoadLayout(Layout::FPS);
    for (const bool holdDrag : {false, true}) {
        ButtonNamed("Fire").HoldDrag = holdDrag;
        game.TouchDown(0, kFire);
        game.Wait(500ms);
        game.TouchUp(0, kFire);
        game.RunFrames();
        EXPECT_EQ(controls.GetButtonUp("Fire"), holdDrag);
    }
}

TEST_F(MobileLayouts, AToggleStaysPressedButGivesItsInputGroupBack) {
    controls.LoadLayout(Layout::FPS);
    ButtonNamed("Fire").Toggle = true;
    ButtonNamed("Fire").DisableInputGroup = InputGroup::Character;
    game.TouchDown(0, kFire);
    game.RunFrames();
    EXPECT_FALSE(InputManager::Instance()->GetInput(InputType::Jump).Enabled);

    game.TouchUp(0, kFire);
    game.RunFrames(3);
    EXPECT_TRUE(controls.GetButton("Fire"));
    EXPECT_TRUE(InputManager::Instance()->GetInput(InputType::Jump).Enabled);
    game.Tap(kFire);
    EXPECT_FALSE(controls.GetButton("Fire"));
}

TEST_F(MobileLayouts, SpreadingFingersZoomsAndDoesNotPan) {
    controls.LoadLayout(Layout::Orbit);
    MoveFingers(
        [](float t) {
            // The gap grows from 100 to 500 pixels while the midpoint stays put, so pan must be
            // exactly zero.
            return std::pair{kMiddle - Vec2{50 + 200 * t, 0}, kMiddle + Vec2{50 + 200 * t, 0}};
        },
        [&] {
            EXPECT_EQ(controls.GetPan("Pan"), Vec2{});
            EXPECT_LT(controls.GetZoom("Zoom"), 0);
        });
}

TEST_F(MobileLayouts, TurningFingersThroughTheHalfTurnKeepsItsDirection) {
    controls.LoadLayout(Layout::Orbit);
    const auto circling = [](float t) {
        // The angle runs from 2.5 to 3.5 radians, across pi, where an angle from atan2 would jump
        // by a full turn and flip the sign.
        const Vec2 spoke = Vec2{std::cos(2.5f + t), std::sin(2.5f + t)} * 150.0f;
        return std::pair{kMiddle - spoke, kMiddle + spoke};
    };
    MoveFingers(circling, [&] { EXPECT_GT(controls.GetRotation("Rotate"), 0); });
}

TEST_F(MobileLayouts, FingersThatTravelTogetherPan) {
    controls.LoadLayout(Layout::Orbit);
    MoveFingers([](float t) { return std::pair{Vec2{300 + 300 * t, 300}, Vec2{300 + 300 * t, 400}}; }, [] {});
    // This is the first finger's final position, not the 300 pixels travelled.
    EXPECT_THAT(controls.GetPan("Pan"), IsNear(Vec2{600, 300}, 0.1f));
}

TEST_F(MobileLayouts, ALayoutSurvivesARoundTripAndAFaultyOneChangesNothing) {
    controls.LoadLayout(Layout::ThirdPerson);
    const std::string text = controls.Serialize().ToText();
    // The third text opens with an entry that loads alone below, so its failure must not leave the
    // layout half replaced.
    for (const char* faulty : {"[]", R"({"0":3})", R"({"0":{"Type":7},"1":{"Type":1}})"}) {
        EXPECT_THROW(controls.Deserialize(Json::Parse(faulty)), SerialError) << faulty;
    }
    EXPECT_EQ(controls.Serialize().ToText(), text);

    controls.Deserialize(Json::Parse(R"({"0":{"Type":7}})"));
    EXPECT_TRUE(controls.GetControls().empty());
    controls.Deserialize(Json::Parse(text));
    EXPECT_EQ(controls.Serialize().ToText(), text);
}

}  // namespace
}  // namespace Testing
