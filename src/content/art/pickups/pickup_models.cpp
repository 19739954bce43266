#include "content/art/pickups/pickup_models.h"

#include "content/art/kit/solids.h"
#include "content/art/palette.h"

namespace Content {
namespace {

constexpr Color kGold = Color::Hex(0xF2BE3A);
constexpr Color kGoldRim = Color::Hex(0xC98E1E);
constexpr Color kBrass = Color::Hex(0xD9A441);

/// One coin, lying flat, with a raised rim and a stamped face.
Shape Coin(float radius) {
    constexpr float kThickness = 0.032f;
    Shape coin = Cylinder(radius, kThickness, kGoldRim, 18);
    coin.Add(Cylinder(radius * 0.78f, kThickness + 0.008f, kGold, 18));
    coin.Add(
        BevelledBox({radius * 0.5f, 0.006f, radius * 0.16f}, 0.002f, kGoldRim).Move({0, kThickness / 2 + 0.004f, 0}));
    return coin;
}

/// A cartridge standing up: a brass case with a copper or dark tip.
Shape Cartridge(float radius, float height, Color tip) {
    Shape round = Cylinder(radius, height * 0.65f, kBrass, 8).Move({0, height * 0.325f, 0});
    round.Add(Lathe({{radius, 0}, {radius * 0.9f, height * 0.15f}, {0, height * 0.35f}}, tip, 8)
                  .Move({0, height * 0.65f, 0}));
    return round;
}

}  // namespace

Shape CoinStackShape() {
    constexpr float kRadius = 0.14f;
    Shape stack;
    // A slightly leaning column, and a coin on its edge beside it, so that it is never mistaken for a button.
    for (int i = 0; i < 5; ++i) {
        const float wobble = (i % 2 == 0 ? 1 : -1) * 0.012f * i;
        stack.Add(Coin(kRadius).Move({wobble, 0.016f + i * 0.036f, 0.5f * wobble}));
    }
    stack.Add(Coin(kRadius).Turn(90, 0, 0).Turn(0, 35, 0).Move({0.2f, kRadius, 0.06f}));
    stack.Add(Coin(kRadius * 0.9f).Turn(12, 0, 8).Move({-0.17f, 0.03f, 0.1f}));
    return stack;
}

Shape MedKitShape(int size) {
    const float scale = 0.75f + 0.25f * static_cast<float>(size);
    const Vec3 body{0.42f, 0.3f, 0.2f};
    Shape kit = BevelledBox(body, 0.04f, Palette::White).Move({0, body.y / 2, 0});
    // A red cross on both faces, and a lid seam.
    for (const float side : {1.f, -1.f}) {
        const float z = side * (body.z / 2 + 0.004f);
        kit.Add(Box({0.2f, 0.06f, 0.012f}, Palette::Red).Move({0, body.y / 2, z}));
        kit.Add(Box({0.06f, 0.2f, 0.012f}, Palette::Red).Move({0, body.y / 2, z}));
    }
    kit.Add(Box({body.x + 0.006f, 0.018f, body.z + 0.006f}, Palette::Stone).Move({0, body.y * 0.78f, 0}));
    kit.Add(Beam({-0.1f, body.y, 0}, {-0.1f, body.y + 0.06f, 0}, {0.03f, 0.03f}, Palette::Charcoal));
    kit.Add(Beam({0.1f, body.y, 0}, {0.1f, body.y + 0.06f, 0}, {0.03f, 0.03f}, Palette::Charcoal));
    kit.Add(Beam({-0.115f, body.y + 0.06f, 0}, {0.115f, body.y + 0.06f, 0}, {0.035f, 0.035f}, Palette::Charcoal));
    // Clasps on the seam, clear of the cross: two on the large kit, one on the others.
    const Shape clasp = Box({0.05f, 0.04f, 0.02f}, Palette::Steel);
    kit.Add(Shape(clasp).Move({0.15f, body.y * 0.78f, body.z / 2 + 0.008f}));
    if (size == 2) kit.Add(Shape(clasp).Move({-0.15f, body.y * 0.78f, body.z / 2 + 0.008f}));
    return kit.Scale(scale);
}

Shape AmmoBoxShape(Color band, bool fat) {
    const Vec3 body{0.42f, 0.2f, 0.26f};
    Shape box = BevelledBox(body, 0.025f, Palette::Olive).Move({0, body.y / 2, 0});
    box.Add(Box({body.x + 0.01f, 0.05f, body.z + 0.01f}, band).Move({0, body.y * 0.55f, 0}));
    box.Add(
        BevelledBox({body.x + 0.02f, 0.03f, body.z + 0.02f}, 0.01f, Palette::Olive.Shaded(0.8f)).Move({0, body.y, 0}));
    // Rounds poke out of the open lid, so that the box reads as ammunition at once.
    const float radius = fat ? 0.032f : 0.018f;
    const float height = fat ? 0.15f : 0.12f;
    const int columns = fat ? 3 : 5;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x = (static_cast<float>(column) - (columns - 1) / 2.f) * (fat ? 0.1f : 0.065f);
            const float z = (row - 0.5f) * 0.09f;
            box.Add(Cartridge(radius, height, fat ? band.Shaded(0.9f) : Palette::Rust).Move({x, body.y, z}));
        }
    }
    return box;
}

Shape EnergyCanShape() {
    constexpr float kRadius = 0.1f, kHeight = 0.34f;
    Shape can = Lathe(
        {{0, 0}, {kRadius, 0}, {kRadius, 0.02f}, {kRadius, kHeight - 0.03f}, {kRadius * 0.7f, kHeight}, {0, kHeight}},
        Palette::Teal, 16);
    can.Add(Cylinder(kRadius + 0.004f, 0.03f, Palette::Charcoal, 16).Move({0, 0.05f, 0}));
    can.Add(Cylinder(kRadius + 0.004f, 0.03f, Palette::Charcoal, 16).Move({0, kHeight - 0.06f, 0}));
    can.Add(Cylinder(0.03f, 0.03f, Palette::Chrome, 8).Move({0, kHeight + 0.012f, 0}));
    // A bolt on both sides.
    const Outline bolt{{0.02f, 0.1f},    {-0.05f, -0.005f}, {-0.005f, -0.005f},
                       {-0.025f, -0.1f}, {0.05f, 0.015f},   {0.005f, 0.015f}};
    for (const float side : {1.f, -1.f}) {
        Shape mark = Extrusion(bolt, 0.01f, Palette::Yellow);
        if (side < 0) mark.Turn(0, 180, 0);
        can.Add(mark.Move({0, kHeight / 2, side * (kRadius + 0.002f)}));
    }
    return can;
}

Shape PickupHaloShape(Color color) { return Torus(0.42f, 0.025f, color, 24, 4).Move({0, 0.02f, 0}); }

}  // namespace Content
