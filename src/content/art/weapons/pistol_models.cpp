/*
 * Assembles four handguns piece by piece in one frame: the grip round the origin, the barrel
 * towards +z and the sights on top. Boxes are placed by their centre, so a part reaches half its
 * size to each side. Details are made a little wider than the part they sit on, or sunk slightly
 * into it, so that surfaces do not coincide. Each function builds a new shape and keeps nothing.
 */
#include "content/art/weapons/weapon_models.h"
#include "content/art/weapons/weapon_parts.h"

namespace Content {

using namespace GunParts;

Shape PistolShape() {
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.036f, 0.026f, 0.22f}, kBevel, Gunmetal), {0, 0.05f, 0.075f});
    gun.Add(BevelledBox({0.042f, 0.042f, 0.25f}, 2 * kBevel, Steel), {0, 0.08f, 0.08f});
    // The slide ends at z = 0.205, so the last 0.015 of this muzzle shows in front of it.
    gun.Add(Barrel(0.08f, 0.2f, 0.22f, 0.012f, Charcoal));
    // The sights' undersides are at 0.099, sunk 0.002 into the slide, whose top is at 0.101.
    for (const float along : {-0.03f, 0.19f}) gun.Add(Box({0.012f, 0.014f, 0.014f}, Amber), {0, 0.106f, along});
    // The grooves are 0.045 wide on a slide of 0.042, so they show 0.0015 on each side.
    for (const float along : {-0.025f, -0.01f, 0.005f})
        gun.Add(Box({0.045f, 0.026f, 0.006f}, Slate), {0, 0.08f, along});
    return gun;
}

Shape RevolverShape() {
    // A swept wooden grip, an open frame, a fat drum and a long barrel with a rib on top.
    Shape gun =
        Stock({{-0.05f, -0.075f}, {0.0f, -0.08f}, {0.025f, 0.04f}, {0.0f, 0.07f}, {-0.03f, 0.05f}}, 0.034f, Wood);
    gun.Add(Tube({{{0, 0, 0.02f}, 0.005f}, {{0, 0.002f, 0.065f}, 0.005f}, {{0, 0.045f, 0.08f}, 0.005f}}, Charcoal, 5));
    gun.Add(BevelledBox({0.03f, 0.05f, 0.11f}, kBevel, Steel), {0, 0.07f, 0.04f});
    gun.Add(
        LatheAlong({{0, -0.028f}, {0.026f, -0.026f}, {0.03f, 0}, {0.026f, 0.026f}, {0, 0.028f}}, 0.072f, Gunmetal, 8),
        {0, 0, 0.05f});
    for (int flute = 0; flute < 6; ++flute) {
        // The flutes circle the drum's own axis at y = 0.072, one every 60 degrees from the top.
        // That height must follow the drum's if it is moved.
        const float angle = flute * 60 * kDegToRad;
        gun.Add(Box({0.008f, 0.008f, 0.046f}, Charcoal),
                {std::sin(angle) * 0.029f, 0.072f + std::cos(angle) * 0.029f, 0.05f});
    }
    gun.Add(Barrel(0.086f, 0.09f, 0.29f, 0.012f, Steel));
    // The rib runs from 0.09 to 0.29, the same stretch as the barrel, and is sunk 0.005 into its
    // top.
    gun.Add(Box({0.012f, 0.014f, 0.2f}, Steel), {0, 0.1f, 0.19f});
    gun.Add(Box({0.006f, 0.016f, 0.014f}, Amber), {0, 0.112f, 0.28f});
    return gun.Add(Beam({0, 0.085f, -0.01f}, {0, 0.11f, -0.03f}, {0.012f, 0.012f}, Charcoal));
}

Shape HandCannonShape() {
    // Wide and square, with a triangular barrel that runs the slide's length.
    Shape gun = Grip(Gunmetal);
    gun.Add(BevelledBox({0.04f, 0.03f, 0.2f}, kBevel, Gunmetal), {0, 0.052f, 0.07f});
    gun.Add(BevelledBox({0.05f, 0.05f, 0.27f}, 2 * kBevel, Chrome), {0, 0.088f, 0.085f});
    gun.Add(SideExtrusion({{0.1f, 0.1f}, {0.235f, 0.1f}, {0.235f, 0.075f}, {0.12f, 0.075f}}, 0.03f, Steel, kBevel));
    // The slide ends at z = 0.22, so 0.012 of the muzzle shows.
    gun.Add(Barrel(0.09f, 0.21f, 0.232f, 0.014f, Charcoal));
    for (const float along : {-0.03f, -0.015f, 0.0f, 0.015f})
        gun.Add(Box({0.053f, 0.03f, 0.005f}, Slate), {0, 0.09f, along});
    gun.Add(Box({0.014f, 0.012f, 0.012f}, Red), {0, 0.118f, 0.2f});
    return gun.Add(Box({0.02f, 0.016f, 0.02f}, Charcoal), {0, 0.11f, -0.045f});
}

Shape SubmachineGunShape() {
    // A box with its long magazine in the grip and a folded wire stock.
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.026f, 0.13f, 0.034f}, kBevel, Gunmetal), {0, -0.11f, -0.004f});
    gun.Add(BevelledBox({0.05f, 0.062f, 0.25f}, 2 * kBevel, Olive), {0, 0.078f, 0.06f});
    gun.Add(Box({0.052f, 0.012f, 0.16f}, Charcoal), {0, 0.112f, 0.05f});
    gun.Add(Barrel(0.08f, 0.18f, 0.26f, 0.011f, Steel));
    // A thicker ring over the barrel's last 0.015 that runs on 0.01 beyond it.
    gun.Add(Barrel(0.08f, 0.245f, 0.27f, 0.016f, Charcoal));
    gun.Add(Box({0.01f, 0.022f, 0.012f}, Amber), {0, 0.125f, 0.16f});
    // The wires run at 0.027, just outside the receiver's half width of 0.025, and slope down
    // towards the front. They start inside the butt plate added last.
    for (const float side : {-0.027f, 0.027f})
        gun.Add(Rod({side, 0.1f, -0.07f}, {side, 0.05f, 0.12f}, 0.004f, 0.004f, Steel, 5));
    return gun.Add(Box({0.06f, 0.06f, 0.012f}, Charcoal), {0, 0.075f, -0.075f});
}

}  // namespace Content
