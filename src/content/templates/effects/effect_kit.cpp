/*
 * Supplies the shared materials, the puff mesh and the upright emitter from which the effects are
 * built. The materials and the mesh are made on first use and kept in statics.
 */
#include "content/templates/effects/effect_kit.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"

namespace Content {

MaterialPtr Unlit(Blend blend) {
    // In the order of Blend, whose value is the index below.
    static const MaterialPtr materials[] = {
        std::make_shared<Material>(Shader::Unlit, Blend::Opaque),
        std::make_shared<Material>(Shader::Unlit, Blend::Alpha),
        std::make_shared<Material>(Shader::Unlit, Blend::Additive),
    };
    return materials[static_cast<int>(blend)];
}

MaterialPtr FlareMaterial() {
    constexpr int kDotSize = 64;
    static const MaterialPtr material = [] {
        auto flare = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
        flare->SetTexture(ToTexture("Flare", Int2(kDotSize), [] { return SoftDot(kDotSize); }));
        return flare;
    }();
    return material;
}

MeshPtr Puff() {
    static const MeshPtr puff = ToMesh(Lump(Vec3(0.5f), Colors::White, 3));
    return puff;
}

ParticleSystem& AddFountain(Object& parent, std::string name, ParticleStyle style, MaterialPtr material) {
    // Particles leave along the forward axis, so that axis is turned up.
    return parent.AddChild(std::move(name), kZero, LookRotation(kUp, kForward))
        .Add<ParticleSystem>(std::move(style), std::move(material));
}

}  // namespace Content
