#include "content/city/city_materials.h"

#include "content/art/kit/models.h"
#include "engine/base/per_run.h"

namespace Content {
namespace {

Painting Premultiplied(Painting painting) {
    painting.Shade(painting.Whole(), [](Vec2, Color color) { return color.Shaded(color.a); });
    return painting;
}

TexturePtr MakeTexture(Surface surface, Painting (*paint)(Surface)) {
    TexturePtr texture = ToTexture("City surface " + std::to_string(static_cast<int>(surface)), SizeOfPainting(surface),
                                   [=] { return Premultiplied(paint(surface)); });
    texture->Repeats = surface != Surface::Signs;
    texture->HasMipmaps = surface != Surface::Glow;
    return texture;
}

MaterialPtr MakeMaterial(Surface surface) {
    auto material = std::make_shared<Material>(surface == Surface::Water ? Shader::Water : Shader::Lit);
    material->TextureIsOverlay = true;
    material->TwoSided = surface == Surface::Water;
    material->UsesLightMap = surface != Surface::Water;
    if (surface != Surface::Plain && surface != Surface::Glow) material->SetTexture(MakeTexture(surface, PaintSurface));
    if (surface == Surface::CurtainWall) material->SetFloat(Property::kGloss, 0.5f);
    if (ShinesAtNight(surface)) {
        // Signs shine with their own colours.
        material->SetTexture(Property::kEmissionMap,
                             surface == Surface::Signs ? material->GetTexture() : MakeTexture(surface, PaintNightGlow));
    }
    return material;
}

PerRun<std::array<MaterialPtr, kSurfaceCount>> materials;

}  // namespace

MaterialPtr MaterialOf(Surface surface) {
    MaterialPtr& material = (*materials)[static_cast<int>(surface)];
    if (!material) material = MakeMaterial(surface);
    return material;
}

std::vector<MaterialPtr> CityNightMaterials() {
    std::vector<MaterialPtr> shining;
    for (int i = 0; i < kSurfaceCount; ++i) {
        if (ShinesAtNight(static_cast<Surface>(i))) shining.push_back(MaterialOf(static_cast<Surface>(i)));
    }
    return shining;
}

void SetCityLightsOn(bool on) {
    for (const MaterialPtr& material : CityNightMaterials())
        material->SetColor(Property::kEmissionColor, on ? Colors::White : Colors::Black);
}

}  // namespace Content
