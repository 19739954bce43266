#pragma once

#include "game/camera/camera_mode.h"
#include "game/camera/collision/mesh_hider.h"
#include "game/camera/debug/debug_shapes.h"
#include "game/camera/input/input_filter.h"

namespace Game {

/// What the cameras that follow from behind share: a smoothed pivot, a heading that the player turns, and a distance
/// that gives way to walls.
class ChaseCameraMode : public CameraMode {
public:
    bool LerpFromLastPos = true;  ///< The pivot begins at the target, not where this mode last had it.
    bool dbgRing = false;         ///< Shows the dead zone.

    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override {
        hider.ShowAll();
        SorelCamera->LensShift = {};
        SorelCamera->PictureTurn = kNoRotation;
    }
    void Reset() override;
    void KeepViewClear() override;
    void TurnBehindTarget() override { placeBehind = true; }
    /// The player himself has turned the view steeply up or down, past where it keeps the one it follows in the
    /// picture: to look at the sky or at his feet.
    bool PlayerPitchedSteeply() const { return pitchedByPlayer && std::abs(rot.y) > kSteepPitch; }

protected:
    static constexpr int kFilterSamples = 10;
    static constexpr float kLensClearance = 0.2f;  ///< Metres kept between the camera and anything that blocks it.
    static constexpr float kSteepPitch = 35 * kDegToRad;
    static constexpr float kBodyRadius = 0.7f;  ///< Metres from a man's axis within which the camera hides him.

    /// A mouse player steers the view himself: it must not swing against his hand.
    virtual bool PlayerOwnsView() const;

    // In the physics step.
    void FollowTarget(Vec3 goal);
    void UpdateCollision(float wantedDistance);

    // In the frame.
    void ReadResetInput();
    void RotateCamera(Vec2 look);
    void UpdateDistance();
    /// For a moment after activation the view stays straight behind the target.
    void HoldBehindTarget(float elevation);
    /// Re-arms on look input, and says whether `timeout` seconds have passed without any.
    bool HasIdledFor(float timeout);
    /// The outermost body that carries the target, which the camera never runs into.
    const Object& Carrier() const;
    /// Of the solid parts of the target, or of what carries him while he has none, or of those that he has put away.
    Bounds BodyBounds() const;
    /// Its colliders that stop things, or all of them while it has put them away.
    static std::vector<Ref<Collider>> SolidParts(const Object& body);
    /// The point of his body that the camera must see: two thirds up his solid parts, on one of them.
    std::optional<Vec3> Chest() const;
    std::optional<Vec3> ChestOf(const std::vector<Ref<Collider>>& parts) const;
    float SeenReach(Vec3 pivot, Vec3 eye) const;
    Vec3 OutOfBody(Vec3 eye) const;
    Vec3 OutOfSeeThroughBodies(Vec3 pivot, Vec3 eye) const;
    bool InHisReach(Vec3 eye) const;
    void KeepTargetInFrame();
    float RestingElevation() const { return -config->GetFloat("DefaultYRotation") * kDegToRad; }
    float TargetHeading() const { return Heading(Target->Forward()) * kDegToRad; }
    /// The pivot's base as this frame shows it, between the last two steps.
    Vec3 ShownTargetPos() const { return Lerp(lastTargetPos, targetPos, Time::StepFraction()); }
    Vec3 PivotVelocity() const { return (targetPos - lastTargetPos) / Time::kPhysicsStep; }

    PositionFilter targetFilter{kFilterSamples, 1};
    Vec2 rot;  ///< Heading and elevation in radians.
    bool rotationInput = false;
    bool pitchedByPlayer = false;    ///< The elevation is where his look last put it.
    float rotationInputTimeout = 0;  ///< Seconds since the player last turned the view.

private:
    DeadZoneRing debugRing;
    MeshHider hider;
    Vec3 targetPos, lastTargetPos;
    Vec3 springVelocity;
    Vec3 placedForward = kForward;      ///< The view's direction as the mode placed it, before it turned to frame him.
    float currCollisionTargetDist = 0;  ///< The eased pivot ratio.
    float collisionTargetVelocity = 0;
    float wallReach = kInfinity;  ///< Metres from the pivot; it grows back gradually once a wall has passed.
    float activateTimeout = 0;
    bool placeBehind = false;  ///< Even a view in the player's hand.
    float resetTimeout = 0;
};

}  // namespace Game
