/*
 * Keeps the hero's powered flight in step with the player's flying state, steers it, and drives
 * his gliding. ManageSuperFlying compares the two states and runs the start or stop transition,
 * which changes drag, protections, buttons and jet wing together. SuperFlyMovement then turns look
 * and stick input into rotation and velocity, reading the wall normal that the collision callbacks
 * leave in collisionNormal. OnCollisionEnter also ends a rope flight that strikes a wall, by
 * rewriting the rope's target and handing over to the rope methods.
 */
#include <algorithm>

#include "engine/render/effects/debug_lines.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/sensors/water_sensor.h"

namespace Game {
namespace {

constexpr LayerMask kBuildings{Layer::SimpleStaticObject, Layer::ComplexStaticObject};

}  // namespace

void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly) return;
    if (player->IsFlying()) SetGliding(false);
    // Acts only on a mismatch, so a transition runs once per change: both transitions set
    // isSuperFlying, which makes the next comparison equal.
    if (player->IsFlying() != isSuperFlying) isSuperFlying ? StopSuperFlying() : StartSuperFlying();
}

void AnimationController::StartSuperFlying() {
    rbody->SetDrag(1);
    HoldProtections(RDCollInvulOnFly, RDExpInvulOnFly);
    SwitchButtonsState();
    isSuperFlying = true;
    if (JetWing) JetWing->SetActive(true);
    StartSuperFlyEvent();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    ResetCollisionNormal();
    HoldProtections(false, false);
    SwitchButtonsState();
    isSuperFlying = false;
    if (JetWing) JetWing->SetActive(false);
    StopSuperFlyEvent();
    FaceLevel(Forward());
    SetCapsuleToVertical();
}

// Takes the wanted state of both protections, not a change to them. Asking twice for the same
// state sends nothing the second time, because std::exchange returns the old value and it already
// matches.
void AnimationController::HoldProtections(bool collisions, bool explosions) {
    // The player counts requests, so each is made and withdrawn exactly once.
    if (std::exchange(holdsCollisionProtection, collisions) != collisions) player->SetRDCollInvul(collisions);
    if (std::exchange(holdsExplosionProtection, explosions) != explosions) player->SetRDExpInvul(explosions);
}

// Switching the setting off in mid-flight withdraws a held protection at once. Switching it on
// does not grant one until StartSuperFlying next runs, since the && can only clear what is held.
void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    HoldProtections(holdsCollisionProtection && status, holdsExplosionProtection);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    HoldProtections(holdsCollisionProtection, holdsExplosionProtection && status);
}

// Flips the buttons rather than setting them, and drops a call that comes within the cooldown.
// With a cooldown of 2 s and a flip at 10 s, a call at 11.5 s does nothing and one at 12 s goes
// through. A dropped flip leaves the buttons out of step with the flight, which
// AutoResetButtonsState can mend.
void AnimationController::SwitchButtonsState() {
    if (Time::Now() < FlyInputsCDstart + FlyInputsCD) return;
    for (const Ref<Object>& button : FlyInputs) button->SetActive(!button->IsActiveSelf());
    FlyInputsCDstart = Time::Now();
}

void AnimationController::AutoResetButtonsState() {
    // The first button stands for the whole set, as SwitchButtonsState flips them together.
    if (FlyInputs.empty() || FlyInputs.front()->IsActiveSelf() || Time::Now() < FlyInputsCDstart + FlyInputsCD) return;
    for (const Ref<Object>& button : FlyInputs) button->SetActive(true);
}

