#include "game/character/locomotion/rope.h"
#include "engine/render/effects/line_renderer.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class RopeDrawing : public SceneTest {};

TEST_F(RopeDrawing, ItsEndStaysOnTheTargetWhileTheHookClosesIn) {
    Object& hand = Object::Create("Hand");
    Object& object = Object::Create("Rope");
    auto& line = object.Add<LineRenderer>(std::make_shared<Material>(Shader::Unlit, Blend::Alpha), 0.05f);
    line.UsesWorldSpace = false;
    Rope& rope = object.Add<Rope>();
    rope.HookPlaceholder = hand;
    const Vec3 wall = kForward * 20.0f;
    rope.ShootTarget(wall, 0.4f, 0.4f);

    // He flies at the wall from soon after the shot, as the rope pulls him.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame > 20) hand.Move(kForward * 0.3f);
        RunFrames();
        ASSERT_LT(Distance(object.PointToWorld(line.Points.back()), wall), 0.2f) << "frame " << frame;
    }
}

}  // namespace
}  // namespace Testing
