/*
 * Eases the alpha of materials down while callers keep reporting what is in the way, and back once
 * the reports stop. UpdateObject and FadeWhole pick the renderers and slots for Fade, which enters
 * the material in a shared table or renews its entry. OnFrame moves each entry along, and Restore
 * ends it with the old alpha and material. A report holds a fade for only about a tenth of a
 * second, so callers must repeat it.
 */
#include "game/camera/collision/transparency_manager.h"

#include "engine/render/renderer.h"
#include "game/camera/camera_instance.h"
#include "game/camera/collision/camera_collision.h"

namespace Game {
namespace {

void SetAlpha(Material& material, float alpha) { material.SetColor(material.GetColor().WithAlpha(alpha)); }

}  // namespace

Ref<TransparencyManager> TransparencyManager::Instance() {
    static Ref<TransparencyManager> instance;
    if (!instance) instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

void TransparencyManager::UpdateObject(const Object& obj, std::optional<float> alpha) {
    const float target = std::min(alpha.value_or(TransparencyMax), TransparencyMax);
    const auto marker = obj.Get<TransparentCollision>();
    if (!marker || !marker->FadesAlone) {
        if (const Ref<MeshRenderer> renderer = obj.Get<MeshRenderer>()) Fade(*renderer, 0, false, target);
        return;
    }
    // A body or a prop of several parts fades whole, also when the camera ran into a see-through part of it.
    const Object* whole = &obj;
    // The climb stops at the first parent without a marker that fades alone: if hat, head and body
    // are all marked, a hit on the hat fades from the body down.
    for (Ref<Object> parent = obj.Parent(); parent; parent = parent->Parent()) {
        const auto outer = parent->Get<TransparentCollision>();
        if (!outer || !outer->FadesAlone) break;
        whole = &*parent;
    }
    FadeWhole(*whole, alpha);
}

void TransparencyManager::FadeWhole(const Object& whole, std::optional<float> alpha) {
    const float target = std::min(alpha.value_or(TransparencyMax), TransparencyMax);
    // Every part of a model that wears several paints, as a van's body with its trim and its inside: one left solid
    // would still hide what stands beyond.
    for (const Ref<MeshRenderer>& renderer : whole.GetAllInChildren<MeshRenderer>()) {
        for (std::size_t slot = 0; slot < renderer->Materials.size(); ++slot) Fade(*renderer, slot, true, target);
    }
}

void TransparencyManager::Fade(MeshRenderer& renderer, std::size_t slot, bool alone, float alpha) {
    const MaterialPtr material = slot < renderer.Materials.size() ? renderer.Materials[slot] : nullptr;
    if (!material) return;
    // A lone fade leaves its copy in the slot and is filed under that copy, so the next report
    // finds it here instead of copying again.
    if (const auto fading = objects.find(*material); fading != objects.end()) {
        TransObject& fade = fading->second;
        // Of several reports between two frames the strongest wins.
        fade.pending = std::min(fade.pending.value_or(alpha), alpha);
        fade.fadeoutTimer = 0;
        return;
    }
    TransObject fade{material->GetColor().a};
    fade.target = alpha;
    if (alone) {
        fade.loner = renderer;
        fade.slot = slot;
        fade.shared = std::exchange(renderer.Materials[slot], std::make_shared<Material>(*material));
    }
    objects.emplace(*renderer.Materials[slot], fade);
}

void TransparencyManager::Restore(Material& material, const TransObject& fade) {
    SetAlpha(material, fade.originalAlpha);
    // Only a lone fade has a renderer to hand its material back to, and by now that may be gone or
    // have fewer slots.
    if (fade.loner && fade.slot < fade.loner->Materials.size()) fade.loner->Materials[fade.slot] = fade.shared;
}

void TransparencyManager::OnFrame() {
    constexpr float fadeoutTimerMax = 0.1f;
    constexpr float kRestored = 0.005f;
    // Entries whose material is gone must leave first, since the loop dereferences each key.
    std::erase_if(objects, [](const auto& entry) { return !entry.first; });
    for (auto entry = objects.begin(); entry != objects.end();) {
        auto& [material, fade] = *entry;
        if (fade.pending) fade.target = *std::exchange(fade.pending, std::nullopt);
        // Fade sets the timer to zero. With frames of 0.03 s and no new report it reads 0.03, 0.06
        // and 0.09 while still fading, then 0.12, and the way back begins.
        const bool fadeIn = (fade.fadeoutTimer += Time::Delta()) <= fadeoutTimerMax;
        const float alpha =
            SmoothDamp(material->GetColor().a, fadeIn ? fade.target : fade.originalAlpha, fade.fadeVelocity,
                       fadeIn ? TransparencyFadeIn : TransparencyFadeOut, Time::Delta());
        // Smoothing only creeps up on its goal, so within 0.005 counts as there and Restore writes
        // the exact alpha. It must run before the erase, which destroys `fade`.
        const bool isBack = !fadeIn && std::abs(alpha - fade.originalAlpha) < kRestored;
        isBack ? Restore(*material, fade) : SetAlpha(*material, alpha);
        entry = isBack ? objects.erase(entry) : std::next(entry);
    }
}

// Puts the entries back at once, without easing, so that no half-faded alpha is later taken for
// the original.
void TransparencyManager::OnDisable() {
    for (const auto& [material, fade] : std::exchange(objects, {})) {
        if (material) Restore(*material, fade);
    }
}

}  // namespace Game
