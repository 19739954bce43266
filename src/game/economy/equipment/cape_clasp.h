#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace Game {

/// A model's cape, which it wears only while its outer garment is the clasp of one: the clothes put the clasp on
/// the shoulders, and the cape that hangs from it takes that clasp's colour.
class CapeClasp : public Component {
public:
    struct Look {
        MeshPtr Clasp;
        Color Tint;
    };

    Ref<SkinnedMeshRenderer> Garment;  ///< The outer garment's renderer.
    Ref<Object> Cape;                  ///< The cloth and its renderer, switched off while no cape is worn.
    std::vector<Look> Looks;

private:
    void OnEnable() override { Follow(); }
    /// Clothes change seldom, so the cape is looked at again only when the garment has.
    void OnFrame() override;
    const Mesh* ShownGarment() const;
    void Follow();

    const Mesh* followed = nullptr;  ///< The garment shown when the cape last followed it.
};

}  // namespace Game
