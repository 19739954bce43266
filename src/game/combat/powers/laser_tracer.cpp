/*
 * Hangs itself on the gun's after-attack event and rebuilds a jagged line for each beam when a
 * shot has been fired. The lines come from the pool on first use and are kept between shots,
 * merely emptied once their time is up. Disabling gives them back, and a later shot takes new
 * ones.
 */
#include "game/combat/powers/laser_tracer.h"

#include "engine/render/effects/line_renderer.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

void LaserTracer::OnCreate() {
    currentRangedWeapon = Get<RangedWeapon>();
    Weapon::AttackEvent& afterAttack = currentRangedWeapon->AfterAttackEvent;
    // The earlier handler is kept and called first, since this assignment replaces it. The gun may
    // outlive the tracer, so the tracer is checked at every shot.
    afterAttack = [self = Ref(this), earlier = afterAttack](Weapon& gun) {
        if (earlier) earlier(gun);
        if (!self || !self->IsLive()) return;
        self->ShootLaser();
        self->lastLaserTime = Time::Now();
    };
}

void LaserTracer::ShootLaser() { LineFromMuzzle(*currentRangedWeapon->Muzzle, 0); }

void LaserTracer::LineFromMuzzle(const Object& muzzle, std::size_t beam) {
    constexpr float kMissLength = 100;  ///< Metres.
    if (lasers.size() <= beam) lasers.resize(beam + 1);
    if (!lasers[beam]) lasers[beam] = PoolManager::Instance()->GetFromPool<LineRenderer>(LaserPrefab);

    const Vec3 start = muzzle.Position();
    const Vec3 direction = Normalized(currentRangedWeapon->LastHitDirectionVector);
    const Vec3 hit = currentRangedWeapon->LastHitPosition;
    // A hit position of exactly zero counts as a miss.
    const float length = hit == kZero ? kMissLength : Distance(start, hit);
    std::vector<Vec3>& points = lasers[beam]->Points;
    points = {start};
    // With a length of 12 and segments of 5, kinks fall at 5 and 10 and the straight end at 12.
    // `SegmentLength` must be above zero for the loop to end.
    for (float along = SegmentLength; along < length; along += SegmentLength) {
        const Vec3 kink{Dice().Range(-LaserScatter, LaserScatter), Dice().Range(-LaserScatter, LaserScatter), 0};
        points.push_back(start + direction * along + muzzle.DirectionToWorld(kink));
    }
    points.push_back(start + direction * length);
}

void LaserTracer::OnFrame() {
    if (Time::Now() - lastLaserTime <= LifeTime) return;
    for (const Ref<LineRenderer>& laser : lasers) {
        if (laser) laser->Points.clear();
    }
}

void LaserTracer::OnDisable() {
    const Ref<PoolManager> pools = PoolManager::InstanceIfAny();
    for (const Ref<LineRenderer>& laser : std::exchange(lasers, {})) {
        if (!laser) continue;
        laser->Points.clear();
        if (pools) pools->ReturnToPool(laser);
    }
}

}  // namespace Game
