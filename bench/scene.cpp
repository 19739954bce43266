/*
 * Times two basic costs of the scene: a frame with many idle objects and some turning ones, and
 * the making and destroying of one jointed puppet from a template. Each measurement has an
 * application of its own.
 */
#include "bench/bench.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"

namespace Bench {
namespace {

using namespace Engine;

struct Idle : Component {};

struct Spinner : Component {
    void OnFrame() override { Host().RotateLocal(Yaw(90 * Time::Delta())); }
};

void MeasureFrame() {
    Application app;
    for (int i = 0; i < 20'000; ++i) Object::Create("Idle").Add<Idle>();
    for (int i = 0; i < 1'000; ++i) Object::Create("Spinner").Add<Spinner>();
    Report("scene_frame_ms", MedianMs(500, [&] { app.Tick(); }), 0.3);
}

void MeasureTemplate() {
    Application app;
    const Template puppet = Template::Define("Puppet", [](Object& root) {
        Object* joint = &root;
        // Adds 59 joints: each sixth one hangs from the root and starts a new chain, so joint 6 is
        // the root's child and joints 7 to 11 follow below it.
        for (int i = 1; i < 60; ++i) joint = &(i % 6 == 0 ? root : *joint).AddChild("Joint", kUp).Add<Idle>().Host();
    });
    const auto buildAndDestroy = [&] {
        puppet.Instantiate().Destroy();
        app.Tick();
    };
    Report("template_cycle_ms", MedianMs(500, buildAndDestroy), 0.1);
}

const Case kScene("scene", [] {
    MeasureFrame();
    MeasureTemplate();
});

}  // namespace
}  // namespace Bench
