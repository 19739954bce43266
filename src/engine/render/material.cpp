/*
 * Finds shaders by name and stores a material's colours, numbers and textures by property name. A
 * getter falls back when the name was never set; a setter replaces what was there and returns the
 * material, so calls can be chained.
 */
#include "engine/render/material.h"

namespace Engine {
namespace {

// The maps compare with `std::less<>`, so a view is looked up without building a string. The
// result is a copy, which stays valid when the map changes.
template <class Map>
typename Map::mapped_type Lookup(const Map& values, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    static constexpr std::pair<std::string_view, Shader> kNamed[] = {
        {"Lit", Shader::Lit},
        {"Unlit", Shader::Unlit},
        {"Water", Shader::Water},
        {"Sky", Shader::Sky},
        {"UISprite/UIColorShine", Shader::Shine},
        {"PostEffect/Drawing_Crosshatch", Shader::Crosshatch},
    };
    const auto found = std::ranges::find(kNamed, name, &std::pair<std::string_view, Shader>::first);
    return found == std::end(kNamed) ? std::nullopt : std::optional(found->second);
}

Color Material::GetColor(std::string_view name, Color fallback) const { return Lookup(colors, name, fallback); }

float Material::GetFloat(std::string_view name, float fallback) const { return Lookup(floats, name, fallback); }

// Null when the name was never set.
TexturePtr Material::GetTexture(std::string_view name) const { return Lookup(textures, name, nullptr); }

Material& Material::SetColor(std::string_view name, Color value) {
    colors[std::string(name)] = value;
    return *this;
}

Material& Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
    return *this;
}

Material& Material::SetTexture(std::string_view name, TexturePtr value) {
    textures[std::string(name)] = std::move(value);
    return *this;
}

}  // namespace Engine
