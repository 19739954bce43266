#pragma once

#include "engine/device/screen.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/triangle_list.h"

namespace Engine::Gl {

/// Draws whole frames: every camera in order of depth, then the interface. Needs a current context all its life.
class FramePainter {
public:
    FrameStatistics PaintWindow() { return Paint(0, Screen::Size()); }
    /// Leaves its target bound, for reading.
    FrameStatistics PaintOffScreen(Int2 size);
    /// Draws only that camera into its target texture, and leaves the target bound, for reading.
    FrameStatistics PaintIntoTarget(Camera& camera);
    HeldCopies Held() const;

private:
    FrameStatistics Paint(GLuint screen, Int2 size);
    void PaintCamera(Camera& camera, GLuint framebuffer, Int2 size);
    void PaintFlat(const TriangleList& triangles, GLuint framebuffer, Int2 size, Int2 laidOutFor);
    void ApplyPostEffect(const Material& effect, GLuint framebuffer, Int2 size);
    /// A plain, readable copy of the framebuffer's colour.
    Target& Resolve(GLuint framebuffer, Int2 size);

    FrameStatistics statistics;
    Resources resources;
    CameraPass cameraPass{resources, statistics};
    std::optional<Target> offScreen, multisampled, resolved;
    VertexArray flatLayout, noVertices;
    Buffer flatVertices;
};

}  // namespace Engine::Gl
