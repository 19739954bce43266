/*
 * Picks the gear from the speed while the pedal is pressed, keeps shifts a least time apart and
 * lets the pull recover after a shift up. Gear 0 is reverse.
 */
#include "game/vehicles/cars/gearbox.h"

#include "engine/math/math.h"

namespace Game {
namespace {

constexpr float lastGearOverallPercentage = 0.3f;
constexpr float kLeastInput = 0.2f;
constexpr float kLeastSpeed = 0.1f;
constexpr float kPullAfterShift = 0.5f;

}  // namespace

// For 100 km/h the first five gears span 14 each, up to 70, and the sixth takes the rest; shifts
// are at least 100 / 84 = 1.19 seconds apart.
Gearbox::Gearbox(float maxSpeed)
    : speedToNextGear(maxSpeed * (1 - lastGearOverallPercentage) / (GearsCount - 1)),
      shiftGearTimeOut(maxSpeed / (speedToNextGear * GearsCount)) {}

void Gearbox::ShiftGears(float input, float speed, float seconds) {
    shiftGearTimer -= seconds;
    if (shiftGearTimer > 0 || std::abs(input) < kLeastInput || std::abs(speed) < kLeastSpeed) return;

    const auto gear = static_cast<float>(currGear);
    const float gearStart = speedToNextGear * (gear - 1);
    float recovery = 1 - (gear / GearsCount + (speed - gearStart) / speedToNextGear) / 2;
    if (speed <= 0 && currGear != 0) {
        ShiftTo(0);
        recovery = 1;
    } else if (currGear < GearsCount && speed > speedToNextGear * std::max(gear, 1.0f)) {
        ShiftTo(currGear + 1);
        gearEffect = kPullAfterShift;
    } else if (currGear >= 2 && speed + speedToNextGear / 2 < gearStart) {
        // The half span of slack stops hunting: at 14 per gear, second shifts up above 28, but
        // third goes back below 21.
        ShiftTo(currGear - 1);
    }
    gearEffect = Engine::Lerp(gearEffect, 1.0f, std::abs(recovery) * seconds);
}

}  // namespace Game
