/*
 * Assembles three shotguns in one frame, the grip at the origin and the barrels towards +z. The
 * receiver or frame is laid down early and the barrels start inside it, then the fore-end and
 * small details go over them. Repeated details come from loops whose positions must stay within
 * the part they decorate. Each call builds a new shape and keeps nothing.
 */
#include "content/art/weapons/weapon_models.h"
#include "content/art/weapons/weapon_parts.h"

namespace Content {

using namespace GunParts;

Shape PumpShotgunShape() {
    // A long barrel over its magazine tube, a ribbed wooden pump and a full wooden stock.
    Shape gun = Grip(Wood);
    gun.Add(BevelledBox({0.05f, 0.075f, 0.2f}, 2 * kBevel, Gunmetal), {0, 0.078f, 0.05f});
    gun.Add(
        Stock({{-0.33f, -0.06f}, {-0.28f, -0.065f}, {-0.05f, 0.04f}, {-0.05f, 0.11f}, {-0.33f, 0.1f}}, 0.044f, Wood));
    gun.Add(BevelledBox({0.05f, 0.14f, 0.02f}, kBevel, Charcoal), {0, 0.02f, -0.34f});
    gun.Add(Barrel(0.098f, 0.14f, 0.74f, 0.015f, Steel));
    // Runs 0.038 below the barrel and stops 0.08 short of its muzzle. Both begin at 0.14, inside
    // the receiver that ends at 0.15.
    gun.Add(Barrel(0.06f, 0.14f, 0.66f, 0.012f, Gunmetal));
    gun.Add(BevelledBox({0.056f, 0.05f, 0.17f}, 3 * kBevel, Wood), {0, 0.062f, 0.43f});
    // Five ribs, from 0.37 to 0.49, all on the pump, which spans 0.345 to 0.515. They are 0.002
    // larger than it each way and so stand 0.001 out.
    for (float along = 0.37f; along < 0.5f; along += 0.03f)
        gun.Add(Box({0.058f, 0.052f, 0.008f}, Bark), {0, 0.062f, along});
    return gun.Add(Ball(0.007f, Amber, 6), {0, 0.117f, 0.72f});
}

Shape DoubleBarrelShape() {
    // Two short barrels side by side, cut off just past the fore-end, and a bare pistol grip.
    Shape gun = Stock({{-0.06f, -0.075f}, {-0.01f, -0.08f}, {0.03f, 0.05f}, {-0.03f, 0.07f}}, 0.04f, Wood);
    gun.Add(Tube({{{0, 0, 0.02f}, 0.005f}, {{0, 0.002f, 0.07f}, 0.005f}, {{0, 0.045f, 0.085f}, 0.005f}}, Charcoal, 5));
    gun.Add(BevelledBox({0.06f, 0.06f, 0.09f}, 2 * kBevel, Chrome), {0, 0.075f, 0.02f});
    for (const float side : {-0.017f, 0.017f}) {
        // The offset equals the radius, so the barrels just touch at x = 0; changing one means
        // changing the other.
        gun.Add(Rod({side, 0.09f, 0.06f}, {side, 0.09f, 0.4f}, 0.017f, 0.017f, Steel, 10));
        // A narrower dark disc that stands 0.005 out of the muzzle and reads as the bore.
        gun.Add(Rod({side, 0.09f, 0.4f}, {side, 0.09f, 0.405f}, 0.012f, 0.012f, Charcoal, 10));
        gun.Add(Beam({side * 0.7f, 0.1f, -0.02f}, {side * 0.7f, 0.125f, -0.04f}, {0.01f, 0.012f}, Charcoal));
    }
    // The rib sits in the valley between the barrels and has their exact length, z = 0.06 to 0.4.
    gun.Add(Box({0.008f, 0.008f, 0.34f}, Gunmetal), {0, 0.108f, 0.23f});
    return gun.Add(BevelledBox({0.05f, 0.04f, 0.15f}, 3 * kBevel, Wood), {0, 0.06f, 0.16f});
}

Shape CombatShotgunShape() {
    // Squat and black: a perforated heat shield, a chunky pump and a stock folded over the top.
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.058f, 0.09f, 0.25f}, 2 * kBevel, Charcoal), {0, 0.075f, 0.06f});
    gun.Add(Barrel(0.1f, 0.18f, 0.64f, 0.015f, Steel));
    gun.Add(BevelledBox({0.046f, 0.044f, 0.3f}, 2 * kBevel, Gunmetal), {0, 0.1f, 0.44f});
    // Seven rows, from 0.32 to 0.56, on a shield that spans 0.29 to 0.59. Each plate's inner face
    // lies on the shield's side at 0.023, so the dark squares look like holes.
    for (float along = 0.32f; along < 0.57f; along += 0.04f)
        for (const float side : {-0.024f, 0.024f})
            gun.Add(Box({0.002f, 0.016f, 0.016f}, Charcoal), {side, 0.1f, along});
    gun.Add(Barrel(0.052f, 0.18f, 0.58f, 0.013f, Gunmetal));
    gun.Add(BevelledBox({0.07f, 0.062f, 0.14f}, 4 * kBevel, Slate), {0, 0.055f, 0.36f});
    // The folded stock's arms lie just over the receiver, whose top is at 0.12, and the beam added
    // next drops from their rear ends as the butt.
    for (const float side : {-0.022f, 0.022f})
        gun.Add(Rod({side, 0.128f, -0.05f}, {side, 0.128f, 0.17f}, 0.005f, 0.005f, Steel, 5));
    gun.Add(Beam({0, 0.128f, -0.055f}, {0, 0.07f, -0.06f}, {0.05f, 0.012f}, Charcoal));
    return gun.Add(Box({0.01f, 0.02f, 0.014f}, Amber), {0, 0.132f, 0.6f});
}

}  // namespace Content
