#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/log_watch.h"
#include "support/test_hardware.h"

namespace Testing {

using namespace Engine;

/// A running application with an empty scene. Any logged error that the test does not take fails it.
class SceneTest : public ::testing::Test {
protected:
    /// Builds an object whole, as a template would, and only then wakes it.
    Object& Build(Template::Builder builder, Vec3 position = kZero) {
        const std::string name = fmt::format("Object{}", ++built);
        Object& object = Template::Define(name, std::move(builder)).Instantiate(position);
        object.SetName(name);
        return object;
    }

    /// A component on an object of its own; `setUp` sees it before any hook runs.
    template <class T>
    T& Spawn(const std::function<void(T&)>& setUp = {}, Vec3 position = kZero) {
        const auto build = [setUp](Object& root) {
            T& component = root.Add<T>();
            if (setUp) setUp(component);
        };
        return *Build(build, position).template Get<T>();
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) app->Tick();
    }
    /// Frames of exactly one physics step each.
    void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) app->Tick(Time::kPhysicsStep);
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kNominalFrame)); }

    /// Quits and starts a new run on the same data folder.
    void Restart() {
        app.reset();
        app.emplace();
    }

    LogWatch log;
    TestHardware hardware;
    std::optional<Application> app{std::in_place};

private:
    int built = 0;
};

/// `EXPECT_THAT(position, IsNear(Vec3{1, 0, 0}, 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace Testing

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
}  // namespace glm
