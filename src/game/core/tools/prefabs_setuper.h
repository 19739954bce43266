#pragma once

#include "game/game.h"

namespace Game {

/// On a holder of a `PrefabsSetuper`: the template that this holder gets in place of the common one.
class HolderPrefab : public Component {
public:
    Template Prefab;
};

/// An authoring tool that puts a copy of a template under each of a set of holders.
class PrefabsSetuper : public Component {
public:
    Template Prefab;
    std::vector<Ref<Object>> Holders;

    void SetMeUp();
    void DeleteLastCreated();
    /// Every child of every holder, whoever made it.
    void DeleteAllCreatedPrefabs();
    /// Switches all holders on and off in turn.
    void ActivateHolder();

private:
    bool holdersEnabled = false;
    std::vector<Ref<Object>> lastCreated;
};

}  // namespace Game
