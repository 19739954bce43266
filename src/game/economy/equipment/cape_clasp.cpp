/*
 * Shows the cape while the garment's mesh is one of the clasps in `Looks`, and tints it to match.
 */
#include "game/economy/equipment/cape_clasp.h"

namespace Game {

void CapeClasp::OnFrame() {
    if (Garment && ShownGarment() != followed) Follow();
}

// A disabled renderer counts as no garment, so switching it off takes the cape off too.
const Mesh* CapeClasp::ShownGarment() const { return Garment->IsEnabled() ? Garment->Shape.get() : nullptr; }

void CapeClasp::Follow() {
    if (!Garment || !Cape) return;
    followed = ShownGarment();
    const auto worn =
        followed ? std::ranges::find(Looks, followed, [](const Look& look) { return look.Clasp.get(); }) : Looks.end();
    const bool hasCape = worn != Looks.end();
    if (Cape->IsActiveSelf() != hasCape) Cape->SetActive(hasCape);
    if (!hasCape) return;
    if (const Ref<SkinnedMeshRenderer> cloth = Cape->Get<SkinnedMeshRenderer>()) cloth->Tint = worn->Tint;
}

}  // namespace Game
