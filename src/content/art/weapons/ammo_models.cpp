/*
 * Builds the geometry for each kind of ammunition and keeps one rendered picture per kind.
 * AmmoShape picks a builder by type; slim rounds, shells, grenades and small cells are built once
 * and repeated by Row, while rockets and the heavy cell stand alone. AmmoIcon passes that shape to
 * the icon renderer and stores the sprite in a function-local map, the only state kept here.
 */
#include "content/art/weapons/ammo_models.h"

#include <boost/describe/enum_to_string.hpp>
#include <map>

#include "content/art/kit/icons.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kBrass = Ochre, kCopper = Rust.Shaded(1.25f), kLead = Steel;

/// Its case and its bullet, standing on the origin.
struct Cartridge {
    float Radius, CaseLength, BulletLength;
    bool Necked;  ///< A rifle's bottle neck.
    Color Tip;
};

// Lathe points are (radius, height), from the rim up. A necked case with CaseLength 0.045 keeps
// full radius up to 0.0324, then tapers to 0.62 of it at the mouth. A straight case has its
// shoulder at the full length, so the last two points share a height and form a flat lip.
Shape Round(const Cartridge& round) {
    const float r = round.Radius, neck = round.Necked ? r * 0.62f : r * 0.96f;
    const float shoulder = round.CaseLength * (round.Necked ? 0.72f : 1);
    Shape shape = Lathe({{r * 1.06f, 0},
                         {r * 1.06f, r * 0.3f},
                         {r * 0.9f, r * 0.4f},
                         {r, r * 0.5f},
                         {r, shoulder},
                         {neck, round.CaseLength}},
                        kBrass, 12);
    const float top = round.CaseLength + round.BulletLength;
    // The bullet starts at the neck's radius and the mouth's height, so the two surfaces meet
    // without a gap, and it closes at radius 0.
    shape.Add(Lathe({{neck, round.CaseLength},
                     {neck, round.CaseLength + round.BulletLength * 0.35f},
                     {neck * 0.55f, top - round.BulletLength * 0.12f},
                     {0, top}},
                    round.Tip, 12));
    return shape;
}

/// Three rounds in a row, the middle one a little forward.
Shape Row(const Shape& one, float spacing) {
    Shape row;
    // With a spacing of 0.014 the copies stand at x = -0.014, 0 and 0.014, the middle one at z =
    // -0.0056. Comparing x with 0 is exact because the values are literals.
    for (const float x : {-1.0f, 0.0f, 1.0f}) row.Add(one, {x * spacing, 0, x == 0 ? -spacing * 0.4f : 0});
    return row;
}

Shape Shell() {
    Shape shell = Lathe({{0.0105f, 0}, {0.0105f, 0.012f}, {0.0098f, 0.013f}}, kBrass, 12);
    shell.Add(Lathe({{0.0098f, 0.013f}, {0.0098f, 0.068f}, {0.008f, 0.07f}, {0, 0.07f}}, Red.Shaded(0.9f), 12));
    return shell;
}

Shape Rocket(bool homing) {
    Shape rocket =
        Lathe({{0.02f, 0}, {0.03f, 0.02f}, {0.03f, 0.26f}, {0.022f, 0.33f}, {0, 0.37f}}, homing ? Olive : Gunmetal, 12);
    // The band is 0.0005 wider than the body, so the two surfaces do not coincide.
    rocket.Add(Lathe({{0.0305f, 0.2f}, {0.0305f, 0.22f}}, homing ? Red : Amber, 12));
    if (homing) rocket.Add(Ball(0.012f, DarkGlass, 8).Move({0, 0.36f, 0}));
    for (int fin = 0; fin < 4; ++fin) {
        const Outline blade{{0, 0}, {0.035f, -0.01f}, {0.035f, 0.04f}, {0, 0.08f}};
        // The blade is moved out from the axis before it is turned, which spreads the four fins
        // round the body at 90 degree steps.
        rocket.Add(Extrusion(blade, 0.004f, Slate).Move({0.026f, 0.01f, 0}).Turn(0, fin * 90.0f, 0));
    }
    // Lying down, nose forward.
    return rocket.Turn(90, 0, 0);
}

Shape Grenade() {
    Shape grenade = Ball(0.032f, Olive.Shaded(0.8f), 12).Scale({1, 1.1f, 1});
    grenade.Add(Torus(0.032f, 0.004f, Olive.Shaded(0.6f), 14, 4));
    grenade.Add(Cylinder(0.012f, 0.02f, Gunmetal, 10).Move({0, 0.04f, 0}));
    grenade.Add(Beam({0.008f, 0.046f, 0}, {0.03f, 0.02f, 0}, {0.008f, 0.004f}, Steel));
    return grenade;
}

Shape Cell(bool heavy) {
    const Vec3 size = heavy ? Vec3{0.07f, 0.11f, 0.05f} : Vec3{0.045f, 0.08f, 0.035f};
    // The box is centred on its origin, so raising it by half its height stands it on y = 0.
    Shape cell = BevelledBox(size, 0.006f, heavy ? Charcoal : Slate).Move({0, size.y / 2, 0});
    cell.Add(BevelledBox({size.x + 0.002f, size.y * 0.18f, size.z + 0.002f}, 0.002f, heavy ? Violet : Shallows)
                 .Move({0, size.y * 0.55f, 0}));
    cell.Add(Cylinder(size.x * 0.18f, 0.012f, Chrome, 10).Move({0, size.y + 0.006f, 0}));
    return cell;
}

}  // namespace

Shape AmmoShape(AmmoTypes type) {
    switch (type) {
        case AmmoTypes::mm9: return Row(Round({0.0048f, 0.019f, 0.009f, false, kCopper}), 0.014f);
        case AmmoTypes::Magnum357: return Row(Round({0.0048f, 0.033f, 0.01f, false, kLead}), 0.014f);
        case AmmoTypes::NATO556mm: return Row(Round({0.0048f, 0.045f, 0.015f, true, kCopper}), 0.014f);
        case AmmoTypes::mm762: return Row(Round({0.006f, 0.051f, 0.02f, true, kCopper}), 0.017f);
        case AmmoTypes::cal12: return Row(Shell(), 0.026f);
        case AmmoTypes::Rocket: return Rocket(false);
        case AmmoTypes::HomingRocket: return Rocket(true);
        case AmmoTypes::Grenade: return Row(Grenade(), 0.07f);
        case AmmoTypes::Battery: return Row(Cell(false), 0.055f);
        case AmmoTypes::HVBattery: return Cell(true);
        default: break;
    }
    // Kinds without a case above end here, as the default only leaves the switch.
    throw std::invalid_argument("No rounds are made for that kind");
}

Ui::Sprite AmmoIcon(AmmoTypes type) {
    static std::map<AmmoTypes, Ui::Sprite> icons;
    // The lookup inserts an empty sprite on first use. If AmmoShape throws, that empty entry stays
    // and the next call tries again.
    Ui::Sprite& icon = icons[type];
    // From the front left and a little above.
    if (!icon)
        icon = ShapeIcon(fmt::format("Icon {} rounds", boost::describe::enum_to_string(type, "")), AmmoShape(type),
                         Euler(-20, 0, 0) * Yaw(180 + 35));
    return icon;
}

}  // namespace Content
