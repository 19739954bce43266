#include "game/core/behaviours/render_switches.h"

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace Game {

void SetSortOrder::OnStart() { Get<Renderer>()->SortingOrder = layerID; }

void ChangeCullingMask::RemoveCharacterLayer() {
    directionalLight->CullingMask = directionalLight->CullingMask.Without(Layer::Character);
}

void ChangeCullingMask::AddCharacterLayer() {
    directionalLight->CullingMask = directionalLight->CullingMask | Layer::Character;
}

}  // namespace Game
