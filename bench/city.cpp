/*
 * Measures how long the city takes to load, then how heavy its fullest view is at two quality
 * levels. Once the game is built, its props are switched on, renderers outside the city are
 * switched off and one survey camera replaces the others. At each level a search leaves that
 * camera at the view with the most triangles, and the frame time is then taken from the same pose.
 */
#include <fmt/core.h>

#include "bench/bench.h"
#include "content/city/layout/city_layout.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "support/game_driver.h"

namespace Bench {
namespace {

using namespace Content;
using Testing::GameDriver;

constexpr double kLoadBudgetMs = 2000;

constexpr struct Level {
    const char* Name;
    int Index;
    float ViewDistance;
    int TriangleBudget;
} kLevels[] = {{"low", 6, 200, 30'000}, {"high", 8, 450, 80'000}};

/// The only camera from then on.
Camera& AddSurveyCamera() {
    // Comes before the survey camera is created, or the loop could switch that one off as well.
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) camera->SetEnabled(false);
    return Object::Create("Survey Camera").Add<Camera>();
}

/// Looks round from every fourth junction, in the street and above the roofs, and stays at the fullest view.
int TurnToFullestView(Camera& camera) {
    constexpr std::size_t kEvery = 4;
    int most = 0;
    std::pair<Vec3, Quat> fullest;
    for (std::size_t i = 0; i < Layout().Junctions.size(); i += kEvery) {
        // Two heights and four headings make eight pictures at each junction visited.
        for (const auto& [height, pitch] : {std::pair{2.5f, 0.0f}, {45.0f, 15.0f}}) {
            for (const float heading : {45, 135, 225, 315}) {
                const std::pair pose{FromXZ(Layout().Junctions[i].Centre, height), Euler(pitch, heading, 0)};
                camera.Host().SetPose(pose.first, pose.second);
                const int triangles = Drawing::DrawOffScreen().Triangles;
                // Only a strictly greater count replaces the best pose, so the first of equal
                // views is kept.
                if (triangles > most) most = triangles, fullest = pose;
            }
        }
    }
    // The search ends at its last pose, not its best; the frame timing in `MeasureCity` relies on
    // the camera being put back here.
    camera.Host().SetPose(fullest.first, fullest.second);
    return most;
}

void MeasureCity() {
    // Optional, so that the game can be built inside the timed lambda and still outlive it.
    std::optional<GameDriver> game;
    const double build = MedianMs(1, [&] { game.emplace(GameDriver::InCity()); });
    const double firstPicture = MedianMs(1, Drawing::DrawOffScreen);
    Report("city.build_ms", build);
    Report("city.load_with_first_picture_ms", build + firstPicture, kLoadBudgetMs);

    game->RunFrames(2);
    for (const Ref<Object>& prop : Scenes::FindObject("City/Props")->Children()) prop->SetActive(true);
    const Ref<Object> city = Scenes::FindObject("City");
    for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>())
        renderer->SetEnabled(renderer->Host().IsWithin(*city));
    Camera& camera = AddSurveyCamera();
    for (const Level& level : kLevels) {
        Quality::SetLevel(level.Index);
        camera.FarClip = level.ViewDistance;
        // Counting needs no pixels.
        game->Resize({160, 90});
        Report(fmt::format("city.{}.most_triangles", level.Name), TurnToFullestView(camera), level.TriangleBudget);
        game->Resize({1280, 720});
        Report(fmt::format("city.{}.fullest_frame_ms", level.Name), MedianMs(15, Drawing::DrawOffScreen));
    }
}

const Case kCity("city", MeasureCity);

}  // namespace
}  // namespace Bench
