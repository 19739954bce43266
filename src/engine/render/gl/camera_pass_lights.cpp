/*
 * Prepares the lighting part of `view` for one camera and renders the sun's shadow map.
 * SetUpAtmosphere resets all of `view`, so it has to run before the other steps, which add their
 * own fields. SetUpSun leaves the sun's direction in view.ToSun, from which DrawShadows derives
 * the map's projection and the view.ToShadow matrix that IsUnderShadowMap reads. SetUpPointLights
 * keeps the reach of each chosen light beside the uniforms, under the same index.
 */
#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/camera_pass.h"

namespace Engine::Gl {

void CameraPass::SetUpAtmosphere(const Camera& camera) {
    // Shares of the view distance.
    constexpr float kLatestFogStart = 0.3f, kEdgeFadeStart = 0.78f, kLatestFogEnd = 0.98f;
    // Sines whose rate is a multiple of 1/200 are back where they began after this period, so
    // wrapping the time keeps the float small without a visible jump.
    constexpr float kRipplePeriod = 20 * kTau * 10;

    const Lighting& lighting = Lighting::Current();
    const bool isUnderSky = lighting.Sky && camera.Clearing == Camera::Clear::Sky;
    // With FarClip 100 and no fog the ramp runs from 76.44 to 98, hiding the edge of the view.
    // With fog from 50 to 300 it runs from 30 to 98.
    const float edge = camera.FarClip * kLatestFogEnd;
    const float end = lighting.HasFog ? std::min(lighting.FogEnd, edge) : edge;
    const float start =
        lighting.HasFog ? std::min(lighting.FogStart, camera.FarClip * kLatestFogStart) : edge * kEdgeFadeStart;
    const Rect& area = lighting.Map.Area;

    // Clears what the last camera left behind, such as its sunlight and its lamps.
    view = {};
    view.Eye = Vec4(camera.Position(), lighting.LampStrength);
    view.Forward = Vec4(camera.PictureForward(), 0);
    view.AmbientSky = lighting.AmbientSky;
    view.AmbientGround = lighting.AmbientGround;
    view.Fog = isUnderSky ? lighting.Sky->GetColor(Property::kHorizon, lighting.FogColor) *
                                lighting.Sky->GetColor(Property::kTint)
                          : lighting.FogColor;
    // The ramp's length is stored as a reciprocal. The lower limit keeps the division finite when
    // the fog ends at or before its start, and 0 stands for an orthographic camera.
    view.FogRamp = {camera.IsOrthographic ? 0 : 1 / std::max(end - start, 0.01f), start, 1 / lighting.Map.Height,
                    Repeat(Time::Now(), kRipplePeriod)};
    // An empty area would divide by zero, so the field then stays as the reset left it.
    if (!area.IsEmpty()) view.LightMapArea = Vec4(area.Min(), 1.0f / area.Size());
}

Ref<const Light> CameraPass::SetUpSun(const Camera& camera) {
    /// The sine of the elevation below which the sun fades, so that its hand-over to the moon does not show.
    constexpr float kTwilight = 0.12f;
    /// Sun and sky together should just reach white, so a sun of intensity 1 gives this much.
    constexpr float kSunShare = 0.55f;

    // Stands when no sun matches the camera's layers. DrawShadows later puts the texel size into
    // w, so it must come after this.
    view.ToSun = Vec4(kUp, 0);
    for (const auto& [id, light] : Light::Live()) {
        if (light->Type != Light::Kind::Sun || (light->CullingMask & camera.CullingMask) == LayerMask{}) continue;
        // Flips a direction that points down, so the result points up whichever way the light
        // faces: (0.8, -0.6, 0) becomes (-0.8, 0.6, 0).
        const Vec3 toSun = light->Forward() * Sign(light->Forward().y);
        view.ToSun = Vec4(toSun, 0);
        // At an elevation whose sine is 0.06 the sun is at half strength: intensity 1 gives 0.55 *
        // 0.5 = 0.275.
        view.Sunlight = light->Tint.Shaded(light->Intensity * kSunShare * Clamp01(toSun.y / kTwilight));
        return light;
    }
    return {};
}

void CameraPass::SetUpPointLights(const Camera& camera, const Frustum& frustum) {
    const auto reachOf = [](const Light* light) { return Bounds::Around(light->Position(), Vec3(2 * light->Range)); };
    std::vector<const Light*> seen;
    for (const auto& [id, light] : Light::Live()) {
        const bool shines = light->Type == Light::Kind::Point && light->Intensity > 0 && light->Range > 0;
        if (shines && frustum.Touches(reachOf(light))) seen.push_back(light);
    }
    // Nearest first, so that the cut to the quality's limit drops the farthest lights.
    std::ranges::stable_sort(seen, {},
                             [&](const Light* light) { return Distance(light->Position(), camera.Position()); });
    // The minimum keeps the list from growing, which would fill it with null pointers for the loop
    // below. The limit must also fit the arrays in `view`, which are indexed unchecked.
    seen.resize(std::min<std::size_t>(seen.size(), Quality::Current().PointLights));

    pointLightReaches.clear();
    for (const Light* light : seen) {
        // The size before push_back is the light's index in all three arrays. The test for a
        // positive range above keeps this division finite: range 4 gives 0.0625.
        view.PointPlaces[pointLightReaches.size()] = Vec4(light->Position(), 1 / Square(light->Range));
        view.PointColors[pointLightReaches.size()] =
            Vec4(light->Tint.r, light->Tint.g, light->Tint.b, 0) * light->Intensity;
        pointLightReaches.push_back(reachOf(light));
    }
    // The number of lights travels in the unused w of the view direction.
    view.Forward.w = static_cast<float>(pointLightReaches.size());
}

// Centred on view.Eye, so it holds for the camera that SetUpAtmosphere last saw.
Bounds CameraPass::ShadowedSpace() const {
    return Bounds::Around(Vec3(view.Eye), Vec3(2.5f * Quality::Current().ShadowDistance));
}

bool CameraPass::IsUnderShadowMap(const Bounds& extent) const {
    // The map's square spans 0 to 1 across the light; the lookup's offset along the normal is far smaller than the
    // band at its edge in which shadows fade out.
    const Bounds inMap = extent.Transformed(view.ToShadow);
    // Overlap is enough: a box from -0.2 to 0.1 counts, one that starts at 1.1 does not. Depth is
    // not tested.
    return inMap.Max.x >= 0 && inMap.Min.x <= 1 && inMap.Max.y >= 0 && inMap.Min.y <= 1;
}

// With no receiver in view the result is the top of the shadowed space. In a space from -50 to 50,
// a surface that reaches down to -80 gives -50.
float CameraPass::LowestReceiver(const Camera& camera, const Frustum& seen) const {
    const Bounds space = ShadowedSpace();
    float lowest = space.Max.y;
    for (const auto& [id, renderer] : Renderer::Live()) {
        if (!camera.CullingMask.Has(renderer->Host().GetLayer())) continue;
        const Bounds extent = renderer->WorldBounds();
        if (extent.Min.y < lowest && extent.Intersects(space) && seen.Touches(extent)) lowest = extent.Min.y;
    }
    return std::max(lowest, space.Min.y);
}

void CameraPass::DrawShadows(const Camera& camera) {
    /// Metres towards the sun within which a tower still throws its shadow.
    constexpr float kCasterReach = 220;

    const Quality& quality = Quality::Current();
    const float radius = quality.ShadowDistance * 0.6f;
    // For a ShadowDistance of 50 and a map of 1024 texels, the radius is 30 and a texel covers 60
    // / 1024, about 0.059.
    const float texel = view.ToSun.w = 2 * radius / static_cast<float>(quality.ShadowMapSize);

    // The map moves by whole texels, or its edges would crawl as the camera does.
    const Quat toSunSpace = Inverse(LookRotation(-Vec3(view.ToSun), kRight));
    // The centre lies ahead of the camera, since little of the map is needed behind it. With
    // radius 30 it is 19.5 ahead, so along the map the square reaches 49.5 forwards and 10.5 back.
    const Vec3 center =
        glm::round(toSunSpace * (camera.Position() + camera.PictureForward() * radius * 0.65f) / texel) * texel;
    const Mat4 toClip =
        glm::ortho(-radius, radius, -radius, radius, -kCasterReach, kCasterReach) * Compose(-center, toSunSpace);
    // Halves clip space and shifts it, so -1 to 1 becomes the 0 to 1 of a texture lookup.
    view.ToShadow = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * toClip;
    UploadView(toClip);

    shadowMap.Begin(quality.ShadowMapSize);
    // A clear obeys both the scissor rectangle and the depth mask, so state left by earlier
    // drawing could keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, or lit surfaces would shadow themselves in
    // stripes.
    glPolygonOffset(1.5f, 2);

    const Frustum seen(camera.Projection(camera.NearClip, camera.FarClip) * camera.WorldToView());
    const ShadowReach reach{
        .View = seen, .ToLight = Vec3(view.ToSun), .Floor = LowestReceiver(camera, seen), .Reach = kCasterReach};
    // Culled by the sun's frustum and not the camera's, because things outside the picture can
    // throw shadows into it.
    list.Collect({camera.Position(), camera.PictureRotation()}, Frustum(toClip), camera.CullingMask,
                 DrawList::Purpose::Shadows, &reach);
    for (Items rest = list.Opaque; !rest.empty();) {
        const Items instances = TakeInstances(rest);
        // Depth depends on skinning but not on the other features, so masking them lets many
        // materials share one program.
        Program& program = resources.ProgramFor(kDepthShader, FeaturesOf(instances) & kSkinned);
        Switch(GL_CULL_FACE, !instances[0].Look->TwoSided);
        if (program.Use()) statistics.ShadowTriangles += DrawInstances(program, instances);
    }
}

}  // namespace Engine::Gl
