#include "game/camera/collision/transparency_manager.h"

#include "engine/render/renderer.h"
#include "game/camera/camera_instance.h"

namespace Game {
namespace {

void SetAlpha(Material& material, float alpha) { material.SetColor(material.GetColor().WithAlpha(alpha)); }

}  // namespace

Ref<TransparencyManager> TransparencyManager::Instance() {
    static Ref<TransparencyManager> instance;
    if (!instance) instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

void TransparencyManager::UpdateObject(const Object& obj) {
    const Ref<MeshRenderer> renderer = obj.Get<MeshRenderer>();
    if (const MaterialPtr material = renderer ? renderer->SharedMaterial() : nullptr) {
        objects.try_emplace(*material, TransObject{material->GetColor().a}).first->second.fadeoutTimer = 0;
    }
}

void TransparencyManager::OnFrame() {
    constexpr float fadeoutTimerMax = 0.1f;
    constexpr float kRestored = 0.005f;
    std::erase_if(objects, [](const auto& entry) { return !entry.first; });
    for (auto entry = objects.begin(); entry != objects.end();) {
        auto& [material, fade] = *entry;
        const bool fadeIn = (fade.fadeoutTimer += Time::Delta()) <= fadeoutTimerMax;
        const float alpha =
            SmoothDamp(material->GetColor().a, fadeIn ? TransparencyMax : fade.originalAlpha, fade.fadeVelocity,
                       fadeIn ? TransparencyFadeIn : TransparencyFadeOut, Time::Delta());
        const bool isBack = !fadeIn && std::abs(alpha - fade.originalAlpha) < kRestored;
        SetAlpha(*material, isBack ? fade.originalAlpha : alpha);
        entry = isBack ? objects.erase(entry) : std::next(entry);
    }
}

void TransparencyManager::OnDisable() {
    for (const auto& [material, fade] : std::exchange(objects, {})) {
        if (material) SetAlpha(*material, fade.originalAlpha);
    }
}

}  // namespace Game
