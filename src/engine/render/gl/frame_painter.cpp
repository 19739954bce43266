/*
 * Paints a frame by running the cameras in order through CameraPass, then their effects and
 * interfaces, and last the screen's interface. With multisampling, the screen's cameras share one
 * sampled canvas, which is resolved through a plain copy before it reaches the screen. The targets
 * are kept between frames and rebuilt when their size or sample count changes. The statistics are
 * shared with CameraPass by reference, so each entry point resets them before it draws.
 */
#include "engine/render/gl/frame_painter.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/ui/interface.h"

namespace Engine::Gl {
namespace {

// A different `depths` alone does not rebuild the target, so each one must be asked for with the
// same value every time. Rebuilding destroys the old framebuffer, and names taken from it become
// stale.
Target& Sized(std::optional<Target>& target, Int2 size, int samples = 0, Target::Depths depths = Target::Depths::Kept) {
    if (!target || target->Size != size || target->Samples != samples) target.emplace(size, samples, 0, depths);
    return *target;
}

/// Those that draw into textures come first, since the others may show them.
std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras;
    for (const auto& [id, camera] : Camera::Live()) {
        if (!camera->PixelRect().IsEmpty()) cameras.push_back(camera);
    }
    // False sorts before true, so a camera with a target and depth 5 still precedes a screen
    // camera with depth -1. Equal pairs keep their order.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->Target, camera->Depth); });
    return cameras;
}

// Such a camera clears the whole screen itself, which spares Paint a clear of its own.
bool FillsScreen(const Camera* camera) {
    return !camera->Target && camera->Clearing != Camera::Clear::DepthOnly && camera->Viewport == Rect{0, 0, 1, 1};
}

}  // namespace

FrameStatistics FramePainter::PaintOffScreen(Int2 size) {
    Paint(Sized(offScreen, size).Frame, size);
    // Paint can end with another framebuffer bound for reading, as when samples were resolved and
    // the interface is empty.
    glBindFramebuffer(GL_FRAMEBUFFER, offScreen->Frame);
    return statistics;
}

// Goes around Paint, so it resets the statistics itself and does not advance the frame count by
// which unused meshes are dropped.
FrameStatistics FramePainter::PaintIntoTarget(Camera& camera) {
    statistics = {};
    const GLuint frame = resources.TargetFor(*camera.Target).Frame;
    PaintCamera(camera, frame, camera.Target->Size());
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    return statistics;
}

HeldCopies FramePainter::Held() const {
    HeldCopies held;
    resources.Count(held);
    // Targets that were not needed so far are empty and add nothing.
    for (const std::optional<Target>* target : {&offScreen, &multisampled, &resolved}) {
        if (*target) held.TargetBytes += (*target)->Bytes;
    }
    held.TargetBytes += cameraPass.ShadowMapBytes();
    return held;
}

