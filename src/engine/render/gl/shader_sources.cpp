/*
 * Holds the renderer's GLSL as text: one prelude and five pairs of vertex and fragment stages. The
 * pairs use the view block, attributes, varyings and helpers that the prelude declares, so none of
 * them compiles without it. `VERTEX` picks the prelude's side for each stage, and the other
 * `#ifdef` names come from `kFeatureNames`. Surface, depth and flat shaders read vertex
 * attributes; sky and crosshatch build one triangle from `gl_VertexID` and need a draw of three
 * vertices.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Gl {

// The block must list its members in the order of `ViewUniforms`, because std140 fixes their
// offsets, and its arrays must hold `kMostPointLights`. Attribute locations follow `Attribute`:
// the instance matrix begins at 6 and takes three locations, so its tint sits at 9. Each column of
// a `mat3x4` holds one row of the transform, which is why vectors are multiplied from the left.
// `ScreenCorner` gives (-1, -1), (-1, 3) and (3, -1).
const std::string_view kShaderPrelude = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 toClip, toShadow;
    vec4 eye, forward, toSun, sunlight, ambientSky, ambientGround, fog, fogRamp, lightMapArea;
    vec4 pointPlaces[4], pointColors[4];
};

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in mat3x4 instanceRows;
layout(location = 9) in vec4 instanceTint;

#ifdef SKINNED
uniform mat3x4 bones[64];
mat3x4 ToWorld() {
    ivec4 i = ivec4(boneIndices);
    return bones[i.x] * boneWeights.x + bones[i.y] * boneWeights.y + bones[i.z] * boneWeights.z +
           bones[i.w] * boneWeights.w;
}
#else
mat3x4 ToWorld() { return instanceRows; }
#endif

// A corner of one clockwise triangle that covers the screen.
vec2 ScreenCorner() { return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0); }
#else
#define VARYING in
out vec4 result;
#endif

VARYING vec4 vTint;
VARYING vec2 vUv;
VARYING vec3 vLighting;  // Share of sky light, share of sun light, fog.
VARYING vec3 vShadow, vLightMap, vGloss, vWorld, vNormal;
)";

// `SHADOWED`, `LIGHT_MAPPED`, `GLOSSY`, `POINT_LIT` and `WATER` need `LIT`, which fills the
// varyings they read. Fog is clamped per fragment so that it interpolates linearly: starting at
// 120 with length 530, a depth of 385 gives 0.5. The shadow lookup moves 1.6 texels along the
// normal, so that a surface does not shade itself, and fades to full sun near the map's edge. A
// lamp at half its range gives 0.75 squared, about 0.56. Blended output is premultiplied: with
// `covering` 0 it only adds light, and its fog is black.
const ShaderSource kSurfaceShader{"Surface", R"(
uniform vec4 color, uvTransform;
uniform float gloss, fogged;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(position, 1) * toWorld;
    gl_Position = toClip * vec4(world, 1);
    vTint = tint * instanceTint * color;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vLighting = vec3(0, 0, (dot(world - eye.xyz, forward.xyz) - fogRamp.y) * fogRamp.x * fogged);
#ifdef LIT
    vec3 n = normalize(vec4(normal, 0) * toWorld);
    float facing = dot(n, toSun.xyz);
    // The slant tells apart two walls that both lie in the shade.
    vLighting.xy = vec2(0.5 + 0.5 * n.y + 0.22 * n.x, clamp(facing * 1.25, 0.0, 1.0));
    vWorld = world;
    vNormal = n;
    vShadow = (toShadow * vec4(world + n * toSun.w * 1.6, 1)).xyz;
    vLightMap = vec3((world.xz + n.xz - lightMapArea.xy) * lightMapArea.zw, 1.0 - world.y * fogRamp.z);
    vec3 toEye = normalize(eye.xyz - world);
    float highlight = pow(max(dot(n, normalize(toEye + toSun.xyz)), 0.0), 24.0) * vLighting.y;
    float rim = pow(1.0 - abs(dot(n, toEye)) * 0.999, 3.0);
    vGloss = (sunlight.rgb * highlight * 0.8 + ambientSky.rgb * rim * 0.5) * gloss;
#endif
}
)",
                                  R"(
uniform sampler2D mainTexture, emissionMap, lightMap;
uniform sampler2DShadow shadowMap;
uniform vec4 emission, uvTransform;
uniform float progress;
uniform float covering;  // How much the surface hides of what lies behind it.

float SunShare() {
#ifdef SHADOWED
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float outside = clamp((max(fromMiddle.x, fromMiddle.y) - 0.42) * 14.0, 0.0, 1.0);
    return vLighting.y * max(texture(shadowMap, vShadow), outside);
#else
    return vLighting.y;
#endif
}

vec3 Illumination() {
    vec3 light = mix(ambientGround.rgb, ambientSky.rgb, vLighting.x) + sunlight.rgb * SunShare();
#ifdef LIGHT_MAPPED
    vec4 baked = mix(vec4(0, 0, 0, 1), textureLod(lightMap, vLightMap.xy, 0.0), clamp(vLightMap.z, 0.0, 1.0));
    light = light * baked.a + baked.rgb * eye.w;
#endif
#ifdef POINT_LIT
    for (int i = 0; i < int(forward.w); ++i) {
        vec3 toLamp = pointPlaces[i].xyz - vWorld;
        float distanceSquared = dot(toLamp, toLamp) + 1e-4;
        float reach = max(1.0 - distanceSquared * pointPlaces[i].w, 0.0);
        float facing = clamp(dot(vNormal, toLamp) * inversesqrt(distanceSquared) + 0.3, 0.0, 1.0);
        light += pointColors[i].rgb * (reach * reach * facing);
    }
#endif
    return light;
}

#ifdef WATER
vec3 Rippled(vec3 body) {
    vec3 toEye = eye.xyz - vWorld;
    float nearness = inversesqrt(dot(toEye, toEye));
    toEye *= nearness;
    vec2 p = vWorld.xz + uvTransform.zw * 4.0;
    float t = fogRamp.w;
    float swell = sin(dot(p, vec2(0.11, 0.19)) + t * 0.7);
    vec2 slope = vec2(sin(dot(p, vec2(0.9, 0.4)) + swell * 2.0 + t * 1.3),
                      sin(dot(p, vec2(-0.5, 1.1)) - swell * 1.5 + t * 1.7));
    slope *= 0.07 * min(nearness * 50.0, 1.0);
    vec3 n = vec3(slope.x, 1, slope.y);
    float grazing = 1.0 - clamp(abs(dot(n, toEye)), 0.0, 1.0);
    grazing *= grazing;
    float glint = clamp((dot(reflect(-toEye, normalize(n)), toSun.xyz) - 0.985) * 90.0, 0.0, 1.0);
    return mix(body * (1.0 + slope.x * 0.6), fog.rgb, grazing * grazing * 0.55) + sunlight.rgb * glint;
}
#endif

void main() {
    vec4 surface = vTint;
#if defined(OVERLAY)
    vec4 overlay = texture(mainTexture, vUv);
    surface.rgb = surface.rgb * (1.0 - overlay.a) + overlay.rgb;
#elif defined(TEXTURED)
    surface *= texture(mainTexture, vUv);
#endif
    vec3 shade = surface.rgb;
#ifdef LIT
    shade *= Illumination();
#endif
#ifdef GLOSSY
    shade += vGloss;
#endif
#ifdef WATER
    shade = Rippled(shade);
#endif
#if defined(EMISSION_MAP)
    shade += emission.rgb * texture(emissionMap, vUv).rgb;
#elif defined(EMISSIVE)
    shade += emission.rgb * surface.rgb;
#endif
#ifdef BLENDED
    shade = mix(min(shade, 1.0), fog.rgb * covering, clamp(vLighting.z, 0.0, 1.0));
    result = vec4(shade, covering) * (surface.a * step(vUv.x, progress));
#else
    result = vec4(mix(min(shade, 1.0), fog.rgb, clamp(vLighting.z, 0.0, 1.0)), 1);
#endif
}
)"};

// Goes through the same `ToWorld` and `toClip` as the surface shader, so skinned and instanced
// shapes land where they are drawn. The fragment stage writes no colour; depth comes from the
// rasteriser.
const ShaderSource kDepthShader{"Depth", R"(
void main() { gl_Position = toClip * vec4(vec4(position, 1) * ToWorld(), 1); }
)",
                                R"(
void main() {}
)"};

const ShaderSource kSkyShader{"Sky", R"(
uniform mat3 toRay;

void main() {
    gl_Position = vec4(ScreenCorner(), 1, 1);
    vWorld = toRay * vec3(ScreenCorner(), 1);
}
)",
                              R"(
uniform vec4 zenith, emission;
uniform vec2 starTurn;

float Stars(vec3 ray) {
    vec2 place = mat2(starTurn, -starTurn.y, starTurn.x) * ray.xz / (abs(ray.y) + 1.0) * 70.0;
    vec3 dice = fract(sin(dot(floor(place), vec2(12.99, 78.23))) * vec3(437.5, 281.3, 913.7));
    float glow = max(1.0 - length(fract(place) - 0.2 - 0.6 * dice.xy) * 9.0, 0.0);
    return glow * max(dice.z * 6.0 - 4.5, 0.0) * clamp(ray.y * 5.0, 0.0, 1.0);
}

void main() {
    vec3 ray = normalize(vWorld);
    float low = 1.0 - max(ray.y, 0.0);
    vec3 shade = mix(zenith.rgb, fog.rgb, low * low * low * low);
    float nearSun = max(dot(ray, toSun.xyz), 0.0);
    float halo = 0.012 / (1.025 - nearSun);
    float disc = clamp((nearSun - 0.9991) * 9000.0, 0.0, 1.0);
    shade += (sunlight.rgb * halo + (sunlight.rgb + 0.45) * disc) * clamp(ray.y * 12.0, 0.0, 1.0);
#ifdef EMISSIVE
    shade += emission.rgb * Stars(ray);
#endif
    result = vec4(shade, 1);
}
)"};

// Positions are in target pixels from the bottom left: 960 of 1920 becomes 0 in clip space. The
// normal attribute carries the place within the shine's sweep, not a direction. The band is
// brightest at `shine.x` and falls to nothing `shine.y` away; the 1e-3 avoids dividing by zero. It
// is added before the multiplication by alpha, so it stays inside the graphic's shape.
const ShaderSource kFlatShader{"Flat", R"(
uniform vec2 targetSize;

void main() {
    gl_Position = vec4(position.xy / targetSize * 2.0 - 1.0, 0, 1);
    vUv = uv;
    vTint = tint;
    vWorld = normal;
}
)",
                               R"(
uniform sampler2D mainTexture;
uniform vec4 color;
uniform vec3 shine;  // Location, width and brightness.
uniform float covering;

void main() {
    vec4 surface = texture(mainTexture, vUv) * vTint * color;
#ifdef SHINE
    float across = vWorld.x * 0.8 + vWorld.y * 0.2;
    surface.rgb += shine.z * max(1.0 - abs(across - shine.x) / max(shine.y, 1e-3), 0.0);
#endif
    result = vec4(surface.rgb, covering) * surface.a;
}
)"};

// Reads the scene texel for texel, so the texture has to cover the target's pixels. Strokes repeat
// every 10 pixels and shift six times a second. A luminance of 0.5 passes the thresholds 0.8 and
// 0.6, which gives two sets of strokes.
const ShaderSource kCrosshatchShader{"PostEffect/Drawing_Crosshatch", R"(
void main() { gl_Position = vec4(ScreenCorner(), 0, 1); }
)",
                                     R"(
uniform sampler2D mainTexture;
uniform float strokeWidth, time;

void main() {
    vec3 scene = texelFetch(mainTexture, ivec2(gl_FragCoord.xy), 0).rgb;
    vec2 p = gl_FragCoord.xy + floor(time * 6.0);
    // Each darker tone adds another set of strokes.
    vec4 strokes = step(mod(vec4(p.x + p.y, p.x - p.y, p.x + p.y + 5.0, p.x - p.y + 5.0), 10.0), vec4(strokeWidth));
    vec4 darkEnough = step(vec4(dot(scene, vec3(0.3, 0.59, 0.11))), vec4(0.8, 0.6, 0.4, 0.2));
    result = vec4(mix(mix(scene, vec3(1), 0.7), scene * 0.3, min(dot(strokes, darkEnough), 1.0)), 1);
}
)"};

}  // namespace Engine::Gl
