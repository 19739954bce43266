/*
 * Maps a skin slot to the part of a model that shows it: body slots lead to mesh renderers,
 * accessory slots to the objects that models hang from. The two lookups share no slot, so a null
 * answer is normal and callers test for it before use.
 */
#include "game/economy/equipment/stuff_helper.h"

namespace Game {

Ref<SkinnedMeshRenderer> SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head: return HeadRenderer;
        case SkinSlot::Face: return FaceRenderer;
        case SkinSlot::Body: return BodyRenderer;
        case SkinSlot::Arms: return ArmsRenderer;
        case SkinSlot::Forearms: return ForearmsRenderer;
        case SkinSlot::Hands: return HandsRenderer;
        case SkinSlot::Thighs: return ThighsRenderer;
        case SkinSlot::Shins: return ShinsRenderer;
        case SkinSlot::Foots: return FootsRenderer;
        case SkinSlot::ExternalBody: return ExternalBodyRenderer;
        case SkinSlot::ExternalFoots: return ExternalFootsRenderer;
        // The accessory points end here, and so does `ExternalForearms`, a body slot that has no
        // renderer: clothes may occupy it, but nothing is drawn or hidden for it.
        default: return nullptr;
    }
}

Ref<Object> StuffHelper::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat: return HatPlaceholder;
        case SkinSlot::Glass: return GlassPlaceholder;
        case SkinSlot::Mask: return MaskPlaceholder;
        case SkinSlot::LeftBracelet: return LeftBraceletPlaceholder;
        case SkinSlot::RightBracelet: return RightBraceletPlaceholder;
        case SkinSlot::LeftHuckle: return LeftHucklePlaceholder;
        case SkinSlot::RightHuckle: return RightHucklePlaceholder;
        case SkinSlot::LeftPalm: return LeftPalmPlaceholder;
        case SkinSlot::RightPalm: return RightPalmPlaceholder;
        case SkinSlot::LeftToe: return LeftToePlaceholder;
        case SkinSlot::RightToe: return RightToePlaceholder;
        // Body slots from `Head` to `ExternalForearms` end here.
        default: return nullptr;
    }
}

}  // namespace Game
