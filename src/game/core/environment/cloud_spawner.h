#pragma once

#include "game/game.h"

namespace Game {

/// Streams clouds along its forward axis. They enter within the box of its scale and are recycled once far enough.
class CloudSpawner : public Component {
public:
    std::vector<Template> Clouds;
    int poolSize = 100;
    float SpawnRate = 1;  ///< Seconds between two spawns.
    int CountPerSpawn = 1;
    float DistnceToDeSpawn = 50;  ///< Metres from the spawner.
    float speed = 2;              ///< Metres a second.

private:
    void OnStart() override;

    Routine RunWeather();
    Routine FillPool();
    Routine FillFirstSky();
    Routine Drift(Ref<Object> cloud);
    /// Anywhere in the box's cross-section, `ahead` metres along the stream.
    void PlaceCloud(float ahead);

    std::vector<Ref<Object>> CloudsPool;
    std::vector<Ref<Object>> CloudsPool_Spawned;
};

}  // namespace Game
