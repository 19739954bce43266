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

constexpr int kRuns = 40;
constexpr int kTilesPerSide = 10;
constexpr float kTile = 8;  ///< Metres.

/// The least that a GL program can do with the same triangles: one texture, one light, one call.
constexpr Gl::ShaderSource kBareShader{"Bare", R"(
uniform vec4 column0, column1, column2, column3;
void main() {
    gl_Position = mat4(column0, column1, column2, column3) * vec4(position, 1);
    vUv = uv;
    vTint = tint * (0.5 + 0.5 * normal.y);
}
)",
                                       R"(
uniform sampler2D mainTexture;
void main() { result = texture(mainTexture, vUv) * vTint; }
)"};

/// One tile of rolling ground.
void AddTile(MeshData& data, Int2 tile, int cells) {
    const auto corner = [&](int x, int z) {
        const Vec2 place = (Vec2(tile) - kTilesPerSide / 2.0f + Vec2(x, z) / static_cast<float>(cells)) * kTile;
        return Vertex{.Position = FromXZ(place, std::sin(place.x) * std::cos(place.y)), .Uv = place / kTile};
    };
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z)
            data.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
}

double BareLoopMs(Mesh& mesh, Texture& texture, const Camera& camera) {
    Gl::Resources resources;
    const Gl::Target target(Screen::Size());
    Gl::Program& program = resources.ProgramFor(kBareShader);
    program.Use();
    const Mat4 toClip = camera.Projection(camera.NearClip, camera.FarClip) * camera.WorldToView();
    constexpr std::string_view kColumns[] = {"column0", "column1", "column2", "column3"};
    for (int i = 0; i < 4; ++i) program.Set(kColumns[i], toClip[i]);
    resources.Bind(mesh);
    resources.Bind(Gl::kMainUnit, &texture);
    glDisable(GL_BLEND);
    glDepthMask(true);
    return MedianMs(kRuns, [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Data().Indices.size()), GL_UNSIGNED_INT, nullptr);
        glFinish();
    });
}

void Measure(std::string_view name, int cellsPerTile) {
    Application application;
    const auto texture =
        std::make_shared<Texture>("Grey", Int2(128), [] { return Texture::Bytes(128 * 128 * 4, 200); });
    texture->Repeats = true;
    const auto material = std::make_shared<Material>();
    material->SetTexture(texture);
    Mesh whole;
    for (int i = 0; i < kTilesPerSide * kTilesPerSide; ++i) {
        const auto tile = std::make_shared<Mesh>();
        for (Mesh* mesh : {tile.get(), &whole})
            AddTile(mesh->Edit(), {i % kTilesPerSide, i / kTilesPerSide}, cellsPerTile);
        Object::Create("Tile").Add<MeshRenderer>(tile, material);
    }
    Object::Create("Sun").Add<Light>().Host().SetRotation(Euler(50, 30, 0));
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Host().SetPose({0, 50, 0}, Euler(90, 0, 0));
    camera.FieldOfView = 77;  // Takes in the whole square.

    const auto frameMs = [](int level) {
        Quality::SetLevel(level);
        return MedianMs(kRuns, Drawing::DrawOffScreen);
    };
    const double plain = frameMs(6);
    const double bare = BareLoopMs(whole, *texture, camera);
    Report(fmt::format("draw_{}_bare_ms", name), bare);
    Report(fmt::format("draw_{}_ms", name), plain, 1.3 * bare);
    Report(fmt::format("draw_{}_shadows_ms", name), frameMs(8));
    Report(fmt::format("draw_{}_ultra_ms", name), frameMs(9));
}

const Case kDrawing("drawing", [] {
    Measure("20k", 10);
    Measure("100k", 22);
});

}  // namespace
}  // namespace Bench
