#pragma once

#include "game/camera/effects/camera_effect.h"

namespace Game {

/// Trembles about all three axes.
class ShakeEffect : public CameraEffect {
public:
    float Size = 1;    ///< Degrees.
    float Speed = 10;  ///< At 100 the slowest sway takes about a second.

private:
    void OnUpdate() override;
};

class SprintShake : public ShakeEffect {};
class Earthquake : public ShakeEffect {};

/// Recoil: the view kicks up, and has settled by the end.
class FireKick : public CameraEffect {
public:
    float KickTime = 0.05f;  ///< Seconds on the way up.
    float KickAngle = 0;     ///< Degrees.

private:
    void OnPlay() override { KickTime = Clamp(KickTime, 0, Length); }
    void OnUpdate() override { Turn({-Kick(), 0, 0}); }
    float Kick() const;
};

/// Swings the view to and fro like a head, and holds the camera where it was until the fade-out.
class GestureEffect : public CameraEffect {
public:
    float Angle = 1;   ///< Degrees to each side.
    float Speed = 10;  ///< Radians a second.

private:
    virtual void Swing(float degrees) const = 0;
    void OnPlay() override { origPos = Eye().Position(); }
    void OnUpdate() override;

    Vec3 origPos;
};

class Yes : public GestureEffect {
    void Swing(float degrees) const override { Turn({degrees, 0, 0}); }
};

class No : public GestureEffect {
    void Swing(float degrees) const override { Eye().SetLocalEulerAngles(Eye().LocalEulerAngles() + kUp * degrees); }
};

}  // namespace Game
