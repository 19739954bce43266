#include "game/core/behaviours/effect_differentiator.h"

#include "engine/physics/rigidbody.h"

namespace Game {

void EffectDifferentiator::OnEnable() {
    liftedFor = 0;
    for (int i = 0; i < std::ssize(effects); ++i) effects[i]->SetActive(i == static_cast<int>(type));
}

void EffectDifferentiator::OnPhysicsStep() {
    constexpr float kPull = 6;         ///< Metres a second squared by which the balloon changes his climb.
    constexpr float kGravity = 9.81f;  ///< Metres a second squared, which the balloon bears as well.
    constexpr float kHangsBy = 1.25f;  ///< The part that it is tied to climbs that much faster: the rest hangs below.
    if (!isActualSpawm || type != RagdollType::ballon || std::ssize(effects) <= static_cast<int>(type)) return;
    const Object& balloon = EffectOf(RagdollType::ballon);
    const Ref<Object> tiedTo = balloon.Parent();
    if (!balloon.IsActive() || !tiedTo) return;
    liftedFor += Time::Delta();
    const float climb = liftedFor < BalloonRiseTime ? BalloonRiseSpeed : 0;
    // The whole body is lifted, or the parts that lie on the ground would hold the rest down through the joints.
    for (const Ref<Rigidbody>& part : Host().GetAllInChildren<Rigidbody>()) {
        if (part->IsKinematic()) continue;
        const Vec3 velocity = part->Velocity();
        const float wanted = &part->Host() == tiedTo.Get() ? climb * kHangsBy : climb;
        part->SetVelocity(WithY(velocity, MoveTowards(velocity.y, wanted, (kPull + kGravity) * Time::Delta())));
    }
}

void EffectDifferentiator::OnDisable() {
    if (!std::exchange(isActualSpawm, false)) return;
    for (const Ref<Object>& effect : effects) effect->SetActive(false);
    EffectOf(RagdollType::ballon).SetLocalPosition(BallonStartPos);
    EffectOf(RagdollType::Bubble).SetLocalPosition(BubbleStartPos);

    if (type != RagdollType::ballon && type != RagdollType::Bubble) return;
    Object& leftBehind = *DisableEffects.at(0);
    leftBehind.SetActive(true);
    leftBehind.SetParent(nullptr);
}

}  // namespace Game
