/*
 * Constructing the state is what asks the device to keep its screen on.
 */
#include "game/core/session/m_application.h"

#include "engine/device/device.h"

namespace Game {

ApplicationState::ApplicationState() { Engine::Device::KeepScreenAwake(true); }

}  // namespace Game
