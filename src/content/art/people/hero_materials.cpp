#include "content/art/people/hero_materials.h"

#include "content/art/kit/models.h"

namespace Content {
namespace {

constexpr Color kWarmFill{0.22f, 0.17f, 0.12f};
/// Leaves room for the fill, so that the noon sun does not bleach him.
constexpr Color kDimming{0.78f, 0.78f, 0.82f};

MaterialPtr Filled(const Material& base) {
    auto material = std::make_shared<Material>(base);
    material->SetColor(kDimming).SetColor(Property::kEmissionColor, kWarmFill);
    return material;
}

}  // namespace

MaterialPtr HeroCloth() {
    static const MaterialPtr material = Filled(*MatteMaterial());
    return material;
}

MaterialPtr HeroArmour() {
    static const MaterialPtr material = Filled(*GlossyMaterial());
    return material;
}

}  // namespace Content
