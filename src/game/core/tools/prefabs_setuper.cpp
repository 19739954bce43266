/*
 * Fills holders with template copies and remembers the last batch, so that it can be removed on
 * its own.
 */
#include "game/core/tools/prefabs_setuper.h"

#include "game/core/hierarchy.h"

namespace Game {

void PrefabsSetuper::SetMeUp() {
    // Copies of an earlier batch stay in the scene but leave DeleteLastCreated's reach.
    lastCreated.clear();
    for (const Ref<Object>& holder : Holders) {
        const Ref<HolderPrefab> own = holder->Get<HolderPrefab>();
        Object& copy = (own ? own->Prefab : Prefab).Instantiate(holder->Position(), holder->Rotation());
        copy.SetParent(holder);
        lastCreated.push_back(copy);
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const Ref<Object>& copy : std::exchange(lastCreated, {})) {
        if (copy) copy->Destroy();
    }
}

void PrefabsSetuper::DeleteAllCreatedPrefabs() {
    for (const Ref<Object>& holder : Holders) ExtensionMethods::DestroyChildrens(*holder);
}

void PrefabsSetuper::ActivateHolder() {
    // The flag starts false, so the first call switches the holders on.
    holdersEnabled = !holdersEnabled;
    for (const Ref<Object>& holder : Holders) holder->SetActive(holdersEnabled);
}

}  // namespace Game
