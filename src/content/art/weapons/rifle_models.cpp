/*
 * Assembles three long guns in one frame, the grip at the origin and the barrel towards +z, with
 * the shoulder stock at negative z. Stocks and magazines are side outlines in (z, y), and
 * neighbouring pieces mostly meet or overlap so that no gap shows between them. Add hands back the
 * gun, which lets calls be chained. Each call builds a new shape and keeps nothing.
 */
#include "content/art/weapons/weapon_models.h"
#include "content/art/weapons/weapon_parts.h"

namespace Content {

using namespace GunParts;

Shape RifleShape() {
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.052f, 0.075f, 0.28f}, 2 * kBevel, Gunmetal), {0, 0.075f, 0.07f});
    gun.Add(
        Stock({{-0.27f, -0.03f}, {-0.22f, -0.03f}, {-0.07f, 0.045f}, {-0.07f, 0.1f}, {-0.27f, 0.1f}}, 0.042f, Sand));
    // The magazine's top is at y = 0.04, just inside the receiver, whose underside is at 0.0375.
    gun.Add(Stock({{0.1f, 0.04f}, {0.11f, -0.05f}, {0.145f, -0.125f}, {0.2f, -0.1f}, {0.172f, -0.04f}, {0.165f, 0.04f}},
                  0.032f, Slate));
    // Spans z = 0.21 to 0.41: it begins exactly where the receiver ends and covers the barrel's
    // start at 0.4.
    gun.Add(BevelledBox({0.058f, 0.066f, 0.2f}, 3 * kBevel, Sand), {0, 0.072f, 0.31f});
    gun.Add(Barrel(0.08f, 0.4f, 0.56f, 0.011f, Steel)).Add(Barrel(0.08f, 0.55f, 0.6f, 0.018f, Charcoal));
    // The mount bridges the receiver's top at 0.1125 and the scope's underside at 0.126.
    gun.Add(Box({0.02f, 0.024f, 0.06f}, Charcoal), {0, 0.12f, 0.06f});
    gun.Add(Barrel(0.146f, 0, 0.12f, 0.02f, Slate)).Add(Barrel(0.146f, 0.12f, 0.128f, 0.022f, Amber));
    return gun.Add(Box({0.01f, 0.05f, 0.014f}, Charcoal), {0, 0.11f, 0.46f});
}

Shape AssaultRifleShape() {
    // Wood and dark steel, a gas tube over the barrel and a magazine that curves forwards.
    Shape gun = Stock({{-0.04f, -0.07f}, {0.012f, -0.07f}, {0.035f, 0.045f}, {-0.025f, 0.045f}}, 0.036f, Wood);
    gun.Add(BevelledBox({0.05f, 0.07f, 0.3f}, 2 * kBevel, Gunmetal), {0, 0.075f, 0.08f});
    gun.Add(Stock({{-0.3f, -0.04f}, {-0.25f, -0.045f}, {-0.07f, 0.04f}, {-0.07f, 0.1f}, {-0.3f, 0.085f}}, 0.04f, Wood));
    // The outline steps forward as it goes down: its top lies at z = 0.12 to 0.18, its foot at
    // 0.21 to 0.27.
    gun.Add(Stock({{0.12f, 0.04f}, {0.18f, 0.04f}, {0.235f, -0.07f}, {0.27f, -0.17f}, {0.21f, -0.19f}, {0.17f, -0.08f}},
                  0.03f, Charcoal));
    gun.Add(BevelledBox({0.056f, 0.058f, 0.17f}, 3 * kBevel, Wood), {0, 0.07f, 0.32f});
    gun.Add(Barrel(0.118f, 0.23f, 0.46f, 0.012f, Gunmetal));
    gun.Add(BevelledBox({0.034f, 0.02f, 0.12f}, kBevel, Wood), {0, 0.118f, 0.3f});
    gun.Add(Barrel(0.075f, 0.4f, 0.64f, 0.01f, Steel)).Add(Barrel(0.075f, 0.62f, 0.68f, 0.016f, Charcoal));
    // The post rises from y = 0.0775, inside the barrel, to 0.1225.
    gun.Add(Box({0.012f, 0.045f, 0.014f}, Charcoal), {0, 0.1f, 0.58f});
    return gun.Add(Box({0.03f, 0.02f, 0.03f}, Steel), {0, 0.12f, 0.16f});
}

Shape MachineGunShape() {
    // Long and heavy: a skeleton stock, a finned barrel on a bipod, a belt box at its side and a carrying handle.
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.06f, 0.085f, 0.34f}, 2 * kBevel, Gunmetal), {0, 0.08f, 0.06f});
    // Both struts start inside the receiver, which reaches back to z = -0.11, and end inside the
    // butt plate at -0.38.
    gun.Add(Beam({0, 0.11f, -0.1f}, {0, 0.07f, -0.38f}, {0.03f, 0.03f}, Charcoal));
    gun.Add(Beam({0, 0.01f, -0.08f}, {0, 0.02f, -0.38f}, {0.03f, 0.025f}, Charcoal));
    gun.Add(BevelledBox({0.044f, 0.13f, 0.03f}, kBevel, Olive), {0, 0.05f, -0.39f});
    gun.Add(Barrel(0.085f, 0.22f, 0.82f, 0.013f, Steel));
    // Makes seven fins, from 0.26 to 0.47. The next would be at 0.505, so the limit is far enough
    // from any step for rounding in the float sum not to change the count.
    for (float along = 0.26f; along < 0.5f; along += 0.035f)
        gun.Add(Collar(0.017f, 0.008f, {0, 0.085f, along}, Charcoal));
    gun.Add(Barrel(0.085f, 0.8f, 0.86f, 0.02f, Charcoal));
    // Both legs leave the same point on the barrel's centre plane and spread to 0.07 on either
    // side, with their feet at y = -0.13.
    for (const float side : {-1.0f, 1.0f})
        gun.Add(Rod({0, 0.07f, 0.66f}, {side * 0.07f, -0.13f, 0.7f}, 0.007f, 0.006f, Gunmetal, 5));
    gun.Add(BevelledBox({0.1f, 0.11f, 0.1f}, 3 * kBevel, Olive), {-0.055f, 0.0f, 0.13f});
    // The handle rises from the receiver's top and comes down on the barrel at z = 0.27, ahead of
    // the receiver's front at 0.23.
    gun.Add(Tube({{{0, 0.125f, 0.1f}, 0.007f},
                  {{0, 0.17f, 0.14f}, 0.007f},
                  {{0, 0.17f, 0.22f}, 0.007f},
                  {{0, 0.1f, 0.27f}, 0.007f}},
                 Charcoal, 5));
    return gun.Add(Box({0.012f, 0.045f, 0.014f}, Amber), {0, 0.115f, 0.78f});
}

}  // namespace Content
