/*
 * Holds what pooled projectiles share: the blast, the trail, the owner's multiplier and a clock
 * that bursts a flight still going after its time limit.
 */
#include "game/combat/projectiles/projectile.h"

#include "game/character/player/player.h"
#include "game/combat/explosion.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

Ref<Explosion> Projectile::TakeExplosion() const {
    return PoolManager::Instance()->GetFromPool<Explosion>(ExplosionPrefab, Position());
}

void Projectile::ShowTrail(bool value) const {
    if (Trail) Trail->SetActive(value);
}

Routine Projectile::EndFlight() {
    co_await Seconds{kLongestFlight};
    // The burst must come first, as `DeInit` hands the projectile back.
    onHit();
    DeInit();
}

float Projectile::OwnerStat(const Ref<HitEntity>& owner, StatsList stat) {
    const Ref<Player> player = owner.As<Player>();
    return player ? player->stats.GetPlayerStat(stat) : 1;
}

}  // namespace Game
