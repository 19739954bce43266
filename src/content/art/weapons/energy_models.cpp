#include "content/art/weapons/weapon_models.h"
#include "content/art/weapons/weapon_parts.h"

namespace Content {

using namespace GunParts;

Shape BlasterShape() {
    // A rounded cream body, wound with glowing coils, that narrows to an emitter.
    Shape gun = Grip(Slate);
    gun.Add(LatheAlong({{0, -0.06f}, {0.03f, -0.05f}, {0.038f, 0.03f}, {0.03f, 0.12f}, {0.018f, 0.17f}, {0, 0.17f}},
                       0.08f, Cream),
            {0, 0, 0.03f});
    for (const float along : {0.07f, 0.105f, 0.14f}) gun.Add(Collar(0.033f, 0.012f, {0, 0.08f, along}, Sky));
    gun.Add(Ball(0.016f, Sky, 8), {0, 0.08f, 0.205f});
    gun.Add(Stock({{-0.02f, 0.11f}, {0.08f, 0.11f}, {0.06f, 0.14f}, {0.0f, 0.135f}}, 0.01f, Teal));
    return gun.Add(Box({0.042f, 0.012f, 0.04f}, Teal), {0, 0.05f, -0.02f});
}

Shape LaserRifleShape() {
    // A long smooth body with light strips along its flanks, a lens at the end and a battery beneath.
    Shape gun = Grip(Slate);
    gun.Add(BevelledBox({0.06f, 0.085f, 0.42f}, 4 * kBevel, Cream), {0, 0.08f, 0.12f});
    gun.Add(Stock({{-0.3f, -0.03f}, {-0.25f, -0.04f}, {-0.09f, 0.04f}, {-0.09f, 0.11f}, {-0.3f, 0.1f}}, 0.04f, Teal));
    for (const float side : {-0.031f, 0.031f}) gun.Add(Box({0.004f, 0.014f, 0.34f}, Sky), {side, 0.09f, 0.13f});
    gun.Add(LatheAlong({{0.04f, 0}, {0.036f, 0.08f}, {0.022f, 0.17f}, {0.026f, 0.19f}, {0, 0.19f}}, 0.085f, Slate),
            {0, 0, 0.33f});
    gun.Add(Ball(0.018f, Sky, 8), {0, 0.085f, 0.52f});
    gun.Add(BevelledBox({0.05f, 0.05f, 0.11f}, 3 * kBevel, Amber), {0, 0.015f, 0.2f});
    return gun.Add(Box({0.024f, 0.028f, 0.08f}, Slate), {0, 0.14f, 0.05f});
}

Shape RailgunShape() {
    // Two rails that hold a charge between them, clasped by violet rings, behind a bulky capacitor body.
    Shape gun = Grip(Charcoal);
    gun.Add(BevelledBox({0.09f, 0.11f, 0.3f}, 4 * kBevel, Navy), {0, 0.08f, 0.05f});
    gun.Add(
        Stock({{-0.32f, -0.04f}, {-0.27f, -0.05f}, {-0.1f, 0.03f}, {-0.1f, 0.12f}, {-0.32f, 0.11f}}, 0.046f, Slate));
    for (const float height : {0.035f, 0.125f})
        gun.Add(BevelledBox({0.02f, 0.022f, 0.56f}, kBevel, Steel), {0, height, 0.46f});
    gun.Add(Box({0.006f, 0.06f, 0.5f}, Violet), {0, 0.08f, 0.46f});
    for (const float along : {0.26f, 0.42f, 0.58f, 0.72f})
        gun.Add(LatheAlong({{0.06f, 0}, {0.066f, 0.01f}, {0.066f, 0.02f}, {0.06f, 0.03f}}, 0.08f, Violet, 10),
                {0, 0, along});
    for (const float side : {-0.052f, 0.052f})
        gun.Add(Rod({side, 0.06f, -0.06f}, {side, 0.06f, 0.16f}, 0.018f, 0.018f, Sky, 8));
    return gun.Add(Box({0.028f, 0.03f, 0.1f}, Charcoal), {0, 0.155f, 0.02f});
}

}  // namespace Content
