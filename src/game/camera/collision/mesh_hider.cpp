#include "game/camera/collision/mesh_hider.h"

#include "engine/render/renderer.h"

namespace Game {

void MeshHider::HideOnly(Ref<Object> model) {
    if (std::exchange(hiddenModel, model) == model) return;
    for (const Ref<MeshRenderer>& mesh : std::exchange(hiddenMeshes, {})) {
        if (mesh) mesh->SetEnabled(true);
    }
    if (!model) return;
    for (const Ref<MeshRenderer>& mesh : model->GetAllInChildren<MeshRenderer>()) {
        if (mesh->IsEnabled()) hiddenMeshes.push_back(mesh);
        mesh->SetEnabled(false);
    }
}

}  // namespace Game
