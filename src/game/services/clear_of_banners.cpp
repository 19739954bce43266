/*
 * Lowers each direct child whose pivot is at its top edge by the banner strip, once at start.
 */
#include "game/services/clear_of_banners.h"

#include "engine/ui/rectangle.h"

namespace Game {

void ClearOfBanners::OnStart() {
    for (const Ref<Object>& child : Host().Children()) {
        const Ref<Ui::Rectangle> frame = child->Get<Ui::Rectangle>();
        // Pivot height runs from 0 at the bottom to 1 at the top.
        if (!frame || frame->Pivot().y < 1) continue;
        frame->SetAnchoredPosition(frame->AnchoredPosition() - Vec2{0, BannerStrip});
    }
}

}  // namespace Game
