#pragma once

#include "game/game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Makes the wings follow the hero's flight.
class WingsFly : public Component {
public:
    Ref<Animator> MainAnimator, WingsAnimator;

private:
    void OnFrame() override;
};

/// Keeps the wings in place on a ragdoll's back.
class RagdollWingsHelper : public Component {
private:
    void OnStart() override;
    void OnAfterAnimation() override { Host().SetLocalPose(IniPos, IniRot); }

    Vec3 IniPos;
    Quat IniRot;
};

/// Streaks that slide into view from behind the camera as the hero gathers speed.
class SpeedEffect : public Component {
public:
    std::vector<Ref<Object>> lines;
    float minZPos = -8;                 ///< Metres along the view, at rest.
    float maxZPos = -4;                 ///< The same at full speed.
    float lineLocalZPos = 10;           ///< Metres ahead of this object.
    float deltaZ = 0.5f;                ///< Metres of flicker.
    float deltaRot = 0.5f;              ///< Degrees of flicker.
    float velocityForEnableEffect = 5;  ///< Metres a second.
    float velocityForMaxEffect = 20;

private:
    void OnFrame() override;
};

}  // namespace Game