FrameStatistics FramePainter::Paint(GLuint screen, Int2 size) {
    statistics = {};
    // Done once a frame before any drawing, because it advances the frame number with which
    // Resources stamps the meshes it binds.
    resources.DropUnused();
    const int samples = Quality::Current().Samples;
    // Samples fill several times the window's memory: a level without them, chosen after one with, keeps none.
    if (samples == 0) multisampled.reset();
    const GLuint canvas = samples > 0 ? Sized(multisampled, size, samples).Frame : screen;
    const std::vector<Camera*> cameras = CamerasInOrder();

    // Without a camera that covers everything, the uncovered parts would show whatever the canvas
    // held before.
    if (std::ranges::none_of(cameras, FillsScreen)) {
        glBindFramebuffer(GL_FRAMEBUFFER, canvas);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (Camera* camera : cameras) {
        if (camera->Target) {
            PaintCamera(*camera, resources.TargetFor(*camera->Target).Frame, camera->Target->Size());
        } else {
            PaintCamera(*camera, canvas, size);
        }
    }
    // Samples can only be resolved into their own format, which the window may not have.
    if (canvas != screen) CopyColor(Resolve(canvas, size).Frame, screen, size);
    // The scene is handed over to be filled in while the interface is laid out and set up.
    glFlush();
    // Drawn after the resolve and straight to the screen, so the interface is not multisampled. It
    // is laid out in the screen's units and the viewport stretches it: a layout 800 wide fills a
    // picture 1600 wide.
    PaintFlat(Ui::Paint(), screen, size, Screen::Size());
    return statistics;
}

// The effect comes before the camera's interface, which therefore stays free of it.
void FramePainter::PaintCamera(Camera& camera, GLuint framebuffer, Int2 size) {
    cameraPass.Draw(camera, framebuffer, size);
    if (camera.PostEffect) ApplyPostEffect(*camera.PostEffect, framebuffer, size);
    PaintFlat(Ui::Paint(camera), framebuffer, size, camera.Target ? size : Screen::Size());
}

void FramePainter::PaintFlat(const TriangleList& triangles, GLuint framebuffer, Int2 size, Int2 laidOutFor) {
    if (triangles.Batches.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha. A source alpha of 0 leaves what lies beneath
    // whole and so adds light, which lets additive and covering batches share one blend state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(flatLayout);
    // The upload leaves its buffer bound, and the attributes below are tied to whichever buffer is
    // bound when they are set.
    Upload(GL_ARRAY_BUFFER, flatVertices, triangles.Vertices, GL_STREAM_DRAW);
    FloatAttribute(kPosition, 2, sizeof(FlatVertex), offsetof(FlatVertex, Position));
    FloatAttribute(kNormal, 2, sizeof(FlatVertex), offsetof(FlatVertex, Across));
    FloatAttribute(kUv, 2, sizeof(FlatVertex), offsetof(FlatVertex, Uv));
    FloatAttribute(kTint, 4, sizeof(FlatVertex), offsetof(FlatVertex, Tint));

    const Material plain(Shader::Unlit, Blend::Alpha);
    for (const TriangleList::Batch& batch : triangles.Batches) {
        const Material& look = batch.Material ? *batch.Material : plain;
        Program& program = resources.ProgramFor(kFlatShader, look.Shading == Shader::Shine ? kShine : 0u);
        // A program that failed to compile skips its batches and the rest are still drawn.
        if (!program.Use()) continue;
        program.Set("targetSize", Vec2(laidOutFor));
        program.Set("color", look.GetColor());
        program.Set("shine", Vec3(look.GetFloat(Property::kShineLocation), look.GetFloat(Property::kShineWidth),
                                  look.GetFloat(Property::kEmissionGain, 0.6f)));
        program.Set("covering", look.Blending == Blend::Additive ? 0.0f : 1.0f);
        resources.Bind(kMainUnit, batch.Texture.get());
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
        ++statistics.DrawCalls;
    }
}

void FramePainter::ApplyPostEffect(const Material& effect, GLuint framebuffer, Int2 size) {
    Program& program = resources.ProgramFor(kCrosshatchShader);
    if (effect.Shading != Shader::Crosshatch || !program.Use()) return;
    // A draw may not sample the picture it writes to, so the effect reads a copy. Copying changes
    // the bound framebuffer, hence the bind that follows.
    const Target& source = Resolve(framebuffer, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, source.OwnTexture);
    program.Set("strokeWidth", effect.GetFloat("_Distortion"));
    program.Set("time", effect.GetFloat("_TimeX"));
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(noVertices);
    // One triangle without any vertex data: the shader has only the vertex's number to place it
    // by.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.DrawCalls;
}

// All callers share one copy, so the result is good until the next call. A multisampled source is
// averaged by the copy, which needs equal sizes on both sides.
Target& FramePainter::Resolve(GLuint framebuffer, Int2 size) {
    // Only colour is ever copied in or read out: a depth buffer of the window's size here would be memory for nothing.
    CopyColor(framebuffer, Sized(resolved, size, 0, Target::Depths::None).Frame, size);
    return *resolved;
}

}  // namespace Engine::Gl
