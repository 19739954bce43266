/*
 * Compares the engine's drawing with a bare GL loop over the same triangles, at three mesh sizes
 * and three quality levels. `Measure` builds rolling ground twice over: as a hundred separate
 * tiles for the engine and as one whole mesh for the bare loop. Both are seen through the same
 * camera and timed one after the other at the same level, and the bare time sets the engine's
 * budget.
 */
#include "engine/render/drawing.h"

#include <fmt/core.h>

#include "bench/bench.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/resources.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int kRuns = 25;
constexpr int kTilesPerSide = 10;
constexpr float kTile = 8;  ///< Metres.

/// The least that a GL program can do with the same triangles: one texture, one light, one call.
constexpr Gl::ShaderSource kBareShader{"Bare", R"(
uniform vec4 column0, column1, column2, column3;
void main() {
    gl_Position = mat4(column0, column1, column2, column3) * vec4(position, 1);
    vUv = uv;
    vTint = tint * (0.5 + 0.5 * normal.y);
    vShadow = gl_Position.xyz / gl_Position.w * 0.5 + 0.5;
}
)",
                                       R"(
uniform sampler2D mainTexture;
uniform sampler2DShadow shadowMap;
void main() {
#ifdef TEXTURED
    result = texture(mainTexture, vUv) * vTint;
#endif
#ifdef SHADOWED
    result.rgb *= texture(shadowMap, vShadow);
#endif
}
)"};

/// One tile of rolling ground.
void AddTile(MeshData& data, Int2 tile, int cells) {
    const auto corner = [&](int x, int z) {
        // Centres the square on the origin: the first corner lies at (0 - 5 + 0) * 8 = -40 and the
        // last at (9 - 5 + 1) * 8 = 40. The height depends on the place alone, so neighbouring
        // tiles meet without steps along their shared edges.
        const Vec2 place = (Vec2(tile) - kTilesPerSide / 2.0f + Vec2(x, z) / static_cast<float>(cells)) * kTile;
        return Vertex{.Position = FromXZ(place, std::sin(place.x) * std::cos(place.y)), .Uv = place / kTile};
    };
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z)
            data.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
}

/// With the shadow map and the samples of the present quality level.
double BareLoopMs(Mesh& mesh, Texture& texture, const Camera& camera) {
    const Quality& quality = Quality::Current();
    const Int2 size = Screen::Size();
    Gl::Resources resources;
    const Gl::Target target(size, quality.Samples), resolved(size);
    Gl::ShadowMap shadows;
    resources.Bind(mesh);
    resources.Bind(Gl::kMainUnit, &texture);
    glDisable(GL_BLEND);
    // `glClear` leaves the depth buffer as it was while depth writes are off, so the clears in
    // `draw` need this.
    glDepthMask(true);

    const Mat4 toClip = camera.Projection(camera.NearClip, camera.FarClip) * camera.WorldToView();
    // Serves both passes with the camera's matrix, so the shadow pass handles the same triangles
    // once more. Relies on the mesh bound above: with an index buffer bound, the null pointer in
    // the draw call means an offset of zero.
    const auto draw = [&](unsigned features) {
        constexpr std::string_view kColumns[] = {"column0", "column1", "column2", "column3"};
        Gl::Program& program = resources.ProgramFor(kBareShader, features);
        program.Use();
        for (int i = 0; i < 4; ++i) program.Set(kColumns[i], toClip[i]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Data().Indices.size()), GL_UNSIGNED_INT, nullptr);
    };
    return MedianMs(kRuns, [&] {
        // A size of 0 means no shadows at this level; the same test below leaves the shadow
        // feature out of the main pass, so that it does not sample a map which was not drawn.
        if (quality.ShadowMapSize > 0) {
            shadows.Begin(quality.ShadowMapSize);
            draw(0);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target.Frame);
        glViewport(0, 0, size.x, size.y);
        draw(Gl::kTextured | (quality.ShadowMapSize > 0 ? Gl::kShadowed : 0u));
        // Resolving the samples into a plain target is part of the cost of multisampling, so it is
        // timed too.
        if (quality.Samples > 0) Gl::CopyColor(target.Frame, resolved.Frame, size);
        // GL calls may return before their work is done; waiting here brings that work into the
        // measured time.
        glFinish();
    });
}

void Measure(std::string_view name, int cellsPerTile) {
    Application application;
    const auto texture =
        std::make_shared<Texture>("Grey", Int2(128), [] { return Texture::Bytes(128 * 128 * 4, 200); });
    // Texture coordinates run from -5 to 5 across the square, far outside the 0 to 1 of a single
    // picture.
    texture->Repeats = true;
    const auto material = std::make_shared<Material>();
    material->SetTexture(texture);
    Mesh whole;
    for (int i = 0; i < kTilesPerSide * kTilesPerSide; ++i) {
        const auto tile = std::make_shared<Mesh>();
        // Each tile goes both into a mesh of its own and into the whole, which keeps the two
        // contestants' triangles equal.
        for (Mesh* mesh : {tile.get(), &whole})
            AddTile(mesh->Edit(), {i % kTilesPerSide, i / kTilesPerSide}, cellsPerTile);
        Object::Create("Tile").Add<MeshRenderer>(tile, material);
    }
    Object::Create("Sun").Add<Light>().Host().SetRotation(Euler(50, 30, 0));
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Host().SetPose({0, 50, 0}, Euler(90, 0, 0));
    camera.FieldOfView = 77;  // Takes in the whole square.

    for (const auto& [level, suffix] : {std::pair{6, ""}, {8, "_shadows"}, {9, "_ultra"}}) {
        Quality::SetLevel(level);
        const double ours = MedianMs(kRuns, Drawing::DrawOffScreen);
        const double bare = BareLoopMs(whole, *texture, camera);
        Report(fmt::format("draw_{}{}_bare_ms", name, suffix), bare);
        // The engine may take 1.3 times as long as the bare loop: 2 ms there allows 2.6 ms here.
        Report(fmt::format("draw_{}{}_ms", name, suffix), ours, 1.3 * bare);
    }
}

const Case kDrawing("drawing", [] {
    // With 100 tiles and two triangles to a cell, 10 cells a side give 20,000 triangles, 22 give
    // 96,800 and 39 give 304,200.
    Measure("20k", 10);
    Measure("100k", 22);
    Measure("300k", 39);
});

}  // namespace
}  // namespace Bench
