#include "content/templates/scenery/gate.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/camera/collision/camera_collision.h"
#include "game/core/behaviours/open_door.h"

namespace Content {
namespace {

constexpr float kWidth = 1.8f;
constexpr float kHeight = 1.4f;
constexpr float kOpenDegrees = 95;
constexpr float kSwingSeconds = 0.45f;
constexpr Vec3 kPostSize{0.36f, kHeight, 0.36f};
constexpr float kPostOffset = kWidth / 2 + 0.18f;  ///< From the middle of the way to each post's middle.

constexpr struct {
    const char* clip;
    float from, to;
} kSwings[] = {
    {"OpenDoor", 0, -kOpenDegrees},
    {"OpenDoorBack", 0, kOpenDegrees},
    {"CloseDoor", -kOpenDegrees, 0},
    {"CloseBackDoor", kOpenDegrees, 0},
};

Shape Posts() {
    Shape post = BevelledBox(kPostSize, 0.04f, Palette::Stone).Move({0, kHeight / 2, 0});
    post.Add(Ball(0.16f, Palette::Cream), {0, kHeight + 0.13f, 0});
    const Vec3 side = kForward * kPostOffset;
    return Shape().Add(post, side).Add(post, -side);
}

/// From its hinge along z: two rails, and bars that rise in an arch.
Shape Leaf() {
    constexpr int kBars = 9;
    Shape leaf;
    for (const float y : {0.25f, 0.95f}) leaf.Add(Beam({0, y, 0}, {0, y, kWidth}, {0.05f, 0.06f}, Palette::Pine));
    for (int i = 0; i < kBars; ++i) {
        const float along = (i + 0.5f) / kBars;
        const Vec3 foot{0, 0.1f, along * kWidth};
        leaf.Add(
            Rod(foot, WithY(foot, kHeight * (0.8f + 0.2f * std::sin(along * kPi))), 0.025f, 0.015f, Palette::Pine, 5));
    }
    return leaf;
}

void BuildGate(Object& root) {
    static const MeshPtr posts = ToMesh(Posts()), leaf = ToMesh(Leaf());
    static const auto paint = std::make_shared<Material>();
    constexpr float kSeenFrom = 45;
    root.Add<MeshRenderer>(posts, paint).MaxDistance = kSeenFrom;
    root.AddChild("Leaf", kBack * (kWidth / 2)).Add<MeshRenderer>(leaf, paint).MaxDistance = kSeenFrom;
    root.Add<BoxCollider>(Vec3{5, 2, kWidth}, kUp).SetTrigger(true);
    // It opens for whoever comes, the camera too: it looks through the posts and the bars. The stone posts stand in
    // the way of whoever walks into them; only the leaf swings aside.
    root.Add<TransparentCollision>().FadesAlone = true;
    Object& stones = root.AddChild("Posts");
    for (const float way : {1.0f, -1.0f})
        stones.Add<BoxCollider>(kPostSize + Vec3{0, 0.3f, 0},
                                kForward * (way * kPostOffset) + kUp * ((kHeight + 0.3f) / 2));
    stones.Add<TransparentCollision>().FadesAlone = true;

    ClipPlayer& player = root.Add<ClipPlayer>();
    for (const auto& [clip, from, to] : kSwings) {
        player.Clips.push_back(
            ClipBuilder(clip, kSwingSeconds).Rotate("Leaf", {{0, kUp * from}, {kSwingSeconds, kUp * to, Easing::Out}}));
    }
    root.Add<OpenDoor>().door = player;
}

const Registration kGate([] { GateTemplate(); });

}  // namespace

Template GateTemplate() { return Template::Define("Gate", BuildGate); }

}  // namespace Content