void AnimationController::SuperFlyMovement(Vec3 lookDelta) {
    constexpr float kSurfacingRate = 2;  ///< Per second.
    rbody->SetUsesGravity(false);
    // resetNearWalls is used up here, so the first call after ResetCollisionNormal still counts as
    // near a wall although the normal is already zero.
    flyNearWalls = std::exchange(resetNearWalls, false) || collisionNormal != kZero;
    turnAnimMult = flyNearWalls ? -1 : 1;

    Vec3 angles = WantedFlightAngles(lookDelta);
    Vec3 course = cameraTransform->Forward();
    const bool pushesForward = input.inputMove.y > 0;
    const bool skims = onGround || SurfaceSensor->AboveWater() || SurfaceSensor->InWater();
    if (skims) {
        // Low over the ground he may dip his nose a little but never raise it: a climb reads as nearly 360 here.
        angles.x = std::min(angles.x, MaxAngleNearTheGround);
        // Pushing forward with the camera tilted down would otherwise drive him into the ground or
        // the water.
        if (pushesForward) course.y = std::max(course.y, 0.0f);
    }
    // Closes a share of the gap to the surface per call: 1 m under with a delta of 0.02 s gives 1
    // * 0.04 = 0.04 m. The share is capped at 1 so that a long frame cannot carry him past the
    // surface.
    if (SurfaceSensor->InWater()) {
        const float rise =
            (SurfaceSensor->CurrWaterSurfaceHeight() - Position().y) * std::min(kSurfacingRate * Time::Delta(), 1.0f);
        Host().SetPosition(Position() + kUp * HeadRoom(rise));
    }
    // A negative dot product means the course leads into the wall. Taking out the part along the
    // normal lets him slide: with normal (1, 0, 0), a course of (-0.6, 0, 0.8) becomes (0, 0, 1).
    // A course leading away is left alone, so he can leave the wall.
    if (flyNearWalls && pushesForward && Dot(course, collisionNormal) < 0) {
        course = Normalized(ProjectOnPlane(course, collisionNormal));
        DebugLines::Line(Position(), Position() + course);
    }

    if (input.sprint) {
        if (!flyNearWalls) Host().SetRotation(Euler(angles.x, angles.y, 0));
        SurfaceSensor->AboveGround() ? SetCapsuleToVertical() : SetCapsuleToHorizontal();
        // With the stick inside its dead zone no velocity is set, so the body keeps the one it
        // had. The hovering branch does the same.
        if (IsSteering()) rbody->SetVelocity((skims ? course : Forward()) * forwardAmount * SuperFlySprintSpeed);
    } else {
        Host().SetRotation(Lerp(Rotation(), Yaw(angles.y), Time::Delta() * FlyRotationLerpMult));
        SetCapsuleToVertical();
        const float speed = input.inputMove.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        if (IsSteering())
            rbody->SetVelocity(course * forwardAmount * speed +
                               cameraTransform->Right() * strafeAmount * SuperFlyStrafeSpeed);
    }
}

float AnimationController::HeadRoom(float rise) const {
    // Hovering he is kinematic and yields to nothing: under a pier or a deck over the water he rises to its planks
    // and no further, where he would otherwise come up through them and stand in them.
    constexpr float kSkin = 0.05f;
    // Sinking, or having no capsule to measure with, skips the cast and passes the rise through
    // unchanged.
    if (rise <= 0 || !capsule) return rise;
    const float radius = capsule->Radius() * 0.9f;
    // Puts the top of the sphere level with the top of the capsule, so the hit distance is the
    // free space above his head.
    const Vec3 crown = WithY(Position(), capsule->WorldBounds().Max.y - radius);
    const std::optional<RaycastHit> above =
        Physics::SphereCast(crown, radius, kUp, rise + kSkin, advancedSettings.GroundLayerMask);
    // The skin keeps a small gap under the planks. For a rise of 0.3, a hit at 0.2 allows 0.15,
    // and a hit at 0.04 allows 0, never a push downwards.
    return above ? std::clamp(above->Distance - kSkin, 0.0f, rise) : rise;
}

// Sprinting takes only pitch from the look direction, hovering only yaw. A lookDelta of (0, 1, 1)
// gives atan2(1, 1) = 45 degrees, negated because nose up is a negative x angle, then scaled by
// AimShare. When hovering without steering or aiming, he keeps his heading while the camera looks
// around.
Vec3 AnimationController::WantedFlightAngles(Vec3 lookDelta) const {
    if (input.sprint)
        return EulerAngles(Rotation() * Euler(-std::atan2(lookDelta.y, lookDelta.z) * kRadToDeg * AimShare(), 0, 0));
    const bool turns = IsSteering() || input.AttackState.Aim;
    return EulerAngles(Rotation() * Yaw(turns ? Heading(lookDelta) * AimShare() : 0));
}

