#include "game/character/cloak_resetter.h"

#include "engine/physics/cloth.h"

namespace Game {

void CloakResetter::OnEnable() {
    if (!cloak) cloak = Get<Cloth>();
    if (!cloak) return;
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    if (reseted || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}  // namespace Game
