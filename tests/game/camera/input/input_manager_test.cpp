/*
 * Checks the hub that collects the player's input at each update and hands it out by type, and the
 * search for the solid point under a pixel. The tests set virtual axes, named buttons or keys,
 * call GameUpdate themselves and then read the values back with GetInput. The fixture puts the hub
 * and a third-person reader on one object, while the bare tests start without either.
 */
#include "game/camera/input/input_manager.h"

#include "engine/input/input_event.h"
#include "engine/input/named_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/input/third_person_input.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class InputHub : public SceneTest {
protected:
    InputManager& hub = *Build([](Object& root) {
                             root.Add<InputManager>();
                             root.Add<ThirdPersonInput>();
                         }).Get<InputManager>();
};

TEST_F(InputHub, MovementEasesInOverNineUpdates) {
    VirtualAxis forward("Vertical");
    forward.Set(1);
    for (int k = 1; k <= 9; ++k) {
        hub.GameUpdate();
        // The result is the share held by the newest k of nine samples whose weights shrink by
        // 0.6. It gives 0.4 / 0.98992 = 0.404 after one update and exactly 1 after nine.
        EXPECT_NEAR(hub.GetInput(InputType::Move, Vec2{}).y, (1 - std::pow(0.6, k)) / (1 - std::pow(0.6, 9)), 1e-5);
    }
}

TEST_F(InputHub, ADisabledGroupDropsItsWrites) {
    const struct {
        InputGroup Group;
        bool Aim, Fire, Bubble;
    } cases[] = {
        {InputGroup::None, true, true, true},
        {InputGroup::CameraMove, false, true, true},
        {InputGroup::Character, true, false, true},
        {InputGroup::All, false, false, false},
    };
    // The buttons stay pressed through all the cases, so a false reading can only come from the
    // disabled group.
    for (const char* name : {"Aim", "Fire", "Bubblethrow"}) NamedInput::Press(name);
    for (const auto& expected : cases) {
        hub.EnableInputGroup(expected.Group, false);
        hub.GameUpdate();
        EXPECT_EQ(hub.GetInput(InputType::Aim, false), expected.Aim);
        EXPECT_EQ(hub.GetInput(InputType::Fire, false), expected.Fire);
        EXPECT_EQ(hub.GetInput(InputType::Bubblethrow, false), expected.Bubble);
        // The group is switched on again, so that each case disables its own group alone.
        hub.EnableInputGroup(expected.Group, true);
    }
}

TEST_F(InputHub, TheMouseTurnsTheViewOnlyWhileTheCursorIsLocked) {
    Spawn<CursorLocking>([](CursorLocking& cursor) {
        cursor.LockKey = Key::L;
        cursor.UnlockKey = Key::U;
    });
    VirtualAxis mouse("Mouse X");
    mouse.Set(0.5f);
    for (const auto& [key, turn] : {std::pair{Key::L, 0.5f}, {Key::U, 0.0f}}) {
        PostInput(KeyEvent{key, true});
        // The key event has to reach the cursor lock before the hub reads the mouse.
        RunFrames(2);
        hub.GameUpdate();
        // The axis stays at 0.5 throughout. The fallback of 9 differs from both expected values,
        // so an unlocked cursor must yield a real zero, not a missing reading.
        EXPECT_EQ(hub.GetInput(InputType::Rotate, Vec2{9, 9}).x, turn);
    }
}

TEST_F(InputHub, AMissingPresetLeavesTheOldOneRunning) {
    // The hub's object carries only the third-person reader, so nothing there serves this preset.
    // Jump staying valid shows that the former reader still runs.
    hub.InputPreset = InputPreset::RTS;
    hub.GameUpdate();
    EXPECT_TRUE(hub.GetInput(InputType::Jump).Valid);
}

using BareInput = SceneTest;

TEST_F(BareInput, AManagerMadeOnDemandReadsNothing) {
    InputManager::Instance()->GameUpdate();
    EXPECT_EQ(InputManager::Instance()->Host().Path(), "GameCamera/CameraInput");
    EXPECT_FALSE(InputManager::Instance()->GetInput(InputType::Move).Valid);
}

TEST_F(BareInput, AWaypointNeedsSomethingSolid) {
    // FindWaypointPosition takes a pixel but no camera, so the scene needs one tagged as the main
    // camera.
    Spawn<Camera>().Host().SetTag(std::string(Camera::kMainTag));
    Build([](Object& root) {
        root.Add<CollisionConfig>();
        root.Add<CameraCollision>();
    });
    const Vec2 middle = Vec2(hardware.ScreenSize) / 2.0f;
    // The trigger lies on the ray in front of the later wall, so it must neither count as a hit
    // nor stop the ray.
    Build([](Object& zone) { zone.Add<BoxCollider>(Vec3(2)).SetTrigger(true); }, {0, 0, 5});
    EXPECT_FALSE(GameInput::FindWaypointPosition(middle));

    Build([](Object& wall) { wall.Add<BoxCollider>(Vec3(2)); }, {0, 0, 10});
    // The wall is 2 deep and centred at z = 10, which puts its near face at 9.
    EXPECT_THAT(GameInput::FindWaypointPosition(middle).value(), IsNear(Vec3{0, 0, 9}, 0.05f));
}

}  // namespace
}  // namespace Testing
