/*
 * Switches the cloth off when the component is enabled and on again some frames later.
 */
#include "game/character/cloak_resetter.h"

#include "engine/physics/cloth.h"
#include "game/core/session/debug_log.h"

namespace Game {

void CloakResetter::OnEnable() {
    if (!cloak) cloak = Get<Cloth>();
    if (!cloak) return;
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    // With Frames at 1, the first frame counts down to 0 and the second enables the cloth. Without
    // a cloth, reseted stays true and nothing is touched.
    if (reseted || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) LogDebug("Cloak reseted");
}

}  // namespace Game
