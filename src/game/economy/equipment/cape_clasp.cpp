#include "game/economy/equipment/cape_clasp.h"

namespace Game {

void CapeClasp::Follow() {
    if (!Garment || !Cape) return;
    const Look* worn = nullptr;
    if (Garment->IsEnabled()) {
        const auto found = std::ranges::find(Looks, Garment->Shape, &Look::Clasp);
        if (found != Looks.end()) worn = &*found;
    }
    if (Cape->IsActiveSelf() != (worn != nullptr)) Cape->SetActive(worn != nullptr);
    if (!worn) return;
    if (const Ref<SkinnedMeshRenderer> cloth = Cape->Get<SkinnedMeshRenderer>()) cloth->Tint = worn->Tint;
}

}  // namespace Game
