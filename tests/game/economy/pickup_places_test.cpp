/*
 * Checks the cash machine's drilling from start to finish. The fixture wires up a machine whose
 * drill and cash parts are hidden, and the test starts the drill once and looks at the machine
 * before and after the tenth second.
 */
#include "game/economy/pickups/pickup_places.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class AtmDrilling : public SceneTest {
protected:
    ATMLoot& atm = Spawn<ATMLoot>([](ATMLoot& machine) {
        Object& root = machine.Host();
        machine.ImageSlider = root.AddChild("Slider").Add<Ui::Image>();
        machine.ImageSlider->FillAmount = 0;
        // Pointers to the four fields let one loop give each of them a child object of its own.
        for (Ref<Object>* part : {&machine.DrillParticle, &machine.AtmCash, &machine.drillingUI, &machine.collectCash})
            *part = root.AddChild("Part");
        machine.ShootATM = root.AddChild("Shoot");
        machine.isBottom = true;
        // These parts start hidden so that seeing them later proves that the drilling showed them.
        machine.AtmCash->SetActive(false);
        machine.collectCash->SetActive(false);
        machine.DrillParticle->SetActive(false);
        machine.drillingUI->SetActive(false);
    });
};

TEST_F(AtmDrilling, TheDrillTakesAboutTenSecondsAndThenShowsTheCashAndTurnsTheMachine) {
    atm.SHowSparks();
    EXPECT_FALSE(atm.ShootATM->IsActive());
    EXPECT_TRUE(atm.DrillParticle->IsActive() && atm.drillingUI->IsActive());
    // Nine seconds and then eleven enclose the expected ten, which leaves room for uneven frames.
    RunSeconds(9);
    EXPECT_TRUE(atm.IsDrilling());
    EXPECT_GT(atm.ImageSlider->FillAmount, 0.8f);
    EXPECT_FALSE(atm.AtmCash->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(atm.IsDrilling());
    EXPECT_TRUE(atm.AtmCash->IsActive() && atm.collectCash->IsActive());
    EXPECT_FALSE(atm.DrillParticle->IsActive() || atm.drillingUI->IsActive() || atm.ImageSlider->Host().IsActive());
    EXPECT_NEAR(atm.Host().EulerAngles().y, 180, 0.1f);
}

}  // namespace
}  // namespace Testing
