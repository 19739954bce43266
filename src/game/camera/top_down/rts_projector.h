#pragma once

#include "engine/render/effects/projector.h"
#include "game/core/singleton.h"

namespace Game {

/// Marks a clicked point with the projector on its object, which looks down.
class RTSProjector : public Component, public Singleton<RTSProjector> {
public:
    float AnimTimeout = 1;  ///< Seconds of its two pulses.
    float Distance = 4;     ///< Metres above the point.
    float FovMax = 20;      ///< Degrees.
    float FovMin = 8;       ///< Degrees.

    void Project(Vec3 pos, Color color);
    void Enable() { Get<Projector>()->SetEnabled(true); }
    void Disable() { Get<Projector>()->SetEnabled(false); }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;

    float timeout = 0;
};

}  // namespace Game
