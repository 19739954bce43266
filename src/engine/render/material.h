#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Engine {

using TexturePtr = std::shared_ptr<Texture>;

enum class Shader {
    Lit,         ///< Vertex colour x colour x texture, under sun, sky, point lights and light map; plus emission.
    Unlit,       ///< Vertex colour x colour x texture.
    Water,       ///< Lit, with ripples that drift with the texture offset, sky reflection and glints.
    Sky,         ///< Zenith and horizon x tint, the sun or moon, and stars x emission colour.
    Shine,       ///< For interface graphics: a band at "_ShineLocation", "_ShineWidth" wide, "_EmissionGain" bright.
    Crosshatch,  ///< A full-screen pass: pen strokes "_Distortion" wide.
};

enum class Blend { Opaque, Alpha, Additive };

/// The shader of that name, such as "Unlit" or "UISprite/ColorShine"; none for a name that no shader has.
std::optional<Shader> FindShader(std::string_view name);
/// Whether interface graphics can be drawn with it.
constexpr bool DrawsInterface(Shader shader) { return shader == Shader::Unlit || shader == Shader::Shine; }

/// The names that the shaders read.
namespace Property {
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kTexture = "_MainTex";
/// Times the emission map; without a map, times the vertex colour. Black unless set.
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kEmissionMap = "_EmissionMap";
/// 0 to 1: the sun's highlight and a rim of sky light, for paint, glass and armour.
inline constexpr std::string_view kGloss = "_Gloss";
/// A blended surface shows only where its u is below this: a line that grows.
inline constexpr std::string_view kProgress = "_Progress";
inline constexpr std::string_view kShineLocation = "_ShineLocation";
inline constexpr std::string_view kShineWidth = "_ShineWidth";
inline constexpr std::string_view kEmissionGain = "_EmissionGain";
inline constexpr std::string_view kZenith = "_Zenith";
inline constexpr std::string_view kHorizon = "_Horizon";
inline constexpr std::string_view kTint = "_Tint";
/// Degrees by which the stars have turned.
inline constexpr std::string_view kRotation = "_Rotation";
}  // namespace Property

/// How a surface is drawn, shared by `MaterialPtr`. An opaque one blends while its colour's alpha is below 1.
class Material : public Tracked {
public:
    explicit Material(Shader shader = Shader::Lit, Blend blend = Blend::Opaque) : Shading(shader), Blending(blend) {}

    Color GetColor(std::string_view name = Property::kColor, Color fallback = Colors::White) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    TexturePtr GetTexture(std::string_view name = Property::kTexture) const;
    Material& SetColor(std::string_view name, Color value);
    Material& SetColor(Color value) { return SetColor(Property::kColor, value); }
    Material& SetFloat(std::string_view name, float value);
    Material& SetTexture(std::string_view name, TexturePtr value);
    Material& SetTexture(TexturePtr value) { return SetTexture(Property::kTexture, std::move(value)); }

    bool Blends() const { return Blending != Blend::Opaque || GetColor().a < 1; }

    Shader Shading;
    Blend Blending;
    Vec2 Tiling{1, 1};
    Vec2 Offset;
    /// The texture (premultiplied) lies over the colour instead of multiplying it: windows on walls of any paint.
    bool TextureIsOverlay = false;
    bool TwoSided = false;
    bool UsesLightMap = true;
    bool Fogged = true;
    bool ShowsThroughWalls = false;
    /// Wins the depth test against a surface in the same plane: road markings, projected marks.
    bool IsDecal = false;

private:
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, TexturePtr, std::less<>> textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
