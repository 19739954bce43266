/*
 * Drives a car's door animation and taillights, and resets both in DeInit.
 */
#include "game/vehicles/cars/car_specific.h"

#include "engine/animation/animator.h"
#include "game/core/hierarchy.h"

namespace Game {

void CarSpecific::DeInit() {
    LightTaillights(false);
    // Copies the template's pose over this one, so that doors caught half open don't stay that
    // way.
    if (CarAnimator)
        Utils::CopyTransforms(Template::Of(Host()).Get<CarSpecific>()->CarAnimator->Host(), CarAnimator->Host());
}

void CarSpecific::SwingDoor(const char* trigger, bool isGettingIn) const {
    if (!CarAnimator) return;
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->SetTrigger(trigger);
}

void CarSpecific::LightTaillights(bool lit) const {
    for (const Ref<Object>& light : Taillights) light->SetActive(lit);
}

}  // namespace Game
