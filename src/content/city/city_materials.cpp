/*
 * Makes one material for each surface of the city on first request and shares it for the rest of
 * the run. Textures are registered in batches with a function that paints them, and the glowing
 * ones go into a batch of their own. Night is switched through the emission colour of the shared
 * materials, so a single change reaches whatever is drawn with them.
 */
#include "content/city/city_materials.h"

#include "content/art/kit/models.h"
#include "engine/base/per_run.h"

namespace Content {
namespace {

PerRun<std::array<MaterialPtr, kSurfaceCount>> materials;
PerRun<TextureBatch> textures;
/// Apart, so that a day that never turns to night never paints them.
PerRun<TextureBatch> nightTextures;

TexturePtr MakeTexture(Surface surface, Painting (*paint)(Surface), TextureBatch& batch = CityTextures()) {
    // The size is given up front, since the painting itself comes later. The painter captures its
    // arguments by value and so outlives this call.
    TexturePtr texture = batch.Add("City surface " + std::to_string(static_cast<int>(surface)), SizeOfPainting(surface),
                                   [=] { return paint(surface).Premultiply(); });
    texture->Repeats = surface != Surface::Signs && surface != Surface::Beam;
    texture->HasMipmaps = surface != Surface::Glow;
    return texture;
}

MaterialPtr MakeMaterial(Surface surface) {
    auto material = std::make_shared<Material>(surface == Surface::Water ? Shader::Water : Shader::Lit,
                                               surface == Surface::Beam ? Blend::Additive : Blend::Opaque);
    material->TextureIsOverlay = true;
    material->TwoSided = surface == Surface::Water;
    material->UsesLightMap = surface != Surface::Water;
    if (HasTexture(surface)) material->SetTexture(MakeTexture(surface, PaintSurface));
    // Only surfaces that shine get an emission map, the same test by which CityNightMaterials
    // picks them.
    if (ShinesAtNight(surface))
        material->SetTexture(Property::kEmissionMap, MakeTexture(surface, PaintNightGlow, *nightTextures));
    if (surface == Surface::CurtainWall) material->SetFloat(Property::kGloss, 0.5f);
    return material;
}

}  // namespace

TextureBatch& CityTextures() { return *textures; }

MaterialPtr MaterialOf(Surface surface) {
    // A reference into the cache, so the assignment below also stores the new material for later
    // callers.
    MaterialPtr& material = (*materials)[static_cast<int>(surface)];
    if (!material) material = MakeMaterial(surface);
    return material;
}

std::vector<MaterialPtr> CityNightMaterials() {
    std::vector<MaterialPtr> shining;
    for (int i = 0; i < kSurfaceCount; ++i) {
        // MaterialOf makes any that nobody has used yet, so a renderer that asks later still gets
        // the current emission colour.
        if (ShinesAtNight(static_cast<Surface>(i))) shining.push_back(MaterialOf(static_cast<Surface>(i)));
    }
    return shining;
}

void SetCityLightsOn(bool on) {
    // The colour multiplies the emission map: white shows it as painted, black puts it out.
    for (const MaterialPtr& material : CityNightMaterials())
        material->SetColor(Property::kEmissionColor, on ? Colors::White : Colors::Black);
}

}  // namespace Content
