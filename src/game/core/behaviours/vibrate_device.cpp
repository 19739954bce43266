/*
 * Vibrates the device at once and then every two seconds, in an endless routine begun on enabling.
 */
#include "game/core/behaviours/vibrate_device.h"

#include "engine/device/device.h"

namespace Game {

Routine VibrateDevice::Ring() {
    constexpr float kSecondsBetweenBuzzes = 2;
    while (true) {
        Device::Vibrate();
        co_await Seconds{kSecondsBetweenBuzzes};
    }
}

}  // namespace Game
