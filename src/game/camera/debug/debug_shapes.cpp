/*
 * Builds simple meshes for debugging: a sphere made once, and an elliptic ring that can be
 * reshaped in place. Both get their renderer from AddPlainRenderer. DeadZoneRing creates its ring
 * when it is first needed, then regenerates the geometry and places it on each shown update.
 */
#include "game/camera/debug/debug_shapes.h"

#include "game/camera/camera_math.h"

namespace Game {
namespace {

// Each call makes a new material, so recolouring one object does not affect another.
void AddPlainRenderer(Object& object, MeshPtr mesh, Color color) {
    const auto material = std::make_shared<Material>();
    material->SetColor(color).TwoSided = true;
    object.Add<MeshRenderer>(std::move(mesh), material).CastsShadows = false;
}

MeshData SphereGeometry() {
    constexpr int kBands = 8;
    const auto corner = [](int meridian, int parallel) {
        // One step is 180 / 8 = 22.5 degrees: 16 steps go round the sphere, and 8 lead from -90 to
        // 90 degrees. Halving the outward direction gives a radius of 0.5, so an object's scale is
        // the sphere's diameter.
        const Vec3 outwards = Math::ToCartesian(Vec2(meridian, parallel) * (kPi / kBands));
        return Vertex{.Position = outwards / 2.0f, .Normal = outwards};
    };
    MeshData data;
    for (int x = 0; x < 2 * kBands; ++x) {
        for (int y = -kBands / 2; y < kBands / 2; ++y) {
            data.AddQuad(corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1), corner(x, y));
        }
    }
    return data;
}

}  // namespace

Object& AddDebugSphere(Object& parent, std::string name, Color color) {
    Object& sphere = parent.AddChild(std::move(name));
    AddPlainRenderer(sphere, std::make_shared<Mesh>(SphereGeometry()), color);
    return sphere;
}

Object& RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    Object& ring = Object::Create("DebugRing");
    AddPlainRenderer(ring, std::make_shared<Mesh>(), color);
    // The mesh starts empty and is filled by the same call that later reshapes it.
    Generate(ring, radiusA, radiusB, thickness, segments);
    ring.SetEulerAngles({180, 0, 0});
    return ring;
}

void RingPrimitive::Generate(Object& obj, float radiusA, float radiusB, float thickness, int segments) {
    // The object must already have a MeshRenderer with a mesh, as Create provides.
    GenerateGeometry(*obj.Get<MeshRenderer>()->Shape, radiusA, radiusB, thickness, segments);
}

void RingPrimitive::GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments) {
    constexpr float kLargestSize = 100;
    constexpr int kFewestSegments = 3, kMostSegments = 100;
    const Vec2 outer = glm::clamp(Vec2{radiusA, radiusB}, 0.0f, kLargestSize);
    const Vec2 inner = outer - Clamp(thickness, 0, kLargestSize);
    // A zero z radius would divide by zero, so the ratio falls back to 1.
    const float aspect = outer.y > 0 ? outer.x / outer.y : 1;
    segments = Clamp(segments, kFewestSegments, kMostSegments);

    MeshData& data = mesh.Edit();
    // Without this, reshaping a ring would append to its old geometry.
    data.Clear();
    for (int k = 0; k < segments; ++k) {
        const float angle = kTau * k / segments;
        const Vec2 spoke{std::sin(angle), std::cos(angle)};
        data.Vertices.push_back(
            {.Position = FromXZ(spoke * outer), .Normal = kDown, .Uv = (spoke * aspect + 1.0f) / 2.0f});
        data.Vertices.push_back({.Position = FromXZ(spoke * inner), .Normal = kDown, .Uv = (spoke + 1.0f) / 2.0f});
        // Each step adds an outer vertex at 2k and an inner one at 2k + 1, and joins them to the
        // next pair with two triangles. The modulo closes the ring: with 50 segments, the last
        // step's 100 and 101 become 0 and 1.
        for (const int corner : {1, 0, 3, 0, 2, 3}) data.Indices.push_back((2 * k + corner) % (2 * segments));
    }
}

void DeadZoneRing::Update(bool isShown, Vec2 deadZone, Vec3 center, Vec3 viewDirection) {
    constexpr float kThickness = 0.1f;
    constexpr int kSegments = 50;
    constexpr float kHeight = 2;
    isShown = isShown && deadZone != Vec2{};
    // Comes before the early return, so that a ring made earlier is hidden too.
    if (debugRing) debugRing->SetActive(isShown);
    if (!isShown) return;

    if (!debugRing) debugRing = RingPrimitive::Create(deadZone.x, deadZone.y, kThickness, kSegments, Colors::Red);
    RingPrimitive::Generate(*debugRing, deadZone.x, deadZone.y, kThickness, kSegments);
    // This replaces the rotation set by Create. Passing down as the up direction turns the ring
    // over again, so its downward normals face up.
    debugRing->SetPose(center + kUp * kHeight, LookRotation(Math::VectorXZ(viewDirection), kDown));
}

}  // namespace Game
