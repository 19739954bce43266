/*
 * Walks a player in and out of looping sound zones and reads the volume of a zone's last loop
 * after the fades have had time to settle. Zones hang under a common root, may be nested, and are
 * spheres or boxes depending on how the helper is called. Volumes are expected between the loops'
 * minimum of 0.2 and maximum of 0.8, or -1 once playback has stopped, which keeps silence apart
 * from a stop.
 */
#include "game/core/audio/ambient_sound_point.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class AmbientZones : public SceneTest {
protected:
    AmbientZones() {
        Spawn<PoolManager>();
        root.AddChild(AmbientSoundPoint::PointsParetName);
    }

    /// With two loops that fade between 0.2 and 0.8.
    AmbientSoundPoint& AddZone(Object& parent, float radius, Vec3 box = kZero) {
        auto& zone = parent.AddChild("Zone").Add<AmbientSoundPoint>();
        // Leaving the box out means a sphere, so a box of size zero cannot be asked for.
        zone.CurrZoneType = box == kZero ? AmbientSoundPoint::ZoneType::Sphere : AmbientSoundPoint::ZoneType::Box;
        zone.SwitchingDistance = radius;
        zone.BoxRect = box;
        zone.AmbiantPointPrefab =
            Template::Define("Loop", [](Object& speaker) { speaker.Add<AudioSource>().Loop = true; });
        zone.AmbientPoints.assign(2, {.AmbientSound = {"Hum", 1, 1, {}}, .MaxVolume = 0.8f, .MinVolume = 0.2f});
        return zone;
    }

    void StandAt(float x, float seconds) {
        player.SetPosition({x, 0, 0});
        RunSeconds(seconds);
    }

    /// Of the zone's last loop; -1 while it is stopped.
    static float VolumeOf(const AmbientSoundPoint& zone) {
        // Reading the last loop rather than the first shows that the zone goes on updating the
        // others when the first has reached its volume.
        const AudioSource& source = *zone.AmbientPoints.back().AudioSource;
        return source.IsPlaying() ? source.Volume : -1;
    }

    // Member initialisers run before the constructor's body, which already adds a child to this
    // object.
    Object& root = Object::Create("Ambience");
    Object& player = Build([](Object& body) {
        body.SetTag("Player");
        body.SetLayer(Layer::Character);
        body.Add<SphereCollider>();
        body.Add<Rigidbody>().SetKinematic(true);
    });
};

TEST_F(AmbientZones, ASphereSinksNearItsEdgeAndUnderANestedZone) {
    AmbientSoundPoint& outer = AddZone(root, 10);
    const AmbientSoundPoint& inner = AddZone(outer.Host(), 3);
    const struct {
        float Distance, Outer, Inner;
    } walk[] = {{10.1f, -1, -1}, {9.9f, 0.2f, -1}, {8.9f, 0.8f, -1}, {1, 0.2f, 0.8f}, {10.1f, -1, -1}};

    for (const auto& stop : walk) {
        StandAt(stop.Distance, 12);
        EXPECT_NEAR(VolumeOf(outer), stop.Outer, 0.01f) << stop.Distance;
        EXPECT_NEAR(VolumeOf(inner), stop.Inner, 0.01f) << stop.Distance;
    }
    EXPECT_TRUE(root.Find("AudioSorses/Zone_1"));
}

TEST_F(AmbientZones, APauseSilencesEveryLoopAlsoAfterTheFirstHasArrived) {
    const AmbientSoundPoint& zone = AddZone(root, 10);
    StandAt(9.5f, 2);
    Time::SetScale(0);
    SoundManager::Instance()->SetGameSoundMuted(true);
    SoundManager::Instance()->SetSoundValue(0.5f);
    RunFrames();
    // Zero and not -1: a muted loop keeps playing. Time stands still here, so the volume must
    // follow the settings without any game time passing.
    EXPECT_EQ(VolumeOf(zone), 0);

    SoundManager::Instance()->SetGameSoundMuted(false);
    RunFrames();
    // The minimum of 0.2 times the sound setting of 0.5.
    EXPECT_NEAR(VolumeOf(zone), 0.1f, 0.005f);
}

TEST_F(AmbientZones, ABoxFadesOutAfterLeavingUnlessThePlayerComesBack) {
    const AmbientSoundPoint& zone = AddZone(root, 10, {30, 10, 20});
    // The box is 30 wide, so its edge lies at x = 15: 14 is inside, 17 outside and 41 far away,
    // where even the collider is switched off.
    StandAt(41, 2);
    EXPECT_FALSE(zone.Get<BoxCollider>()->IsEnabled());
    StandAt(14, 12);
    EXPECT_NEAR(VolumeOf(zone), 0.8f, 0.01f);

    StandAt(17, 1);
    EXPECT_FALSE(zone.IsPlaing());
    // The zone already counts as left while its loops are still fading; one second has taken about
    // 0.24 off the 0.8.
    EXPECT_NEAR(VolumeOf(zone), 0.56f, 0.03f);
    StandAt(14, 20);
    EXPECT_NEAR(VolumeOf(zone), 0.8f, 0.01f);

    StandAt(17, 20);
    EXPECT_EQ(VolumeOf(zone), -1);
}

}  // namespace
}  // namespace Testing
