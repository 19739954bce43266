#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace Engine::Gl {

struct ShaderSource {
    std::string_view Name;
    std::string_view Vertex;
    std::string_view Fragment;
};

extern const ShaderSource kSurfaceShader, kDepthShader, kSkyShader, kFlatShader, kCrosshatchShader;
/// What every stage of every shader begins with, after its feature switches.
extern const std::string_view kShaderPrelude;

/// Shaders are compiled once for each set of features in use: a software renderer pays for both sides of a branch.
enum Feature : unsigned {
    kSkinned = 1 << 0,
    kLit = 1 << 1,
    kTextured = 1 << 2,
    kOverlay = 1 << 3,
    kEmissive = 1 << 4,
    kEmissionMap = 1 << 5,
    kShadowed = 1 << 6,
    kLightMapped = 1 << 7,
    kGlossy = 1 << 8,
    kPointLit = 1 << 9,
    kWater = 1 << 10,
    kShine = 1 << 11,
    kBlended = 1 << 12,
};
inline constexpr std::string_view kFeatureNames[] = {"SKINNED",      "LIT",      "TEXTURED",     "OVERLAY", "EMISSIVE",
                                                     "EMISSION_MAP", "SHADOWED", "LIGHT_MAPPED", "GLOSSY",  "POINT_LIT",
                                                     "WATER",        "SHINE",    "BLENDED"};

enum TextureUnit { kMainUnit, kEmissionUnit, kShadowUnit, kLightMapUnit };
enum Attribute { kPosition, kNormal, kUv, kTint, kBoneIndices, kBoneWeights, kInstanceData };

inline constexpr int kMostPointLights = 4;

/// Mirrors the uniform block `View` of the prelude.
struct ViewUniforms {
    Mat4 ToClip{1};
    Mat4 ToShadow{1};
    Vec4 Eye;      ///< w: the strength of the light map's lamps.
    Vec4 Forward;  ///< w: how many point lights there are.
    Vec4 ToSun;    ///< w: a shadow texel in metres.
    Color Sunlight = Colors::Black;
    Color AmbientSky;
    Color AmbientGround;
    Color Fog;
    Vec4 FogRamp;                        ///< x: 1 / length; y: start; z: 1 / the light map's height; w: time.
    Vec4 LightMapArea;                   ///< xy: corner; zw: 1 / size.
    Vec4 PointPlaces[kMostPointLights];  ///< w: 1 / range squared.
    Vec4 PointColors[kMostPointLights];
};

}  // namespace Engine::Gl
