/*
 * Drives one search: Init prepares it, physics steps advance its periodic pass, and destruction
 * releases it if it was initialised.
 */
#include "game/missions/search/search_processing.h"

namespace Game {

void SearchProcessing::Init() {
    isInit = true;
    process->Initialize();
    updateProcess.emplace([this] { process->Processing(); }, kUpdatePeriod);
}

void SearchProcessing::OnPhysicsStep() {
    if (isInit) updateProcess->ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

}  // namespace Game
