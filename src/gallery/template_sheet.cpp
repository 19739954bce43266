#include "gallery/template_sheet.h"

#include "content/art/palette.h"
#include "content/art/sky/skies.h"
#include "engine/device/hardware.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "gallery/contact_sheet.h"

namespace Gallery {
namespace {

using namespace Content;

constexpr int kPageWidth = 1960;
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

void LoadStudio(const Template& exhibit, bool night) {
    Scenes::Define("Studio", [=](Scene& scene) {
        AddFixedDaylight(scene, night);
        AddFloor(scene.Add("Floor"));
        scene.Add("Camera").Add<Camera>().FieldOfView = kFieldOfView;
        for (const auto& part :
             exhibit.BuildInto(scene.Add("Exhibit")).GetAllInChildren<Component>(Inactive::Include)) {
            if (const auto body = part.As<Rigidbody>()) body->SetKinematic(true);
            if (!part.As<Renderer>() && !part.As<Light>()) part->SetEnabled(false);
        }
    });
    Scenes::Load("Studio");
    for (int frame = 0; frame < kSettlingFrames; ++frame) Application::Current().Tick();
}

Bounds ExhibitBounds() {
    Bounds bounds;
    for (const auto& renderer : Scenes::Current().Find("Exhibit")->GetAllInChildren<Renderer>())
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

Picture Photograph(const Bounds& subject, Quat view) {
    const float distance = Length(subject.Extents()) / std::tan(kFieldOfView * kDegToRad / 2);
    Scenes::Current().Find("Floor")->SetPosition(kUp * std::min(subject.Min.y, 0.0f));
    Scenes::Current().Find("Camera")->SetPose(subject.Center() + view * kBack * distance, view);
    return Drawing::Capture();
}

}  // namespace

void TemplateSheet::Write(const std::filesystem::path& file) const {
    SimulatedHardware hardware;
    hardware.ScreenSize = Int2(CellSize);
    Application application;
    Quality::SetLevel(Quality::kLevelCount - 1);
    ContactSheet sheet(kPageWidth);
    for (const Template& exhibit : Template::All()) {
        if (exhibit.Name().find(Filter) == std::string::npos || !exhibit.Prototype().GetInChildren<Renderer>())
            continue;
        LoadStudio(exhibit, Night);
        const Bounds bounds = ExhibitBounds();
        if (bounds.IsEmpty()) continue;
        for (const float heading : Headings) sheet.Add(exhibit.Name(), Photograph(bounds, Euler(Pitch, heading, 0)));
    }
    sheet.Save(file);
}

}  // namespace Gallery
