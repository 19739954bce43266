#pragma once

#include "game/game.h"

namespace Game {

/// A short disturbance on top of the camera mode's pose. It sits on the effect manager's object.
///
/// An effect only adds this frame's offset: the rig takes it back before the mode next places the camera.
class CameraEffect : public Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1;      ///< Seconds.
    float FadeIn = 0.5f;   ///< Seconds at the start.
    float FadeOut = 0.5f;  ///< Seconds at the end.
    bool Playing = false;

    /// Joins the manager's list and finds the camera, unless it has done so already.
    void Init();
    /// From the start, even when it is playing.
    void Play();
    void Stop();
    /// Leaves the manager's list.
    void Delete();
    void PostUpdate();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    Object& Eye() const { return *sorelCamera; }
    /// `value`, weakened by the fade that is under way.
    float Faded(float value) const;
    /// Adds degrees of pitch, yaw and roll to the view.
    void Turn(Vec3 degrees) const { Eye().SetEulerAngles(Eye().EulerAngles() + degrees); }

    float timeout = 0;  ///< Seconds since it began.
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;

private:
    void OnStart() override { Init(); }
    void UpdateFade();

    Ref<Object> sorelCamera;
};

}  // namespace Game
