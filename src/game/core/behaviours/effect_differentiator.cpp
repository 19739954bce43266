#include "game/core/behaviours/effect_differentiator.h"

namespace Game {

void EffectDifferentiator::OnEnable() {
    for (int i = 0; i < std::ssize(effects); ++i) effects[i]->SetActive(i == static_cast<int>(type));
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
