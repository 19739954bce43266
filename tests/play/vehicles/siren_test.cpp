/*
 * Checks when a police car's siren sounds and flashes. The fixture brings the hero to the police
 * parking and takes a car from the pool there, without a driver. Tests that need the siren seat an
 * officer themselves, then watch its sound, lamps and map marks as he leaves or the car is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "engine/audio/audio_source.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/dummy_driver.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/siren/police_siren.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

class Siren : public ::testing::Test {
protected:
    // The hero goes first, because his being there is what the wait for an active sector depends
    // on. The car is taken from the pool only once the bay's sector is active.
    Siren() {
        const Content::Place& bay = Content::PlaceNamed("Police Parking");
        game.PlaceHero(bay.Offset({-3.5f, 0.05f, 1}), bay.Heading + 25);
        game.WaitUntil([&] { return SectorManager::Instance()->IsInActiveSector(bay.Position); }, 10s);
        game.Wait(1s);
        car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(Content::CarTemplate(Content::CarKind::Police),
                                                                    bay.Offset({0, 0.1f, 7.5f}), bay.Rotation());
        siren = car->Get<PoliceSiren>();
    }

    /// As the traffic does, before the siren looks for him.
    DummyDriver& SeatOfficer() {
        // The driver is a child of the car and has his model before InitDriver ties him to it.
        DummyDriver& officer = car->Host().AddChild("Officer").Add<DummyDriver>();
        officer.DriverModel = Template::Find("Seated Officer");
        officer.InitDriver(*car);
        return officer;
    }

    // Both lamps must be off, since a working siren has just one lit at a time.
    bool IsDark() const { return !siren->RedLight->IsActive() && !siren->BlueLight->IsActive(); }

    GameDriver game = GameDriver::InCity();
    Ref<DrivableVehicle> car;
    Ref<PoliceSiren> siren;
};

TEST_F(Siren, APoliceCarWailsAndSwapsRedAndBlueUntilItsOfficerGetsOut) {
    DummyDriver& officer = SeatOfficer();
    game.Wait(300ms);
    ASSERT_TRUE(siren->IsWorking());
    EXPECT_TRUE(siren->SirenAudioSource->IsPlaying());
    EXPECT_EQ(siren->SirenAudioSource->Clip().Name(), "Siren");

    int swaps = 0;
    bool red = siren->RedLight->IsActive();
    // Forty looks of 50 ms cover two seconds. Around four swaps, about one every half second, are
    // expected, and 3 to 5 pass.
    for (int i = 0; i < 40; ++i) {
        game.Wait(50ms);
        EXPECT_NE(siren->RedLight->IsActive(), siren->BlueLight->IsActive());
        if (siren->RedLight->IsActive() != red) ++swaps, red = !red;
        if (i == 5) game.Screenshot(red ? "siren-red" : "siren-blue");
        // This picture comes 0.6 seconds after the first, longer than one colour lasts, so the two
        // should show different lamps.
        if (i == 17) game.Screenshot(red ? "siren-red" : "siren-blue");
    }
    EXPECT_NEAR(swaps, 4, 1);
    EXPECT_NE(siren->RedMark->IsActive(), siren->BlueMark->IsActive());

    officer.InitOutOfVehicle(false, {}, false);
    game.WaitUntil([&] { return !siren->IsWorking(); }, 3s);
    EXPECT_FALSE(siren->SirenAudioSource->IsPlaying());
    EXPECT_TRUE(IsDark());
    EXPECT_FALSE(car->DummyDriver);
}

TEST_F(Siren, APoliceCarWithNobodyAtTheWheelStaysSilentAndDark) {
    // Longer than the 300 ms after which a car with an officer is already wailing.
    game.Wait(1s);
    EXPECT_FALSE(siren->IsWorking());
    EXPECT_TRUE(IsDark());
    EXPECT_FALSE(siren->SirenAudioSource->IsPlaying());
}

TEST_F(Siren, ThePoolSilencesAnOfficersCarToo) {
    SeatOfficer();
    game.Wait(500ms);
    // Without a working siren here, the silence at the end would prove nothing.
    ASSERT_TRUE(siren->IsWorking());
    car->DestroyVehicle();
    game.RunFrames(2);
    EXPECT_FALSE(siren->IsWorking());
    EXPECT_TRUE(IsDark());
}

}  // namespace
}  // namespace Testing
