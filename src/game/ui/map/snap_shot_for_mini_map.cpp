/*
 * Draws the mapped area once through a temporary camera made from a template, saves it as a PNG
 * and hands the same pixels to the map. With an empty `Folder` the picture is still drawn, but
 * nothing is written and the map keeps its own.
 */
#include "game/ui/map/snap_shot_for_mini_map.h"

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/map/world_space_for_mini_map.h"

namespace Game {

// Two shots of one scene at one size within the same second get the same name.
std::string SnapShotForMiniMap::FileName(const std::string& scene, Int2 size, Moment when) {
    return fmt::format("MapSnapshot_{}_{}x{}_{}.png", scene, size.x, size.y,
                       Calendar::FormatLocal(when, "%Y-%m-%d_%H-%M-%S"));
}

std::string SnapShotForMiniMap::CreateNewMinimapSnapshot(int width, int height) {
    const Ref<WorldSpaceForMiniMap> space = Scenes::Find<WorldSpaceForMiniMap>();
    if (!space) throw std::runtime_error(kMissingWorldSpace);
    const Template cameraTemplate = Template::Find(kCameraTemplate);
    if (!cameraTemplate) throw std::runtime_error(fmt::format("There is no template named \"{}\"", kCameraTemplate));

    // The template's pose is the camera's own: its height over the area, looking straight down.
    Object& cameraObject = cameraTemplate.Instantiate(space->Host());
    // The template must hold a `Camera`, since the result is dereferenced at once.
    Camera& camera = *cameraObject.GetInChildren<Camera>();
    camera.IsOrthographic = true;
    // The size is half the view's height: an area 2000 metres wide gives 1000, and a square
    // picture then spans all 2000.
    camera.OrthographicSize = space->Size.x / 2;
    auto picture = std::make_shared<Texture>("Map Snapshot", Int2(width, height), nullptr);
    picture->HasMipmaps = false;
    camera.Target = picture;
    // A single sample: the picture is drawn straight into its texture.
    const Picture shot = Drawing::Capture(camera);
    // The pixels are in `shot` by now, so the camera is no longer needed.
    camera.SetEnabled(false);
    cameraObject.Destroy();

    if (Folder.empty()) return {};
    const Scene* scene = space->Host().HomeScene();
    const std::filesystem::path file =
        Folder / FileName(scene ? scene->Name() : std::string(), shot.Size, Calendar::Now());
    std::filesystem::create_directories(Folder);
    shot.SavePng(file);

    // The map shows the new picture from now on.
    if (const Ref<MiniMap> map = MiniMap::Instance()) {
        auto texture =
            std::make_shared<Texture>(file.filename().string(), shot.Size, [pixels = shot.Pixels] { return pixels; });
        map->MapTexture = texture;
        map->MapTextureResolution = shot.Size;
        if (map->WorldSpace) {
            // The name must match the one that `MiniMap::OnCreate` gives the plane. If the plane
            // is not made yet, it will take the new `MapTexture` when it is.
            if (const Ref<Object> plane = map->WorldSpace->FindDeep("MapPlane")) {
                if (const auto sprite = plane->Get<SpriteRenderer>()) sprite->SetPicture(texture);
            }
        }
    }
    return file.string();
}

}  // namespace Game
