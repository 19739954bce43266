#pragma once

#include "content/city/model/surface.h"
#include "engine/render/material.h"

namespace Content {

class TextureBatch;

/// Whatever a first picture of the city needs, for the run.
TextureBatch& CityTextures();
/// Shared for the run.
MaterialPtr MaterialOf(Surface surface);
/// Those with an emission map: windows, signs and lamps. A day cycle brightens their emission colour at night.
std::vector<MaterialPtr> CityNightMaterials();
/// For a scene without a day cycle.
void SetCityLightsOn(bool on);

}  // namespace Content
