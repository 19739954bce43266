/*
 * Runs the places where rewards wait: objects set out on fixed points, the text and icon for a
 * reward, and the cash machine. The machine's state lives in which of its objects are active:
 * SHowSparks starts a repeating Drill, which fills the slider and finally brings out the cash.
 * ATMReach reads that state on entry to choose which offer to show.
 */
#include "game/economy/pickups/pickup_places.h"

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"

namespace Game {

void ItemPickUpManager::OnStart() {
    if (pickUpObjects.empty()) return;
    for (const Ref<Object>& point : pickUpPoints) {
        // With three templates and tempNumber at 2, the points get templates 2, 0, 1, 2 and so on.
        // The early return above keeps the modulo from dividing by zero.
        const Template prefab = pickUpObjects[tempNumber % pickUpObjects.size()];
        // The position comes from the point, but the rotation from the template.
        OBJ = prefab.Instantiate(point->Position(), prefab.Prototype().Rotation());
        if (pickObjectsParent) OBJ->SetParent(pickObjectsParent);
        tempNumber = (tempNumber + 1) % static_cast<int>(pickUpObjects.size());
    }
}

void ItemPickReward::CashReward() {
    if (description) description->Value = fmt::format("You received <color=#FFA500>{}</color> cash", kCash);
    if (icon) icon->Sprite = cashIcon;
}

void ItemPickReward::GemsReward() {
    if (description) description->Value = fmt::format("You received <color=#FFA500>{}</color> gems", kGems);
    if (icon) icon->Sprite = gemIcon;
}

void ATMLoot::SHowSparks() {
    if (drilling) return;
    drilling = true;
    if (ShootATM) ShootATM->SetActive(false);
    if (ATMPoint) ATMPoint->SetActive(false);
    if (DrillParticle) DrillParticle->SetActive(true);
    if (drillingUI) drillingUI->SetActive(true);
    // About 1000 steps of 0.001 fill the slider, and at 0.01 seconds each that takes some ten
    // seconds.
    CallRepeating(kStep, kStep, &ATMLoot::Drill);
}

void ATMLoot::Drill() {
    if (!ImageSlider || !drilling) return;
    if (ImageSlider->FillAmount < 1) {
        ImageSlider->FillAmount += kFillPerStep;
        return;
    }
    ImageSlider->FillAmount = 0;
    ImageSlider->Host().SetActive(false);
    if (AtmCash) AtmCash->SetActive(true);
    if (collectCash) collectCash->SetActive(true);
    if (DrillParticle) DrillParticle->SetActive(false);
    if (drillingUI) drillingUI->SetActive(false);
    // The repeating call would otherwise start filling the emptied slider again.
    CancelCalls(&ATMLoot::Drill);
    drilling = false;
    if (isBottom) {
        if (box) box->SetEnabled(false);
        Host().SetRotation(Yaw(180));
    }
}

void ATMReach::OnTriggerEnter(Collider& other) {
    // He comes in with several colliders: the first shows the offers, and the last to leave hides them.
    if (!other.Host().HasTag("Player") || !Machine || visitors++ > 0) return;
    const ATMLoot& machine = *Machine;
    // SHowSparks switches ATMPoint off, so while it is active the machine has not been drilled
    // yet.
    if (machine.ShootATM && machine.ATMPoint && machine.ATMPoint->IsActiveSelf()) machine.ShootATM->SetActive(true);
    if (machine.collectCash && machine.AtmCash && machine.AtmCash->IsActiveSelf()) machine.collectCash->SetActive(true);
}

void ATMReach::OnTriggerExit(Collider& other) {
    // With three colliders inside, the first two exits only count down and the third hides the
    // offers. The count drops before Machine is tested, so it stays right even if the machine has
    // gone.
    if (!other.Host().HasTag("Player") || visitors == 0 || --visitors > 0 || !Machine) return;
    if (Machine->ShootATM) Machine->ShootATM->SetActive(false);
    if (Machine->collectCash) Machine->collectCash->SetActive(false);
}

}  // namespace Game
