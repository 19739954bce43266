#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace Engine {

class Light : public Listed<Light> {
public:
    /// A sun shines along its object's z axis. Once it has set, it shines from the opposite side, as the moon.
    enum class Kind { Sun, Point };

    explicit Light(Kind kind = Kind::Sun) : Type(kind) {}

    Kind Type;
    Color Tint;
    float Intensity = 1;
    float Range = 10;          ///< Metres; for a point light.
    bool CastsShadows = true;  ///< For a sun, where the quality level has shadows.
    /// A camera uses the first sun that shares a layer with it.
    LayerMask CullingMask = LayerMask::All();
};

/// A picture of the ground from above. Its colour is lamp light; its alpha is how much sky and sun light arrive.
struct LightMap {
    TexturePtr Picture;
    Rect Area;          ///< World x and z.
    float Height = 10;  ///< Metres at which it has faded out.
};

struct Lighting {
    /// What is drawn with now; change it freely.
    static Lighting& Current();

    MaterialPtr Sky;
    Color AmbientSky{0.56f, 0.62f, 0.74f};
    Color AmbientGround{0.46f, 0.44f, 0.42f};
    LightMap Map;
    float LampStrength = 1;  ///< Scales the colour of the light map.

    /// Fog always closes before the far plane. Without it, things still fade over the last few metres.
    bool HasFog = true;
    /// For cameras that do not draw the sky; under the sky, fog has the horizon's colour.
    Color FogColor{0.78f, 0.88f, 0.95f};
    float FogStart = 120;
    float FogEnd = 650;
};

/// Makes its settings the current lighting before anything else of its scene is created.
class SceneLighting : public Component {
public:
    SceneLighting() { SetCreationOrder(std::numeric_limits<int>::min()); }

    Lighting Settings;

private:
    void OnCreate() override { Lighting::Current() = Settings; }
};

/// What each of the ten quality levels draws.
struct Quality {
    static constexpr int kLevelCount = 10;

    static int Level();
    static void SetLevel(int level);
    static const Quality& Current();

    float DetailReach = 1;     ///< Scales the distances at which renderers lose detail.
    int ShadowMapSize = 0;     ///< 0 for no shadows.
    float ShadowDistance = 0;  ///< Metres.
    int PointLights = 0;
    int Samples = 0;  ///< Of multisampling.
};

}  // namespace Engine
