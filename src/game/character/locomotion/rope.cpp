/*
 * Builds a coil in the rope's local space and plays it through timed phases. Each shot stores its
 * target, builds the curve and starts the clock; `OnAfterAnimation` then re-aims from the hook and
 * moves from `increasing` through `straightening` to `decreasing`, which, despite its name, holds
 * the rope taut until `Decrease` is called.
 */
#include "game/character/locomotion/rope.h"

#include "engine/render/effects/line_renderer.h"

namespace Game {

std::vector<Vec3> RopePointsMaker::CreateCurve(float distance) {
    const float length = std::min(maxL, distance);
    coil.assign(1, {});
    for (int i = static_cast<int>(length / dz); i > 0; --i) {
        const CPoint last = coil.back();
        const float z = last.z + dz;
        // The radius shrinks towards the far end: for a 20 m coil it is about 0.0995 at z = 0.1
        // and near 0 at z = 20. A step of pi / 5 makes ten points a turn.
        coil.push_back({last.r < 0 ? 0 : (length - z) * std::tan(maxR / maxL), last.phi + phiSpeed, z});
    }
    // Beyond `maxL` the rope is one straight piece: at 30 m it runs from the coil's end near 20 to
    // 30.
    coil.push_back({.z = distance});
    return straighteningPoints(0);
}

std::vector<Vec3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<Vec3> points;
    for (const CPoint& point : coil) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

void Rope::OnCreate() {
    lr = Get<LineRenderer>();
    Disable();
}

void Rope::ShootTarget(Vec3 point, float incTime, float strTime) {
    constexpr float kShortestRope = 1;
    movingTarget = nullptr;
    if (Distance(HookPlaceholder->Position(), point) <= kShortestRope) return;
    staticTarget = point;
    Shoot(incTime, strTime);
}

void Rope::ShootMovingTarget(Object& object, Vec3 targetOffset, float incTime, float strTime) {
    movingTarget = object;
    offset = targetOffset;
    // Keeps the spot as it was at the shot, which `target()` returns when `movingTarget` is empty.
    staticTarget = target();
    Shoot(incTime, strTime);
}

void Rope::ShootFail(Vec3 direction, float maxDistance, float incTime, float strTime) {
    ShootMovingTarget(Host(), direction * maxDistance, incTime, strTime);
    // Must follow the shot, because `Shoot` clears the flag.
    failShoot = true;
}

void Rope::Shoot(float incTime, float strTime) {
    AimFromHook();
    failShoot = false;
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Time::Now();
    state = State::increasing;
    // Measured after `AimFromHook` has moved this object to the hook; `Reaching` later scales by
    // it.
    shotDistance = Distance(Position(), target());
    lr->Points = maker.CreateCurve(shotDistance);
    lr->SetEnabled(true);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    if (lr) lr->SetEnabled(false);
}

bool Rope::RopeEnabled() const { return lr->IsEnabled(); }

void Rope::OnAfterAnimation() {
    if (state == State::disabled) return;
    AimFromHook();
    if (state == State::increasing) {
        SetRopeExpandProgress(Progress(0, increasingTime));
        lr->Points = Reaching(maker.straighteningPoints(0));
        if (Progress(0, increasingTime) >= 1) state = State::straightening;
    } else if (state == State::straightening) {
        Straighten();
    } else if (state == State::decreasing) {
        lr->Points = {kZero, Host().PointToLocal(target())};
    } else {
        SetRopeExpandProgress(1 - Progress(0, dragDecreasingTime));
        if (Progress(0, dragDecreasingTime) >= 1) Disable();
    }
}

void Rope::AimFromHook() {
    // The move comes first, as the direction depends on it. Looking at the target lays the local z
    // axis, around which the coil is built, along the rope.
    Host().SetPosition(HookPlaceholder->Position());
    Host().LookAt(target());
}

void Rope::Straighten() {
    const float progress = Progress(increasingTime, straighteningTime);
    lr->Points = Reaching(maker.straighteningPoints(progress));
    if (progress < 1) return;
    lr->Points = {kZero, Host().PointToLocal(target())};
    state = State::decreasing;
    // A miss has nothing to hold on to, so it retracts at once.
    if (failShoot) Decrease();
}

std::vector<Vec3> Rope::Reaching(std::vector<Vec3> coil) const {
    // The coil was made for the distance at the shot; the hook and the target may have closed in since.
    const float stretch = shotDistance > 0 ? Distance(Position(), target()) / shotDistance : 1;
    for (Vec3& point : coil) point.z *= stretch;
    return coil;
}

void Rope::SetRopeExpandProgress(float progress) { lr->OwnMaterial().SetFloat(Property::kProgress, progress); }

}  // namespace Game
