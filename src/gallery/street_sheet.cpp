/*
 * Builds the same street corner twice, by day and by night, and photographs both onto one sheet.
 */
#include "gallery/street_sheet.h"

#include "content/city/city.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gallery/contact_sheet.h"
#include "gallery/studio.h"

namespace Gallery {

using namespace Content;

void WriteStreetSheet(const std::filesystem::path& file) {
    constexpr Int2 kSize{1280, 720};
    Studio studio(kSize);
    ContactSheet sheet(2 * kSize.x);
    for (const bool night : {false, true}) {
        studio.Show(BuildStreetCorner, night);
        SetCityLightsOn(night);
        // Set on each pass, so the light map matches the lamps switched just before.
        Lighting::Current().Map = StreetCornerLightMap(night);
        Scenes::FindObject("Floor")->SetActive(false);
        // Found and posed anew on each pass, always alike, so the two pictures can be compared
        // point by point.
        Camera& camera = *Scenes::Find<Camera>();
        camera.FieldOfView = 55;
        camera.Host().SetPose({-4, 2.4f, -22}, Euler(-9, 27, 0));
        sheet.Add(night ? "Night" : "Day", Drawing::Capture());
    }
    sheet.Save(file);
}

}  // namespace Gallery
