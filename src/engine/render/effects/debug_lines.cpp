/*
 * Gathers coloured segments during a frame and draws them as thin ribbons turned to the viewer.
 * Box and Sphere break their shapes into calls of Line, which stores the segments in one batch
 * held by a system. That system empties the batch when a frame begins, so a shape has to be asked
 * for again in each frame that should show it.
 */
#include "engine/render/effects/debug_lines.h"

#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/system.h"

namespace Engine::DebugLines {
namespace {

class LineBatch : public Renderer {
public:
    struct Segment {
        Vec3 From, To;
        Color Tint;
    };

    LineBatch() {
        Materials = {std::make_shared<Material>(Shader::Unlit, Blend::Alpha)};
        CastsShadows = false;
    }

    Bounds WorldBounds() const override {
        Bounds bounds;
        for (const Segment& segment : Segments)
            bounds.Include(Bounds{glm::min(segment.From, segment.To), glm::max(segment.From, segment.To)});
        return bounds;
    }

    Drawable Prepare(const Viewpoint& viewpoint, float) override {
        constexpr float kHalfWidth = 0.001f;  ///< Radians as seen, about a pixel.
        MeshData& data = mesh.Edit();
        data.Clear();
        for (const auto& [from, to, tint] : Segments) {
            // The width grows with the distance from the viewer, so it looks the same everywhere:
            // 10 metres away a line is 2 cm wide. Each end is measured by itself, which keeps
            // lines that run into the depth even.
            const Vec3 side = Normalized(Cross(to - from, from - viewpoint.Position)) * kHalfWidth;
            const auto corner = [&, color = tint](Vec3 end, float sign) {
                return Vertex{.Position = end + side * sign * Distance(end, viewpoint.Position), .Tint = color};
            };
            data.AddQuad(corner(from, -1), corner(to, -1), corner(to, 1), corner(from, 1));
        }
        return {&mesh};
    }

    std::vector<Segment> Segments;

private:
    Mesh mesh;
};

class DebugDrawing : public System {
public:
    DebugDrawing() : System(Order::Drawing) { Batch->Host().MakePersistent(); }

    void BeginFrame() override { Batch->Segments.clear(); }
    void Settle() override { Hooks::RunDebugDraw(); }

    const Ref<LineBatch> Batch = Object::Create("Debug lines").Add<LineBatch>();
};

}  // namespace

void Enable() { Use<DebugDrawing>(); }

void Line(Vec3 from, Vec3 to, Color color) {
    if (Device::IsDebug()) Use<DebugDrawing>().Batch->Segments.push_back({from, to, color});
}

void Box(Vec3 center, Vec3 size, Quat rotation, Color color) {
    // Bits 0, 1 and 2 choose the side in x, y and z: corner 5 (binary 101) lies at (0.5, -0.5,
    // 0.5) of the size, before the rotation.
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // An edge is drawn from the end whose bit is clear, so each of the 12 comes once.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void Sphere(Vec3 center, float radius, Color color) {
    constexpr int kSides = 24;
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        const auto point = [&](int i) {
            return center + AngleAxis(360.0f * i / kSides, axis) * AnyPerpendicular(axis) * radius;
        };
        // 24 steps of 15 degrees; the last point is a full turn and closes the circle.
        for (int i = 0; i < kSides; ++i) Line(point(i), point(i + 1), color);
    }
}

}  // namespace Engine::DebugLines
