#pragma once

#include "content/tables/characters/factions.h"
#include "engine/physics/collider.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "support/scene_test.h"

namespace Testing {

/// People from the city's pools, with the city's relations, on a floor that ends 100 metres out.
class PeopleOnAFloor : public SceneTest {
protected:
    void SetUp() override {
        Spawn<Game::PoolManager>();
        Spawn<Game::FactionsManager>(
            [](Game::FactionsManager& manager) { manager.m_RelationManager = Content::RelationTables(); });
        Build([](Object& floor) {
            floor.SetLayer(Layer::Terrain);
            floor.Add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
        });
    }
};

}  // namespace Testing
