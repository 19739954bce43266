/*
 * Places a projector above a point and pulses its field of view while a timer runs.
 */
#include "game/camera/top_down/rts_projector.h"

namespace Game {

void RTSProjector::Project(Vec3 pos, Color color) {
    Projector& projector = *Get<Projector>();
    projector.OwnMaterial().SetColor(color);
    projector.FieldOfView = FovMax;
    Enable();
    timeout = AnimTimeout;
    Host().SetPosition(pos + kUp * Distance);
}

void RTSProjector::OnFrame() {
    constexpr float kPulses = 2;
    timeout -= Time::Delta();
    // Each pulse narrows from `FovMax` to `FovMin`: by default, 0.75 s left gives 14 degrees.
    Get<Projector>()->FieldOfView =
        timeout > 0 ? Lerp(FovMin, FovMax, Repeat(kPulses * timeout / AnimTimeout, 1)) : FovMax;
}

}  // namespace Game
