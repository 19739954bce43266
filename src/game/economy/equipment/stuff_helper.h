#pragma once

#include "engine/render/renderer.h"
#include "game/economy/items/game_item.h"

namespace Game {

/// The renderers of a model's body parts, which clothes swap the meshes of.
struct SlotRenderer {
    Ref<SkinnedMeshRenderer> HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer, HandsRenderer,
        ThighsRenderer, ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer;
    Ref<SkinnedMeshRenderer> cape;  ///< Takes the materials of what the body wears.
    std::vector<Ref<Object>> SkeltonProps;

    /// Empty for a slot without a renderer.
    Ref<SkinnedMeshRenderer> GetRenderer(SkinSlot slot) const;
};

/// Where a model shows its clothes and accessories. Every hero model and its ragdoll have one.
class StuffHelper : public Component {
public:
    Ref<Object> HatPlaceholder, GlassPlaceholder, MaskPlaceholder, LeftBraceletPlaceholder, RightBraceletPlaceholder,
        LeftHucklePlaceholder, RightHucklePlaceholder, LeftPalmPlaceholder, RightPalmPlaceholder, LeftToePlaceholder,
        RightToePlaceholder;
    Game::SlotRenderer SlotRenderers;
    /// What the model wears where the loadout leaves a slot empty.
    std::vector<Ref<GameItemClothes>> DefaultClotheses;
    Ref<Object> LeftUpperArm, LeftForeArm, RightUpperArm, RightForeArm, Spine, Chest;

    /// Empty for a slot of the body's mesh.
    Ref<Object> GetPlaceholder(SkinSlot slot) const;
};

}  // namespace Game
