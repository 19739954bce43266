#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/resources.h"
#include "engine/render/lighting.h"

namespace Engine::Gl {

/// Draws what a camera sees: shadows, opaque things, the sky, blended things.
class CameraPass {
public:
    CameraPass(Resources& resources, FrameStatistics& statistics) : resources(resources), statistics(statistics) {}

    void Draw(const Camera& camera, GLuint framebuffer, Int2 size);
    std::size_t ShadowMapBytes() const { return shadowMap.Bytes(); }

private:
    struct Instance {
        glm::mat3x4 Rows;
        Color Tint;
    };
    using Items = std::span<const DrawItem>;

    /// Removes from `items` the first one and the instances of it that follow.
    static Items TakeInstances(Items& items);
    /// Into two runs of about equal triangles, without parting the instances of one thing.
    static std::pair<Items, Items> SplitInHalf(Items items);

    void SetUpAtmosphere(const Camera& camera);
    Ref<const Light> SetUpSun(const Camera& camera);
    void SetUpPointLights(const Camera& camera, const Frustum& frustum);
    void UploadView(const Mat4& toClip);

    /// Only surfaces that touch it receive shadows.
    Bounds ShadowedSpace() const;
    /// Whether some of `extent` lies under the shadow map. Beyond it the sun is never blocked, so the map's lookup
    /// would change nothing.
    bool IsUnderShadowMap(const Bounds& extent) const;
    /// The height of the lowest surface in view that may receive a shadow.
    float LowestReceiver(const Camera& camera, const Frustum& seen) const;
    void DrawShadows(const Camera& camera);
    void Clear(const Camera& camera, Int2 targetSize);
    void DrawRange(const Camera& camera, float nearClip, float farClip, bool withSky);
    void DrawSky(const Camera& camera);
    void DrawSurfaces(Items items);
    unsigned FeaturesOf(Items instances) const;
    void ApplyMaterial(Program& program, const Material& material, unsigned features);
    /// Returns the number of triangles.
    int DrawInstances(Program& program, Items instances);

    Resources& resources;
    FrameStatistics& statistics;
    ViewUniforms view;
    DrawList list;
    std::vector<Bounds> pointLightReaches;
    bool hasShadows = false;

    Buffer viewBuffer, instanceBuffer;
    VertexArray noVertices;
    std::vector<Instance> instanceData;
    std::vector<glm::mat3x4> boneRows;
    ShadowMap shadowMap;
};

}  // namespace Engine::Gl
