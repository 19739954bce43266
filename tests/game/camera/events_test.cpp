/*
 * Moves a target in and out of a trigger zone and checks what the zone's event does to the camera.
 * The target carries a collider, a kinematic body and a CameraTrigger, and the zone acts when such
 * a target enters or leaves. SetUp prepares a zone that sets the field of view to 30 and restores
 * it on exit; tests change its fields before the target goes in.
 */
#include "camera_stage.h"
#include "engine/audio/audio_source.h"
#include "game/camera/events/camera_event.h"
#include "game/camera/events/general_camera_shake.h"
#include "game/camera/generic/first_person_modes.h"
#include "game/camera/generic/generic_configs.h"
#include "game/camera/modes/still_camera_modes.h"

namespace Testing {
namespace {

class CameraEventTest : public CameraStage {
protected:
    // The box is 4 wide, so it spans 48 to 52 along x and a target at the origin is well outside
    // it.
    static constexpr Vec3 kZone{50, 5, 0};

    void SetUp() override {
        // The additional mode lets a test switch the rig away from the first mode's configuration
        // while the zone is active.
        Stage<FPSCameraMode, FPSConfig>([](Object& root) { AddPart<EmptyCameraMode, EmptyConfig>(root); });
        target->Add<SphereCollider>();
        // A kinematic body does not fall, so the target stays where GoTo puts it.
        target->Add<Rigidbody>().SetKinematic(true);
        target->Add<CameraTrigger>();

        zone = Spawn<CameraEvent>({}, kZone);
        zone->Host().Add<BoxCollider>(Vec3{4}).SetTrigger(true);
        zone->Type = EventType::ConfigParam;
        zone->ConfigParamValueType = ConfigValue::Range;
        zone->StringParam0 = "FOV";
        zone->ConfigParamFloat = 30;
        zone->RestoreOnExit = true;
    }
    void GoTo(Vec3 place, float seconds = 0.1f) {
        target->SetPosition(place);
        // The move itself is instant; physics needs these steps to notice that the target has
        // entered or left.
        RunSeconds(seconds);
    }
    // Reads the stored value of the set and not the eased one, so tests can compare it exactly.
    float Fov() const { return config->GetFloat("Default", "FOV"); }

    Ref<CameraEvent> zone;
};

TEST_F(CameraEventTest, RestoresOnExitOrOnTimeoutOrNever) {
    struct Case {
        bool onExit, onTimeout;
        float afterLeaving, later;
    };
    zone->RestoreTimeout = 1;
    // The case that never restores comes last, because it leaves 30 behind and a later case would
    // take that for the original value.
    for (const Case& c : {Case{true, false, 60, 60}, Case{false, true, 30, 60}, Case{false, false, 30, 30}}) {
        zone->RestoreOnExit = c.onExit;
        zone->RestoreOnTimeout = c.onTimeout;
        GoTo(kZone);
        EXPECT_FLOAT_EQ(camera->FieldOfView, 30);
        GoTo(kZero);
        EXPECT_EQ(Fov(), c.afterLeaving);
        RunSeconds(1);
        EXPECT_EQ(Fov(), c.later);
    }
}

TEST_F(CameraEventTest, RestoresIntoTheConfigurationThatItChanged) {
    GoTo(kZone);
    // The rig now uses another mode, so the zone has to remember which configuration it changed
    // instead of asking the rig on exit.
    rig->SetMode(Modes::Type::None);
    GoTo(kZero);
    EXPECT_EQ(Fov(), 60);
}

TEST_F(CameraEventTest, ASmoothChangeGlidesAndComingBackHalfwayLosesNothing) {
    zone->SmoothFloatParams = true;
    zone->SmoothTimeout = 1;
    GoTo(kZone, 0.5f);
    EXPECT_NEAR(Fov(), 45, 2);
    GoTo(kZero, 0.3f);
    // The target returns while the value is still on its way back. If the zone took that passing
    // value for the original, the final exit would end short of 60.
    GoTo(kZone, 1.1f);
    EXPECT_EQ(Fov(), 30);
    GoTo(kZero, 1.1f);
    EXPECT_EQ(Fov(), 60);
}

TEST_F(CameraEventTest, SelectsASetOrPlaysAnEffectButOnlyForAMarkedCollider) {
    zone->Type = EventType::ConfigMode;
    zone->StringParam0 = "Crouch";
    GoTo(kZone);
    EXPECT_EQ(config->GetCurrentMode(), "Crouch");
    GoTo(kZero);
    EXPECT_EQ(config->GetCurrentMode(), "Default");

    zone->Type = EventType::Effect;
    GoTo(kZone);
    EXPECT_TRUE(effects->Create(zone->CameraEffect)->Playing);
    target->Get<CameraTrigger>()->DestroyComponent();
    // Waiting 1.1 s lets the effect from the earlier visit end, so Playing below could only come
    // from a new one.
    GoTo(kZero, 1.1f);
    GoTo(kZone);
    EXPECT_FALSE(effects->Create(zone->CameraEffect)->Playing);
}

TEST_F(CameraEventTest, ItsMessagesRunAStagedLanding) {
    auto& shake = Spawn<GeneralCameraShake>();
    shake.avatarBig = Object::Create("Giant");
    shake.shakedObject = Object::Create("Set");
    shake.LandExplosion = Object::Create("Dust");
    // Hidden beforehand, so that its being active later shows that the landing switched it on.
    shake.LandExplosion->SetActive(false);
    Rigidbody& crate = Object::Create("Crate").Add<Rigidbody>();
    // The shake is given no reference to the crate, so the tag is what links the two.
    crate.Host().SetTag("GameController");

    zone->Type = EventType::CustomMessage;
    zone->CustomObject = shake.Host();
    zone->StringParam0 = "ShakeCamera";
    zone->StringParam1 = "bigGuyJump";
    // Short enough to look while the landing is still under way; after two more seconds the dust
    // is hidden and the rotation is back to exactly none.
    GoTo(kZone, 0.12f);
    EXPECT_TRUE(shake.LandExplosion->IsActive());
    EXPECT_GT(Angle(shake.shakedObject->Rotation(), kNoRotation), 0.5f);
    RunSeconds(2);
    EXPECT_FALSE(shake.LandExplosion->IsActive());
    EXPECT_EQ(Angle(shake.shakedObject->Rotation(), kNoRotation), 0);

    GoTo(kZero, 1.5f);
    EXPECT_LT(crate.Velocity().x, 0);
    // The test adds no audio source, so the shake must have brought its own.
    EXPECT_TRUE(shake.Get<AudioSource>());
}

}  // namespace
}  // namespace Testing
