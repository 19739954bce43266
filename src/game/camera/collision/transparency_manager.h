#pragma once

#include <map>
#include <optional>

#include "game/game.h"

namespace Engine {
class Material;
class MeshRenderer;
class Renderer;
}  // namespace Engine

namespace Game {

/// Fades what stands between the camera and the hero. All users of a material fade together, unless one is marked to
/// fade alone.
class TransparencyManager : public Component {
public:
    /// Made under the camera's root on first use.
    static Ref<TransparencyManager> Instance();

    float TransparencyMax = 0.5f;      ///< The alpha that they fade to.
    float TransparencyFadeIn = 0.1f;   ///< Seconds of smoothing towards it.
    float TransparencyFadeOut = 0.2f;  ///< Seconds of smoothing back.

    /// The object is in the way in this step. `alpha` below `TransparencyMax` fades it further.
    void UpdateObject(const Object& obj, std::optional<float> alpha = std::nullopt);
    /// The object and everything below it are in the way in this step, in every paint they wear, and fade on copies of
    /// their materials: nothing else that wears them fades with them.
    void FadeWhole(const Object& whole, std::optional<float> alpha = std::nullopt);

private:
    struct TransObject {
        float originalAlpha = 1;
        float fadeoutTimer = 0;  ///< Seconds since it was last in the way.
        float fadeVelocity = 0;
        float target = 0.5f;           ///< The alpha that it fades to.
        std::optional<float> pending;  ///< The lowest asked for since the last frame.
        Ref<Renderer> loner;           ///< It wears a copy of `shared` until the fade is over.
        std::size_t slot = 0;          ///< Which of its materials that is.
        std::shared_ptr<Material> shared;
    };

    /// `alone`: on a copy of its material, so that nothing else that wears it fades.
    void Fade(MeshRenderer& renderer, std::size_t slot, bool alone, float alpha);
    static void Restore(Material& material, const TransObject& fade);
    void OnFrame() override;
    /// Materials outlive the scene.
    void OnDisable() override;

    std::map<Ref<Material>, TransObject> objects;
};

}  // namespace Game