bool AnimationController::IsSteering() const {
    constexpr float kDeadZone = 0.1f;
    return std::abs(input.inputMove.x) >= kDeadZone || std::abs(input.inputMove.y) >= kDeadZone;
}

void AnimationController::OnCollisionEnter(const Collision& collision) {
    const Layer layer = collision.OtherObject->GetLayer();
    if (isSuperFlying && kBuildings.Has(layer)) collisionNormal = Normalized(collision.Impulse);
    // From here on the collision matters only to a rope flight. The target is overwritten with the
    // real contact because RopeFlyFinish places him from target.Point and target.Normal.
    if (ropeState != RopeShootState::Flying || !WallsLayerMask.Has(layer)) return;
    const ContactPoint& contact = collision.Contacts.front();
    target.Normal = contact.Normal;
    target.Point = contact.Point;
    ropeFlightMetStep = Time::StepCount();
    if (!IsClimbAngle(target.Normal)) return RopeFlyCancel();
    // He may meet the wall with his head as well as with his feet: he holds on where he met it, at his own height,
    // and is not lifted by the height of his body, up into the eaves or the canopy over him.
    const Vec3 upTheWall = Normalized(kUp - target.Normal * target.Normal.y);
    // Dividing by upTheWall.y makes the vertical part of the shift equal the height difference on
    // a leaning wall too. On an upright one, a contact at height 3.6 with him at 2 moves the point
    // down by 1.6, to 2. The face must not be level, or upTheWall has no length.
    target.Point += upTheWall * ((Position().y - contact.Point.y) / upTheWall.y);
    RopeFlyFinish();
}

void AnimationController::OnCollisionExit(const Collision& collision) {
    if (isSuperFlying && kBuildings.Has(collision.OtherObject->GetLayer())) collisionNormal = kZero;
}

void AnimationController::ResetDrag() { rbody->SetDrag(defaultDrag); }

void AnimationController::ResetCollisionNormal() {
    collisionNormal = kZero;
    resetNearWalls = true;
}

void AnimationController::SetCapsuleToVertical() {
    if (!capsule || capsule->Axis() == CapsuleAxis::Y) return;
    capsule->SetAxis(CapsuleAxis::Y);
    capsule->SetCenter(kUp);
}

void AnimationController::SetCapsuleToHorizontal() {
    constexpr float kProneHeight = 0.55f;
    if (!capsule) return;
    capsule->SetAxis(CapsuleAxis::Z);
    capsule->SetCenter(kUp * kProneHeight);
}

// The camera is switched only when the state changes, but the horizontal velocity is rebuilt on
// each call while gliding. The vertical speed is kept, so the fall is not altered here.
void AnimationController::SetGliding(bool setGliding) {
    if (std::exchange(gliding, setGliding) != setGliding) {
        const Ref<CameraManager> rig = CameraManager::Instance();
        setGliding ? static_cast<void>(rig->SetMode(Modes::Type::Fly, false))
                   : static_cast<void>(rig->ResetCameraMode());
        flyCameraEnabled = setGliding;
    }
    if (!gliding) return;
    velocity = WithY(Normalized(Horizontal(Forward())) * superheroAirSpeed + input.camMove * superheroFastAirSpeed,
                     velocity.y);
}

// Once he glides, the height no longer counts. Otherwise any solid hit within MinHeightForGlide
// refuses, triggers are ignored, and no hit at all means there is height enough.
bool AnimationController::EnoughHeightForGlide() const {
    constexpr float kAboveFeet = 0.1f;
    if (gliding) return true;
    const auto below =
        Physics::RaycastAll(Position() + kUp * kAboveFeet, kDown, MinHeightForGlide, advancedSettings.GroundLayerMask);
    return std::ranges::all_of(below, [](const RaycastHit& hit) { return hit.Collider->IsTrigger(); });
}

}  // namespace Game
