#pragma once

#include <map>

#include "game/game.h"

namespace Engine {
class Material;
}

namespace Game {

/// Fades what stands between the camera and the hero. It works on shared materials, so all their users fade together.
class TransparencyManager : public Component {
public:
    /// Made under the camera's root on first use.
    static Ref<TransparencyManager> Instance();

    float TransparencyMax = 0.5f;      ///< The alpha that they fade to.
    float TransparencyFadeIn = 0.1f;   ///< Seconds of smoothing towards it.
    float TransparencyFadeOut = 0.2f;  ///< Seconds of smoothing back.

    /// The object is in the way in this step.
    void UpdateObject(const Object& obj);

private:
    struct TransObject {
        float originalAlpha = 1;
        float fadeoutTimer = 0;  ///< Seconds since it was last in the way.
        float fadeVelocity = 0;
    };

    void OnFrame() override;
    /// Materials outlive the scene.
    void OnDisable() override;

    std::map<Ref<Material>, TransObject> objects;
};

}  // namespace Game
