/*
 * Applies damage, a ragdoll or a zeroed advert timer on demand; the first two act on the entity
 * set in the scene or else on the player.
 */
#include "game/character/tests_helper.h"

#include "game/character/player/player_manager.h"
#include "game/services/offers/helpfull_ads_manager.h"

namespace Game {

void TestsHelper::OnCreate() {
    // Looked up just once. If there is no player yet, the reference stays empty and those actions
    // throw.
    if (!CurrentHitEntity && PlayerManager::Instance()) CurrentHitEntity = PlayerManager::Instance()->Player;
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, {}, dmg);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw std::runtime_error("Don't have hit entity for change on ragdoll");
    // Empty for an entity that is no `Human`, which leads to the second throw.
    const Ref<Human> human = CurrentHitEntity.As<Human>();
    if (!human) throw std::runtime_error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() { HelpfullAdsManager::Instance()->HelpTimerLength = 0; }

}  // namespace Game
