#include "game/camera/collision/mesh_hider.h"

#include "engine/render/renderer.h"

namespace Game {

void MeshHider::HideOnly(Ref<Object> model) {
    if (std::exchange(hiddenModel, model) == model) return;
    // Their own switches stay gameplay's: a weapon put away while he was hidden stays away.
    for (const Ref<MeshRenderer>& mesh : std::exchange(hiddenMeshes, {})) {
        if (mesh) mesh->HiddenFromView = false;
    }
    if (!model) return;
    for (const Ref<MeshRenderer>& mesh : model->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (mesh->HiddenFromView) continue;
        mesh->HiddenFromView = true;
        hiddenMeshes.push_back(mesh);
    }
}

}  // namespace Game
