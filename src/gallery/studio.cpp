/*
 * Builds a scene with a floor, a camera and one exhibit, runs the engine until the exhibit has
 * settled, and takes pictures of it. Show has to come before Photograph, which looks up the floor
 * and the camera in the scene that Show loaded.
 */
#include "gallery/studio.h"

#include "content/art/palette.h"
#include "content/art/sky/skies.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace Gallery {
namespace {

using namespace Content;

constexpr float kFieldOfView = 30;
/// Long enough for effects to have opened up.
constexpr int kSettlingFrames = 12;

void AddFloor(Object& floor) {
    constexpr float kReach = 600;
    const auto corner = [](float x, float z) {
        return Vertex{.Position = Vec3(x, 0, z) * kReach, .Tint = Palette::Sand};
    };
    MeshData ground;
    ground.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    floor.Add<MeshRenderer>(std::make_shared<Mesh>(ground), std::make_shared<Material>());
}

}  // namespace

Studio::Studio(Int2 pictureSize) {
    // The screen gets its size before the application exists; the optional holds the engine's
    // start back until then.
    hardware.ScreenSize = pictureSize;
    application.emplace();
    Quality::SetLevel(Quality::kLevelCount - 1);
}

Object& Studio::Show(const std::function<void(Object&)>& build, bool night) {
    // Captured by copy, so the scene's definition keeps its own `build` after this call has
    // returned.
    Scenes::Define("Studio", [=](Scene& scene) {
        AddFixedDaylight(scene, night);
        AddFloor(scene.Add("Floor"));
        scene.Add("Camera").Add<Camera>().FieldOfView = kFieldOfView;
        build(scene.Add("Exhibit"));
    });
    Scenes::Load("Studio");
    for (int frame = 0; frame < kSettlingFrames; ++frame) application->Tick();
    return *Scenes::Current().Find("Exhibit");
}

Picture Studio::Photograph(Vec3 centre, float radius, Quat view, float floorHeight) {
    // The radius spans half the picture's height: at 30 degrees, a radius of 1 needs a distance of
    // about 3.73.
    const float distance = radius / std::tan(kFieldOfView * kDegToRad / 2);
    Scenes::Current().Find("Floor")->SetPosition(kUp * floorHeight);
    Scenes::Current().Find("Camera")->SetPose(centre + view * kBack * distance, view);
    return Drawing::Capture();
}

}  // namespace Gallery
