/*
 * Keeps a fixed pool of clouds in circulation. RunWeather fills the pool, scatters an opening sky
 * and then spawns for ever; PlaceCloud takes a cloud out of the pool, and Drift moves it until it
 * is far enough away to go back. Creation and placing are spread out, one cloud a frame.
 */
#include "game/core/environment/cloud_spawner.h"

namespace Game {
namespace {

constexpr int kFirstSkyCount = 30;

float AnywhereAcross(float size) { return Dice().Range(-0.5f, 0.5f) * size; }

}  // namespace

void CloudSpawner::OnStart() {
    if (!Clouds.empty()) StartRoutine(RunWeather());
}

Routine CloudSpawner::RunWeather() {
    co_await FillPool();
    co_await FillFirstSky();
    while (true) {
        for (int i = 0; i < CountPerSpawn; ++i) {
            PlaceCloud(AnywhereAcross(Host().LocalScale().z));
            co_await NextFrame{};
        }
        co_await Seconds{SpawnRate};
    }
}

Routine CloudSpawner::FillPool() {
    while (std::ssize(CloudsPool) < poolSize) {
        Object& cloud = Dice().Pick(Clouds).Instantiate();
        cloud.SetActive(false);
        cloud.SetParent(Host());
        CloudsPool.push_back(cloud);
        co_await EndOfFrame{};
    }
}

Routine CloudSpawner::FillFirstSky() {
    for (int i = 0; i < kFirstSkyCount; ++i) {
        PlaceCloud(Dice().Range(0.0f, DistnceToDeSpawn));
        co_await NextFrame{};
    }
}

void CloudSpawner::PlaceCloud(float ahead) {
    // With every cloud in flight the spawn is skipped, as the pool does not grow. By default a
    // cloud is up for roughly 50 / 2 = 25 seconds.
    if (CloudsPool.empty()) return;
    const Ref<Object> cloud = CloudsPool.back();
    CloudsPool.pop_back();
    // Listed before Drift starts, because Drift takes the cloud off this list when it ends.
    CloudsPool_Spawned.push_back(cloud);

    const Vec3 size = Host().LocalScale();
    const Vec3 offset{AnywhereAcross(size.x), AnywhereAcross(size.y), ahead};
    cloud->SetPosition(Position() + Host().DirectionToWorld(offset));
    cloud->SetActive(true);
    StartRoutine(Drift(cloud));
}

Routine CloudSpawner::Drift(Ref<Object> cloud) {
    while (Distance(cloud->Position(), Position()) < DistnceToDeSpawn) {
        cloud->MoveLocal(Forward() * (Time::Delta() * speed));
        co_await EndOfFrame{};
    }
    cloud->SetActive(false);
    std::erase(CloudsPool_Spawned, cloud);
    CloudsPool.push_back(cloud);
}

}  // namespace Game
