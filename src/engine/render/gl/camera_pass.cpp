/*
 * Draws one camera's picture: lights and shadow map first, then the cleared frame, opaque
 * surfaces, sky and blended surfaces. Each depth range collects its own sorted list, which is cut
 * into runs of equal items, and each run becomes one instanced draw call with a shader variant
 * chosen for it. GL state is shared and carries over from step to step, so each step sets what it
 * depends on. The light and shadow setup must come before the surfaces, whose variants depend on
 * it.
 */
#include "engine/render/gl/camera_pass.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

/// A 24-bit depth buffer cannot tell far surfaces apart when the near plane is very close. Below this distance, the
/// first metre gets a projection and a share of the buffer of its own.
constexpr float kSafeNearClip = 0.1f;
constexpr float kSplitDistance = 1;
// The first metre gets depths 0 to 0.1, and everything beyond it 0.1 to 1.
constexpr float kNearDepthShare = 0.1f;

// The last row of an affine matrix is always (0, 0, 0, 1), so three rows of four carry all of it,
// with the translation in their last components.
glm::mat3x4 RowsOf(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

Color EmissionOf(const Material& material) { return material.GetColor(Property::kEmissionColor, Colors::Black); }

bool Glows(const Material& material) {
    constexpr float kFaintest = 0.01f;
    const Color emission = EmissionOf(material);
    return emission.r + emission.g + emission.b > kFaintest;
}

}  // namespace

void CameraPass::Draw(const Camera& camera, GLuint framebuffer, Int2 size) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // For colours already multiplied by their alpha. An alpha of 0 adds light and an alpha of 1
    // covers what is behind, so one blend function serves both kinds of material.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    SetUpAtmosphere(camera);
    const Ref<const Light> sun = SetUpSun(camera);
    SetUpPointLights(camera, Frustum(camera.Projection(camera.NearClip, camera.FarClip) * camera.WorldToView()));
    hasShadows = sun && sun->CastsShadows && Quality::Current().ShadowMapSize > 0 && !camera.IsOrthographic;
    if (hasShadows) DrawShadows(camera);
    resources.Bind(kLightMapUnit, Lighting::Current().Map.Picture.get());

    // Bound after the shadow pass, which draws into a target of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Clear(camera, size);
    if (camera.IsOrthographic || camera.NearClip >= kSafeNearClip || camera.FarClip <= kSplitDistance) {
        DrawRange(camera, camera.NearClip, camera.FarClip, true);
        return;
    }
    // With clip planes at 0.02 and 500, the far range covers 1 to 500 metres and the near one 0.02
    // to 1.001. The far range goes first, so that blended surfaces close by find it behind them.
    // Their depths do not overlap, so the buffer needs no clearing in between.
    glDepthRangef(kNearDepthShare, 1);
    DrawRange(camera, kSplitDistance, camera.FarClip, true);
    glDepthRangef(0, kNearDepthShare);
    // The ranges overlap by a hair, so that no crack opens between them.
    DrawRange(camera, camera.NearClip, kSplitDistance * 1.001f, false);
    glDepthRangef(0, 1);
}

// Cuts the leading run of equal items off the list and moves the caller's list past it. The list
// must not be empty. Only neighbours are joined, so A A B A gives three runs.
CameraPass::Items CameraPass::TakeInstances(Items& items) {
    std::size_t count = 1;
    while (count < items.size() && items[count].IsInstanceOf(items[0])) ++count;
    return std::exchange(items, items.subspan(count)).first(count);
}

// Halves the work by index count, not by number of items: with 600, 300 and 300 indices the first
// item is one half. The cut then moves on to the end of a run of instances, so that none is torn
// into two draw calls. An empty list gives two empty halves.
std::pair<CameraPass::Items, CameraPass::Items> CameraPass::SplitInHalf(Items items) {
    std::size_t total = 0;
    for (const DrawItem& item : items) total += item.IndexCount;
    std::size_t count = 0;
    for (std::size_t sum = 0; count < items.size() && 2 * sum < total; ++count) sum += items[count].IndexCount;
    while (count > 0 && count < items.size() && items[count].IsInstanceOf(items[count - 1])) ++count;
    return {items.first(count), items.subspan(count)};
}

