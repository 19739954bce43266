#include "game/combat/powers/thrown_powers.h"

#include "game/core/session/debug_log.h"

namespace Game {

void ThrownPower::OnTriggerEnter(Collider& other) {
    constexpr LayerMask kStoppers{Layer::Terrain, Layer::SmallDynamic, Layer::BigDynamic, Layer::Character};
    LogDebug(std::to_string(static_cast<int>(other.GetLayer())));
    // It lasts to the end of the frame, and may touch more by then.
    if (!kStoppers.Has(other.GetLayer()) || std::exchange(isSpent, true)) return;
    if (const Ref<HitEntity> victim = other.Get<HitEntity>()) Hurt(*victim, type, other.Position());
    Host().Destroy();
}

}  // namespace Game
