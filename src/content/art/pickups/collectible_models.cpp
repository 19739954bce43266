/*
 * Builds the three collectible figures, each from a base on the origin to which turned profiles,
 * rods and balls are added. Parts that repeat round a figure are first placed at one spot and then
 * turned about the y axis, so the order of moving and turning matters throughout.
 */
#include "content/art/pickups/collectible_models.h"

#include "content/art/kit/solids.h"
#include "content/art/palette.h"

namespace Content {
namespace {

constexpr Color kGold = Color::Hex(0xF2BE3A);
constexpr Color kIdolStone = Palette::Terracotta;
constexpr Color kCrystal = Color::Hex(0x46D3C8);
constexpr Color kCrystalDeep = Color::Hex(0x7A5CE0);
constexpr Color kShell = Color::Hex(0xF3E6CF);

/// One crystal: a six-sided column with a pointed tip, standing on its foot.
Shape Crystal(float radius, float height, Color color) {
    // The profile starts and ends at radius 0, which closes the foot and the tip. The straight
    // column takes 72 percent of the height: a crystal 0.5 tall narrows from 0.36 upwards.
    return Lathe({{0, 0}, {radius, 0.02f}, {radius, height * 0.72f}, {0, height}}, color, 6, 20);
}

}  // namespace

Shape QuorabIdolShape() {
    Shape idol = Cylinder(0.17f, 0.06f, Palette::Stone, 8).Move({0, 0.03f, 0});
    // Body, head and crown are one turned profile, so that the figure reads as carved.
    idol.Add(Lathe({{0.13f, 0.06f},
                    {0.15f, 0.16f},
                    {0.11f, 0.3f},
                    {0.12f, 0.34f},
                    {0.1f, 0.4f},
                    {0.11f, 0.46f},
                    {0.08f, 0.5f},
                    {0, 0.51f}},
                   kIdolStone, 10));
    idol.Add(Torus(0.105f, 0.022f, kGold, 12).Move({0, 0.46f, 0}));
    for (int i = 0; i < 5; ++i) {
        // Five spikes at 72 degrees make the full circle, so a change in their number needs a new
        // step. Each is set at the crown's radius first and turned afterwards, which carries it
        // round the head.
        const Quat around = Yaw(72.0f * static_cast<float>(i));
        idol.Add(Rod({0, 0.47f, 0.1f}, {0, 0.56f, 0.1f}, 0.02f, 0.004f, kGold, 5).Turn(around));
    }
    // Eyes, and arms folded across the belly.
    for (const float side : {-1.0f, 1.0f}) {
        idol.Add(Ball(0.018f, Palette::Charcoal, 6).Move({side * 0.04f, 0.42f, 0.1f}));
        // Each arm ends 0.02 past the middle on the other side, so the two overlap in front of the
        // belly.
        idol.Add(Limb({side * 0.13f, 0.27f, 0.02f}, {side * -0.02f, 0.2f, 0.14f}, 0.03f, 0.025f,
                      kIdolStone.Shaded(0.85f), 6));
    }
    return idol;
}

Shape ZantavioCrystalShape() {
    Shape cluster = Lump({0.2f, 0.07f, 0.17f}, Palette::Rock, 7).Move({0, 0.04f, 0});
    cluster.Add(Crystal(0.07f, 0.5f, kCrystal).Move({0, 0.05f, 0}));
    // Turned before it is moved, so the crystal leans about its own foot. The other way round, the
    // turn would swing the foot away from its place on the rock.
    cluster.Add(Crystal(0.05f, 0.32f, kCrystalDeep).Turn(0, 0, 24).Move({0.08f, 0.05f, 0.02f}));
    cluster.Add(Crystal(0.045f, 0.28f, kCrystal).Turn(-20, 40, -14).Move({-0.07f, 0.05f, 0.05f}));
    cluster.Add(Crystal(0.035f, 0.2f, kCrystalDeep).Turn(22, 0, 10).Move({-0.02f, 0.05f, -0.08f}));
    return cluster;
}

Shape OvalithEggShape() {
    Shape nest = Torus(0.14f, 0.045f, Palette::Bark, 12, 5).Move({0, 0.05f, 0});
    for (int i = 0; i < 6; ++i) {
        // Each twig spans the whole nest, so six of them at 60 degrees put twelve ends round the
        // rim.
        const Quat around = Yaw(60.0f * static_cast<float>(i) + 15);
        nest.Add(Rod({-0.17f, 0.06f, 0}, {0.17f, 0.08f, 0.05f}, 0.012f, 0.01f, Palette::Wood, 4).Turn(around));
    }
    Shape egg = Lathe({{0, 0}, {0.09f, 0.03f}, {0.13f, 0.12f}, {0.12f, 0.24f}, {0.08f, 0.33f}, {0, 0.37f}}, kShell, 12);
    egg.Add(Torus(0.128f, 0.016f, kGold, 14).Move({0, 0.14f, 0}));
    for (int i = 0; i < 7; ++i) {
        const float angle = 51.0f * static_cast<float>(i);
        // The heights cycle through 0.2, 0.215 and 0.23, so the speckles do not form a level ring.
        // For example, i = 5 gives 255 degrees and 0.23. At a radius of 0.118 their centres lie
        // just under the shell and the outer part shows.
        const float height = 0.2f + 0.015f * static_cast<float>(i % 3);
        egg.Add(Ball(0.014f, Palette::Teal, 5).Move({0.118f, height, 0}).Turn(Yaw(angle)));
    }
    // Band and speckles are measured from the egg's own foot, so the egg is lifted into the nest
    // only once it is complete.
    nest.Add(egg.Move({0, 0.04f, 0}));
    return nest;
}

}  // namespace Content