void CameraPass::UploadView(const Mat4& toClip) {
    view.ToClip = toClip;
    Upload(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
}

void CameraPass::Clear(const Camera& camera, Int2 targetSize) {
    const Int2 corner(glm::round(camera.Viewport.Min() * Vec2(targetSize)));
    // Both edges are rounded, not the size, so that adjoining viewports meet without a gap: thirds
    // of 1000 pixels become 333, 334 and 333.
    const Int2 size = Int2(glm::round(camera.Viewport.Max() * Vec2(targetSize))) - corner;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport but heeds the scissor, so a camera with part of the frame must
    // not wipe the rest.
    Switch(GL_SCISSOR_TEST, camera.Viewport != Rect{0, 0, 1, 1});
    // The colour needs no clearing where the sky will cover it, and must stay where just the depth
    // is reset. Without a sky material the background is used instead.
    const bool isFilled = camera.Clearing == Camera::Clear::DepthOnly ||
                          (camera.Clearing == Camera::Clear::Sky && Lighting::Current().Sky);
    glClearColor(camera.Background.r, camera.Background.g, camera.Background.b,
                 camera.Target ? camera.Background.a : 1);
    // Clearing the depth obeys this mask, which DrawRange leaves off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (isFilled ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

void CameraPass::DrawRange(const Camera& camera, float nearClip, float farClip, bool withSky) {
    const Mat4 toClip = camera.Projection(nearClip, farClip) * camera.WorldToView();
    UploadView(toClip);
    list.BlendByDepth = camera.IsOrthographic;
    list.Collect({camera.Position(), camera.PictureRotation()}, Frustum(toClip), camera.CullingMask,
                 DrawList::Purpose::Picture);

    glDisable(GL_BLEND);
    glDepthMask(true);
    if (camera.Target) {
        DrawSurfaces(list.Opaque);
    } else {
        // The GL's helper threads fill in the nearer half of the view while this thread sets up the farther one.
        const auto [nearer, farther] = SplitInHalf(list.Opaque);
        DrawSurfaces(nearer);
        if (!nearer.empty() && !farther.empty()) glFlush();
        DrawSurfaces(farther);
    }
    glDepthMask(false);
    // After the opaque surfaces, so that pixels they cover need no sky, and before the blended
    // ones, which must show it behind them.
    if (withSky && camera.Clearing == Camera::Clear::Sky && Lighting::Current().Sky) DrawSky(camera);
    glEnable(GL_BLEND);
    DrawSurfaces(list.Blended);
}

void CameraPass::DrawSky(const Camera& camera) {
    const Material& sky = *Lighting::Current().Sky;
    Program& program = resources.ProgramFor(kSkyShader, Glows(sky) ? kEmissive : 0u);
    if (!program.Use()) return;
    const float slope = std::tan(camera.FieldOfView * kDegToRad / 2);
    const float turn = sky.GetFloat(Property::kRotation) * kDegToRad;
    // From the screen's corner to the ray through it, the lens's shift taken back first.
    Mat3 unshift(1);
    unshift[2] = Vec3(-camera.LensShift * 2.0f, 1);
    // At 60 degrees and an aspect of 16:9, the corner (1, 1) becomes (1.03, 0.58, 1) before the
    // camera's rotation.
    program.Set("toRay", Mat3(Compose(kZero, camera.PictureRotation(), {slope * camera.Aspect(), slope, 1})) * unshift);
    program.Set("zenith", sky.GetColor(Property::kZenith) * sky.GetColor(Property::kTint));
    program.Set("emission", EmissionOf(sky));
    program.Set("starTurn", Vec2(std::cos(turn), std::sin(turn)));
    // The last surface may have left the depth test off or the decal offset on.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.DrawCalls;
}

void CameraPass::DrawSurfaces(Items items) {
    while (!items.empty()) {
        const Items instances = TakeInstances(items);
        const unsigned features = FeaturesOf(instances);
        Program& program = resources.ProgramFor(kSurfaceShader, features);
        // The run is already taken off the list, so the loop moves on without it.
        if (!program.Use()) continue;
        ApplyMaterial(program, *instances[0].Look, features);
        statistics.Triangles += DrawInstances(program, instances);
    }
}

// One variant serves the whole run, so a light or shadow that touches a single instance turns the
// feature on for all of them. Water and unlit materials return early and skip these tests.
unsigned CameraPass::FeaturesOf(Items instances) const {
    const Material& material = *instances[0].Look;
    unsigned features = material.Blends() ? kBlended : 0u;
    if (!instances[0].What.Bones.empty() && instances[0].What.Shape->IsSkinned()) features |= kSkinned;
    if (material.GetTexture()) features |= material.TextureIsOverlay ? kOverlay : kTextured;
    if (Glows(material)) features |= material.GetTexture(Property::kEmissionMap) ? kEmissionMap : kEmissive;
    if (material.Shading == Shader::Water) return features | kLit | kWater;
    if (material.Shading != Shader::Lit) return features;

    const auto touches = [&](const Bounds& space) {
        return std::ranges::any_of(instances, [&](const DrawItem& item) { return item.Extent.Intersects(space); });
    };
    features |= kLit;
    const bool isShadowed =
        hasShadows && touches(ShadowedSpace()) &&
        std::ranges::any_of(instances, [&](const DrawItem& item) { return IsUnderShadowMap(item.Extent); });
    if (isShadowed) features |= kShadowed;
    if (material.UsesLightMap && Lighting::Current().Map.Picture) features |= kLightMapped;
    if (material.GetFloat(Property::kGloss) > 0) features |= kGlossy;
    if (std::ranges::any_of(pointLightReaches, touches)) features |= kPointLit;
    return features;
}

void CameraPass::ApplyMaterial(Program& program, const Material& material, unsigned features) {
    program.Set("color", material.GetColor());
    program.Set("emission", EmissionOf(material));
    program.Set("uvTransform", Vec4(material.Tiling, material.Offset));
    program.Set("gloss", material.GetFloat(Property::kGloss));
    program.Set("progress", material.GetFloat(Property::kProgress, kLargestFloat));
    program.Set("fogged", material.Fogged ? 1.0f : 0.0f);
    program.Set("covering", material.Blending == Blend::Additive ? 0.0f : 1.0f);
    if (features & (kTextured | kOverlay)) resources.Bind(kMainUnit, material.GetTexture().get());
    if (features & kEmissionMap) resources.Bind(kEmissionUnit, material.GetTexture(Property::kEmissionMap).get());
    // All three switches are set either way, so nothing lingers from the material before.
    Switch(GL_CULL_FACE, !material.TwoSided);
    Switch(GL_DEPTH_TEST, !material.ShowsThroughWalls);
    Switch(GL_POLYGON_OFFSET_FILL, material.IsDecal);
    // Pulls decals towards the viewer, so that they win against the surface they lie on.
    glPolygonOffset(-1, -4);
}

int CameraPass::DrawInstances(Program& program, Items instances) {
    const DrawItem& first = instances[0];
    if (!first.What.Bones.empty()) {
        boneRows.resize(first.What.Bones.size());
        std::ranges::transform(first.What.Bones, boneRows.begin(), RowsOf);
        // Taken from the first item, so a run with bones has to share one pose.
        program.Set("bones", boneRows);
    }
    instanceData.clear();
    for (const DrawItem& item : instances) instanceData.push_back({RowsOf(item.What.ToWorld), item.Tint});

    resources.Bind(*first.What.Shape);
    Upload(GL_ARRAY_BUFFER, instanceBuffer, instanceData, GL_STREAM_DRAW);
    // Each attribute holds four floats of an Instance, and the divisor of 1 advances it once per
    // instance instead of once per vertex. The pointers belong to the bound vertex array, so the
    // shape is bound first.
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        FloatAttribute(kInstanceData + row, 4, sizeof(Instance), row * sizeof(Vec4));
        glVertexAttribDivisor(kInstanceData + row, 1);
    }
    // The start is given in bytes: index 300 lies at 1200.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(first.IndexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(first.FirstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances.size()));
    ++statistics.DrawCalls;
    // 36 indices drawn 10 times count as 120 triangles.
    return static_cast<int>(first.IndexCount / 3 * instances.size());
}

}  // namespace Engine::Gl
