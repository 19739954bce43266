#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/scenes/environment/areas.h"
#include "engine/render/renderer.h"
#include "game/core/environment/cloud_spawner.h"

namespace Content::Environment {
namespace {

struct CloudStyle {
    const char* name;
    float length;  ///< Metres.
    int puffs;
};

constexpr CloudStyle kClouds[] = {
    {.name = "Cloud Puff", .length = 45, .puffs = 3},
    {.name = "Cloud Heap", .length = 75, .puffs = 4},
    {.name = "Cloud Bank", .length = 110, .puffs = 5},
};

/// A row of puffs that swell towards the middle, on one flat base.
Shape CloudShape(const CloudStyle& style) {
    Random dice(style.puffs);
    Shape cloud;
    for (int i = 0; i < style.puffs; ++i) {
        const float along = (i + 0.5f) / style.puffs;
        const float radius = style.length / style.puffs * (0.45f + 0.5f * std::sin(along * kPi));
        const Vec3 centre{(along - 0.5f) * style.length, radius * 0.15f, dice.Range(-0.4f, 0.4f) * radius};
        cloud.Add(Lump(Vec3{1, 0.6f, 0.85f} * radius, Colors::White, i, 1), centre);
    }
    cloud.Deform([](Vec3 point) { return WithY(point, point.y < 0 ? point.y * 0.3f : point.y); }).Flat();
    // Clouds glow from within: even their undersides are shaded as if they faced the sky.
    for (ShapeVertex& vertex : cloud.Vertices) vertex.Normal = Normalized(vertex.Normal + kUp * 1.6f);
    return cloud;
}

/// What the streets below throw up at a cloud by night.
TexturePtr CityGlow() {
    return std::make_shared<Texture>("Cloud Glow", Int2{1, 1}, [] { return Texture::Bytes{14, 10, 12, 255}; });
}

Template CloudTemplate(const CloudStyle& style, const MaterialPtr& vapour) {
    return Template::Define(style.name, [mesh = ToMesh(CloudShape(style)), vapour](Object& root) {
        root.Add<MeshRenderer>(mesh, vapour).CastsShadows = false;
    });
}

}  // namespace

void AddClouds(Scene& scene) {
    // They enter far out over the southern sea, well above the towers, and cross the island in six minutes.
    Object& source = scene.Add("Clouds", {0, 165, -650});
    source.SetLocalScale({1100, 50, 100});
    CloudSpawner& spawner = source.Add<CloudSpawner>();
    spawner.DistnceToDeSpawn = 1350;
    spawner.speed = 3;
    spawner.SpawnRate = 8;

    const auto vapour = std::make_shared<Material>();
    vapour->UsesLightMap = false;
    GlowAtNight(scene, vapour, CityGlow());
    for (const CloudStyle& style : kClouds) spawner.Clouds.push_back(CloudTemplate(style, vapour));
}

}  // namespace Content::Environment
