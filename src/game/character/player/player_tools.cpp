/*
 * Test aids that kill the hero at a key press, or switch him for another and back.
 */
#include "game/character/player/player_tools.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "game/character/player/player_manager.h"

namespace Game {

void PlayerKiller::OnStart() {
    if (KillButton) KillButton->SetActive(Device::IsDebug());
}

void PlayerKiller::OnFrame() {
    if (Keys::WentDown(KillKey)) KillPlayer();
}

// Goes through PlayerAsTarget, so the driver status or the ragdoll dies if it stands in for him.
void PlayerKiller::KillPlayer() { PlayerManager::Instance()->PlayerAsTarget()->Die(); }

void PlayerSwitchTest::StartTest() { PlayerManager::Instance()->SwitchPlayer(NewPlayerPref); }

void PlayerSwitchTest::StopTest() { PlayerManager::Instance()->ResetPlayer(); }

}  // namespace Game
