/*
 * Builds car meshes from the measures in a CarStyle, in a detailed form with separate doors, wheel
 * and glows and in a coarse one for the distance. MakeCarShapes takes the bare panels from
 * CarShell, fits out the right door, mirrors it into the left one, then adds chassis, trim,
 * interior, lamps and finally the livery. Pieces are sorted into paint, trim and glass; CarShape
 * recolours the paint alone, so a part that must keep its own colour belongs in the trim. The car
 * looks along +z with +x to its right, and much of the left side comes from mirroring the right.
 */
#include "content/art/vehicles/cars/car_shapes.h"

#include <utility>

#include "content/art/kit/lettering.h"
#include "content/art/kit/solids.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/art/vehicles/cars/car_shell.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kPaint = Colors::White;
constexpr Color kUpholstery = Wood;
constexpr Color kBrakeGlow = Color::Hex(0xFF4A38);
// Markings on one panel use multiples of it: on a door the stripe sits at 1, the seams and
// lettering at 2 and the handle at 3, which is 18 mm. Equal depths would flicker where they
// overlap.
constexpr float kFilm = 0.006f;  // By which a marking stands off its panel.

/// A flat marking that looks along +x; the rectangle's x is the car's z.
Shape SidePatch(float x, Rect area, Color color) {
    const float back = area.x, front = area.x + area.width, top = area.y + area.height;
    return Shape().Quad({x, area.y, back}, {x, top, back}, {x, top, front}, {x, area.y, front}, color);
}

/// A flat marking on the nose or the tail, whichever `centre` is nearer.
Shape EndPatch(Vec3 centre, Vec2 size, Color color) {
    // Built facing +x, then turned by -90 degrees for the nose or 90 for the tail, so the patch
    // faces away from the car at either end. The turn comes before the move because it pivots on
    // the origin.
    return SidePatch(0, Rect::Between(-size / 2.0f, size / 2.0f), color).Turn(Yaw(-90 * Sign(centre.z))).Move(centre);
}

/// Centred on the origin, looking along +x.
Shape Writing(std::string_view text, float height, Color color) {
    // Half the stroke's thickness as a share of the letter height: at a height of 0.17 a stroke is
    // 0.034 m thick.
    constexpr float kPen = 0.1f;
    const Lettering lettering = Letter(text);
    Shape writing;
    // Subtracting half the height and half the width centres the text. Its x becomes z, which runs
    // to the right for someone who faces the car's right flank.
    const auto at = [&](Vec2 point) { return Vec3{0, point.y - 0.5f, point.x - lettering.Width / 2} * height; };
    for (const auto& [from, to] : lettering.Strokes) {
        // The stroke is also lengthened by half its thickness at both ends, so strokes that meet
        // at a corner overlap and leave no notch.
        const Vec2 along = Normalized(to - from) * kPen, up{-along.y, along.x};
        writing.Quad(at(from - along - up), at(from - along + up), at(to + along + up), at(to + along - up), color);
    }
    return writing;
}

/// Readable from either side: `place` is on the right.
void WriteOnSides(Shape& left, Shape& right, const Shape& writing, Vec3 place) {
    // The left copy is turned half round and not mirrored, since a mirror image would read
    // backwards. Both targets may be the same shape, as for the sign writing on the body.
    right.Add(writing, place);
    left.Add(writing, {-place.x, place.y, place.z}, Yaw(180));
}

/// Along y, with its face upwards.
Shape Tyre(float radius, int sides) {
    constexpr float kHalf = CarStyle::kTyreWidth / 2;
    // The profile starts and ends on the axis, which closes both faces. Just the shoulder at +y is
    // bevelled, as Wheel turns that face outwards.
    return Lathe({{0, -kHalf}, {radius, -kHalf}, {radius, kHalf - 0.04f}, {radius - 0.05f, kHalf}, {0, kHalf}},
                 Charcoal, sides, 40);
}

Shape Wheel(const CarStyle& style) {
    constexpr int kSides = 12, kSlots = 5;
    constexpr float kFace = CarStyle::kTyreWidth / 2 + kFilm;
    const float rim = style.WheelRadius * (style.Rear == CarRear::Spoiler ? 0.72f : 0.6f);
    Shape wheel = Tyre(style.WheelRadius, kSides);
    wheel.Add(Floor(Ellipse(Vec2{rim}, kSides), kFace, Chrome));
    const Shape slot =
        Floor({{0, rim * 0.28f}, {rim * 0.3f, rim * 0.8f}, {-rim * 0.3f, rim * 0.8f}}, kFace + kFilm, Gunmetal);
    for (int i = 0; i < kSlots; ++i) wheel.Add(slot, kZero, Yaw(360.0f * i / kSlots));
    return wheel.Turn(FromToRotation(kUp, kRight));
}

/// The right lamp of the nose (`end` 1) or the tail (-1).
Vec3 LampPlace(const CarStyle& style, float end) {
    // The shell is narrower by kEndTaper at both ends, so the lamp is measured from the drawn-in
    // flank. Its middle is 0.2 inside that and half its width is 0.18, which leaves 0.02 to the
    // corner. The saloon gets x 0.53, y 0.58 and z 2.25 or -2.25.
    return {style.Width / 2 - CarShell::kEndTaper - 0.2f, (end > 0 ? style.Nose : style.Tail) - 0.2f,
            end * style.Length / 2};
}

Vec2 LampSize(const CarStyle& style) { return {0.36f, style.Rear == CarRear::Spoiler ? 0.08f : 0.14f}; }

Shape HeadLight(const CarStyle& style) {
    const bool round = style.Kind == CarKind::Hatchback || style.Kind == CarKind::Taxi ||
                       style.Kind == CarKind::Microcar || style.Kind == CarKind::Offroader;
    const Vec3 place = LampPlace(style, 1) + kUp * (style.Rear == CarRear::Spoiler ? 0.05f : 0);
    // Round lenses have a fixed radius of 0.11 and ignore LampSize.
    const Outline lens = round ? Ellipse(Vec2{0.11f}, 8) : RoundedRect(LampSize(style), 0.03f);
    return Extrusion(lens, 0.07f, Lerp(LampLight, White, 0.6f)).Move(place);
}

constexpr Color kTailLamp = Color::Hex(0xB01C14);
constexpr float kBeamReach = 9;        ///< Metres ahead of the nose that the head lamps light the road.
constexpr float kBeamSpread = 2.2f;    ///< Metres from the middle to the beam's side at its far end.
constexpr float kBeamStrength = 0.3f;  ///< How much light it adds at the nose.

/// A soft round glow about its middle, facing along `facing`.
Shape Halo(float radius, Color color, float strength, Vec3 facing) {
    Shape halo = Lathe({{0, 0}, {radius, 0}}, color, 12).TwoSided();
    halo.PaintVertices([&](const ShapeVertex& vertex) {
        // Measured in the xz plane, so the painting has to come before the disc is turned towards
        // `facing`. The middle gets the full strength and the rim 0; interpolation between them
        // makes the soft edge.
        const float fromMiddle = Length(Vec2{vertex.Position.x, vertex.Position.z}) / radius;
        return color.WithAlpha(strength * (1 - fromMiddle));
    });
    return halo.Turn(FromToRotation(kUp, facing));
}

Shape NightGlow(const CarStyle& style) {
    // The beam starts 0.1 ahead of the nose, clear of the bumper, which sticks out by 0.07.
    const float nose = style.Length / 2 + 0.1f, near = style.Width / 2 - 0.15f;
    Shape beam =
        Floor({{-near, nose}, {-kBeamSpread, nose + kBeamReach}, {kBeamSpread, nose + kBeamReach}, {near, nose}}, 0.04f,
              LampLight)
            .TwoSided();
    beam.PaintVertices([&](const ShapeVertex& vertex) {
        // The near corners get 0.3; at the far ones z - nose equals the reach, so they get 0 and
        // the beam ends without an edge.
        return LampLight.WithAlpha(kBeamStrength * (1 - (vertex.Position.z - nose) / kBeamReach));
    });
    Shape glow = beam;
    glow.AddPair(Halo(0.32f, LampLight, 0.9f, kForward).Move(LampPlace(style, 1) + kForward * 0.06f));
    glow.AddPair(Halo(0.22f, kBrakeGlow, 0.5f, kBack).Move(LampPlace(style, -1) + kBack * 0.06f));
    return glow;
}

/// The floor and the dark mass that is seen through the wheel arches.
Shape Chassis(const CarStyle& style) {
    // The tyre's inner face is at Width / 2 - kTyreWidth + 0.02, so boxes that stop at `inner`
    // stay 0.05 clear of the wheels.
    const float inner = style.Width / 2 - CarStyle::kTyreWidth - 0.03f, edge = style.Width / 2 - 0.05f;
    // `arch` and `well` repeat the arch that car_shell.cpp cuts with kArchGap: for a radius of
    // 0.35 it reaches 0.41 to either side of the axle and 0.76 high. If the gap changes there, it
    // has to change here too, or daylight shows through the arches.
    const float end = style.Length / 2 - 0.1f, arch = style.WheelRadius + 0.06f, well = style.WheelRadius + arch;
    Shape chassis = BoxBetween({-edge, style.Sill, style.RearAxle + arch},
                               {edge, style.Sill + 0.04f, style.FrontAxle - arch}, Charcoal);
    // The height is capped 0.1 under the nose, because a low bonnet would let the box through: the
    // supercar's nose is at 0.42, far below its arch top of 0.76.
    chassis.Add(
        BoxBetween({-inner, style.Sill, style.Cowl()}, {inner, std::min(well, style.Nose - 0.1f), end}, Charcoal));
    // Hides the driver's feet from the front arches.
    const Rect footWell = Rect::Between({style.SeatZ + 0.5f, style.Sill}, {style.Cowl(), well});
    chassis.AddPair(SidePatch(inner + 0.04f, footWell, Charcoal).TwoSided());
    return chassis.Add(BoxBetween({-inner, style.Sill, -end}, {inner, well, style.RearAxle + arch}, Charcoal));
}

Shape Bumper(const CarStyle& style, float end, Color color) {
    const float half = style.Width / 2, z = style.Length / 2, low = style.Sill + 0.05f;
    // Symmetric completes this right half. The outline is that of the front bumper, and a scale of
    // -1 in z carries it to the tail.
    const Outline plan = Symmetric({{half - 0.24f, z + 0.07f}, {half - 0.04f, z - 0.08f}, {half - 0.02f, z - 0.2f}});
    return Prism(plan, low, low + (style.Rear == CarRear::Spoiler ? 0.08f : 0.16f), color).Scale({1, 1, end});
}

/// Bumpers, grille, tail lamps and number plates.
Shape EndTrim(const CarStyle& style) {
    const bool bright = style.Kind == CarKind::Taxi || style.Kind == CarKind::Pickup ||
                        style.Kind == CarKind::Limousine || style.Kind == CarKind::GrandTourer;
    const Vec3 head = LampPlace(style, 1), tail = LampPlace(style, -1);
    Shape trim;
    for (const float end : {-1.0f, 1.0f}) trim.Add(Bumper(style, end, bright ? Chrome : Gunmetal));
    trim.AddPair(Box({LampSize(style), 0.05f}, Red.Shaded(0.8f)).Move(tail));
    // The surround is widened by 0.14 and shifted inwards by 0.045, so it spans -0.295 to 0.205
    // about the lamp's middle. That takes in the lamp, 0.18 to each side, and the amber patch,
    // whose inner edge is at -0.27.
    trim.AddPair(EndPatch(tail + Vec3{-0.045f, 0, -kFilm}, LampSize(style) + Vec2{0.14f, 0.06f}, Charcoal));
    trim.AddPair(EndPatch(tail + Vec3{-0.23f, 0, -2 * kFilm}, {0.08f, LampSize(style).y}, Amber));
    trim.Add(EndPatch({0, tail.y - 0.06f, tail.z - kFilm}, {0.36f, 0.13f}, Cream));
    trim.Add(EndPatch({0, style.Sill + 0.12f, head.z + 0.07f + kFilm}, {0.36f, 0.1f}, Cream));
    // From the distance between the lamps' middles it takes two half lamps, 0.36 together, and a
    // gap of 0.04 on each side. On the saloon 1.06 - 0.44 leaves 0.62.
    const float grille = 2 * head.x - 0.44f;
    trim.Add(EndPatch({0, head.y, head.z + kFilm}, {grille, 0.17f}, Charcoal));
    for (const float y : {-0.03f, 0.03f})
        trim.Add(EndPatch({0, head.y + y, head.z + 2 * kFilm}, {grille - 0.05f, 0.018f}, Steel));
    return trim;
}

/// With the sitter's hips on the origin.
Shape Chair(float width) {
    Shape chair = Box({width, 0.12f, 0.5f}, kUpholstery).Move({0, -0.17f, 0.08f});
    return chair.Add(TaperedBox({width, 0.14f}, {width - 0.12f, 0.09f}, 0.74f, kUpholstery, {0, -0.17f}),
                     {0, -0.15f, -0.2f});
}

Shape Interior(const CarStyle& style) {
    const SeatFit fit = FitOf(Seat::Car);
    // The grip is relative to the sitter's hips. Its y and z place the steering wheel's hub and
    // its x becomes the radius, so the driver's hands meet the rim; moving the wheel by itself
    // would part them.
    const Vec3 seat = style.Seat(), hub = seat + Vec3{0, fit.RightGrip.y, fit.RightGrip.z};
    const float half = style.Width / 2 - CarShell::kShoulderWidth - 0.01f;
    Shape interior = BoxBetween({-half, style.Belt - 0.24f, hub.z + 0.16f}, {half, style.Belt, style.Cowl()}, Charcoal);
    // The driver's chair is on the left, at negative x; the mirrored copy is the passenger's.
    interior.AddPair(Chair(0.5f).Move(seat));
    Shape steering = Torus(fit.RightGrip.x, 0.04f, Charcoal, 8, 3).Add(Box({2 * fit.RightGrip.x, 0.03f, 0.06f}, Slate));
    interior.Add(steering.Turn(-68, 0, 0), hub);
    if (style.Rear == CarRear::Bench) interior.Add(Chair(1.2f).Scale({1, 0.8f, 1}), {0, seat.y, seat.z - 0.8f});
    if (style.Rear != CarRear::LoadBed) {
        // The shelf follows the body's edge at the cabin's back, 0.02 below it. With a bench,
        // whose hips are 0.8 behind the driver's, it stops at 1.1 to leave room for the backrest.
        const float shelf = BeltAt(style, style.CabinBack) - 0.02f;
        const float front = seat.z - (style.Rear == CarRear::Bench ? 1.1f : 0.45f);
        interior.Add(
            Floor(Corners(Rect::Between({0.04f - half, style.CabinBack}, {half - 0.04f, front})), shelf, Gunmetal));
    }
    return interior;
}

// Runs before the door is mirrored, so one set of fittings serves both sides. The seams run from
// the skirt, 0.11 above the sill, to the top of the flank, the same heights that the shell uses
// for its side panel.
void AddDoorFittings(Coachwork& door, const CarStyle& style) {
    const float x = style.Width / 2, top = style.Belt - CarShell::kShoulderHeight, low = style.Sill + 0.11f;
    door.Trim.Add(SidePatch(x + 3 * kFilm, {style.DoorBack() + 0.09f, top - 0.06f, 0.17f, 0.04f}, Chrome));
    for (const float z : {style.DoorBack(), style.Cowl() - 0.014f})
        door.Trim.Add(SidePatch(x + 2 * kFilm, {z, low, 0.014f, top - low}, Charcoal));
    // The mirror goes into the paint so that it takes the car's colour along with the door.
    door.Paint.Add(Box({0.2f, 0.11f, 0.07f}, kPaint), {x + 0.01f, style.Belt + 0.06f, style.Cowl() - 0.2f});
}

void AddSpoiler(Coachwork& body, const CarStyle& style) {
    const float z = 0.25f - style.Length / 2, y = style.Tail + 0.24f;
    body.Trim.Add(SideExtrusion({{0.17f, 0}, {-0.17f, 0.07f}, {-0.15f, 0.01f}}, style.Width - 0.2f, Charcoal),
                  {0, y, z});
    // The struts end 0.02 above the blade's origin, where the blade spans roughly 0.005 to 0.035,
    // so they run into it without a gap.
    body.Trim.AddPair(Beam({0.5f, style.Tail, z + 0.08f}, {0.5f, y + 0.02f, z}, {0.04f, 0.12f}, Charcoal));
    const float x = style.Width / 2 + kFilm, back = style.DoorBack();
    body.Trim.AddPair(
        Shape().Triangle({x, 0.36f, back - 0.08f}, {x, 0.72f, back - 0.34f}, {x, 0.72f, back - 0.08f}, Charcoal));
}

void AddLoadBed(Coachwork& body, const CarStyle& style) {
    // The shell's open top also starts 0.12 from the tail (kCornerDepth in car_shell.cpp); the
    // bed's floor and tailgate have to begin there as well.
    const float half = style.Width / 2 - CarShell::kShoulderWidth, tail = 0.12f - style.Length / 2;
    // Chassis fills the rear up to twice the wheel radius plus 0.06. The floor lies 0.02 above
    // that and hides it: 0.94 over 0.92 on the pickup.
    const float floor = 2 * style.WheelRadius + 0.08f, cab = style.CabinBack;
    body.Trim.Add(Floor(Corners(Rect::Between({-half, tail}, {half, cab})), floor, Slate));
    body.Paint.Add(BoxBetween({-half, style.Sill + 0.1f, cab - 0.03f}, {half, style.Belt, cab + 0.03f}, kPaint));
    body.Paint.Add(
        BoxBetween({0.08f - half, floor, tail - 0.02f}, {half - 0.08f, style.Tail + 0.06f, tail + 0.03f}, kPaint));
    const Vec3 corner{half - 0.16f, style.Height - 0.04f, cab - 0.14f};
    Shape bar = Beam({half - 0.04f, floor, corner.z}, corner, Vec2{0.07f}, Chrome);
    bar.Add(Beam({half - 0.04f, style.Belt - 0.05f, cab - 0.8f}, corner, Vec2{0.06f}, Chrome));
    // The extra 0.07 is the uprights' thickness, which takes the crossbar to their outer faces.
    body.Trim.AddPair(bar).Add(Box({2 * corner.x + 0.07f, 0.07f, 0.07f}, Chrome), {0, corner.y, corner.z});
}

void AddRoofRails(Coachwork& body, const CarStyle& style) {
    const float x = style.Width / 2 - style.RoofInset - 0.2f, y = style.Height + 0.07f;
    const float back = style.RoofBack + 0.3f, front = style.RoofFront - 0.4f;
    body.Trim.AddPair(Beam({x, y, back}, {x, y, front}, Vec2{0.05f}, Gunmetal));
    // As shares of the rails' length: the estate's run from -1.62 to -0.12, so its crossbars are
    // at -1.5, -0.87 and -0.24.
    for (const float along : {0.08f, 0.5f, 0.92f})
        body.Trim.Add(Box({2 * x, 0.09f, 0.05f}, Steel), {0, y - 0.04f, Lerp(back, front, along)});
}

/// A band along both flanks, in pieces that open with the doors.
void AddStripe(CarShapes& car, const CarStyle& style, float height, Color color) {
    const float x = style.Width / 2 + kFilm, y = style.Belt - CarShell::kShoulderHeight - height;
    // The band starts 0.6 from the tail, where the flank is still straight; the shell begins to
    // draw in 0.45 from the end. A flat patch further back would stand off the curve.
    const float back = 0.6f - style.Length / 2, door = style.DoorBack();
    car.Body.Trim.AddPair(SidePatch(x, {back, y, door - back, height}, color));
    Shape onDoor = SidePatch(x, {door, y, style.Cowl() - door, height}, color);
    car.Doors[1].Trim.Add(onDoor);
    // Mirror changes `onDoor` itself, so the right door has to take its copy first.
    car.Doors[0].Trim.Add(onDoor.Mirror());
}

Vec3 DoorMiddle(const CarStyle& style) {
    return {style.Width / 2 + 2 * kFilm, (style.Sill + style.Belt) / 2 - 0.02f, (style.DoorBack() + style.Cowl()) / 2};
}

Shape RoofSign(const CarStyle& style) {
    return TaperedBox({0.62f, 0.24f}, {0.52f, 0.12f}, 0.19f, Cream).Move({0, style.Height, style.SeatZ - 0.1f});
}

/// The left lamp or the right one.
Shape Beacon(const CarStyle& style, bool left, float swell = 1) {
    // Scaled before the move, so a swollen glow grows about its own lamp. Scaling afterwards would
    // also push it away from the car's origin.
    return TaperedBox({0.46f, 0.24f}, {0.38f, 0.16f}, 0.12f, left ? Red : Blue)
        .Scale(swell)
        .Move({left ? -0.3f : 0.3f, style.Height + 0.03f, style.RoofFront - 0.42f});
}

// Governs both the roof lamps in RoofGear and their glows in MakeCarShapes, so the two can't
// disagree.
bool HasBeacons(const CarStyle& style) { return style.Kind == CarKind::Police || style.Kind == CarKind::Ambulance; }

/// What tells a taxi or an emergency car from afar.
Shape RoofGear(const CarStyle& style) {
    if (style.Kind == CarKind::Taxi) return RoofSign(style);
    if (!HasBeacons(style)) return {};
    Shape bar = Box({1.1f, 0.07f, 0.26f}, Chrome).Move({0, style.Height, style.RoofFront - 0.42f});
    return bar.Add(Beacon(style, true)).Add(Beacon(style, false));
}

void AddTaxiLivery(CarShapes& car, const CarStyle& style) {
    constexpr int kChecks = 14;
    // The door is 1.25 long whatever the style, as both its ends are measured from the seat, so a
    // check is about 0.089 square.
    const float side = (style.Cowl() - style.DoorBack()) / kChecks;
    const Vec3 middle = DoorMiddle(style);
    Shape checks;
    // `i % 2 * side` lifts the odd checks into a second row. The rows end near 0.52, and the word
    // is raised by 0.09 so that it starts near 0.58.
    for (int i = 0; i < kChecks; ++i)
        checks.Add(SidePatch(middle.x, {style.DoorBack() + i * side, 0.34f + i % 2 * side, side, side}, Charcoal));
    car.Doors[1].Trim.Add(checks);
    car.Doors[0].Trim.Add(checks.Mirror());
    WriteOnSides(car.Doors[0].Trim, car.Doors[1].Trim, Writing("TAXI", 0.17f, Charcoal), middle + kUp * 0.09f);
}

void AddPoliceLivery(CarShapes& car, const CarStyle& style) {
    // Moves the doors' paint into the trim, where a later recolouring of the paint can't reach it:
    // the doors stay white on a car of any colour.
    for (Coachwork& door : car.Doors) door.Trim.Add(std::exchange(door.Paint, {}).Paint(White));
    WriteOnSides(car.Doors[0].Trim, car.Doors[1].Trim, Writing("POLICE", 0.17f, Navy), DoorMiddle(style));
    const float z = style.Length / 2 + 0.12f;
    car.Body.Trim.AddPair(Box({0.06f, 0.48f, 0.1f}, Charcoal).Move({0.27f, 0.54f, z}));
    car.Body.Trim.Add(Box({0.54f, 0.05f, 0.05f}, Charcoal), {0, 0.72f, z});
}

/// On the cargo space's sides, which lean inwards.
void AddSignWriting(CarShapes& car, const CarStyle& style, std::string_view text, Color color) {
    // The angle between the wall and the upright, in degrees. On the van the wall comes in by 0.09
    // over a height of 0.92, about 5.6 degrees.
    const float lean = std::atan2(style.RoofInset - CarShell::kShoulderWidth, style.Height - style.Belt) / kDegToRad;
    // Halfway between the windows' foot and the roof's edge, both sideways and in height, so the
    // leaning text lies along the wall.
    const Vec3 place{style.Width / 2 - (style.RoofInset + CarShell::kShoulderWidth) / 2 + 2 * kFilm,
                     (style.Belt + style.Height) / 2 - 0.04f, (style.CabinBack + style.DoorBack()) / 2};
    WriteOnSides(car.Body.Trim, car.Body.Trim, Writing(text, 0.24f, color).Turn(0, 0, lean), place);
}

void AddLivery(CarShapes& car, const CarStyle& style) {
    // Without a default, a compiler that checks enum switches can point out a new kind that has no
    // case.
    switch (style.Kind) {
        case CarKind::Taxi: return AddTaxiLivery(car, style);
        case CarKind::Police: return AddPoliceLivery(car, style);
        case CarKind::Sports: return AddSpoiler(car.Body, style);
        case CarKind::Pickup: return AddLoadBed(car.Body, style);
        case CarKind::Van:
            AddRoofRails(car.Body, style);
            AddSignWriting(car, style, "PARCELS", Cream);
            return AddStripe(car, style, 0.12f, Cream);
        case CarKind::Ambulance: AddSignWriting(car, style, "AMBULANCE", Red); return AddStripe(car, style, 0.14f, Red);
        case CarKind::Muscle: AddSpoiler(car.Body, style); return AddStripe(car, style, 0.1f, White);
        case CarKind::Supercar: return AddSpoiler(car.Body, style);
        case CarKind::Estate: return AddRoofRails(car.Body, style);
        case CarKind::Offroader: AddRoofRails(car.Body, style); return AddStripe(car, style, 0.16f, Bark);
        case CarKind::Limousine: return AddStripe(car, style, 0.05f, Chrome);
        case CarKind::GrandTourer:
        case CarKind::Coupe: return AddStripe(car, style, 0.06f, Cream);
        case CarKind::Microcar: return AddStripe(car, style, 0.2f, Cream);
        case CarKind::Interceptor: AddSpoiler(car.Body, style); return AddStripe(car, style, 0.1f, Charcoal);
        case CarKind::Saloon:
        case CarKind::Roadster:
        case CarKind::Hatchback: return;
    }
}

// Takes a copy, because Mirror works in place and the callers still need the right-hand original.
Coachwork Mirrored(Coachwork work) {
    for (Shape* shape : {&work.Paint, &work.Trim, &work.Glass}) shape->Mirror();
    return work;
}

/// Glass turns into dark trim.
void Merge(Coachwork& whole, Coachwork piece) {
    whole.Paint.Add(piece.Paint);
    whole.Trim.Add(piece.Trim).Add(piece.Glass.Paint(DarkGlass.Shaded(1.4f)));
}

void AddWheels(Shape& trim, const CarStyle& style, const Shape& rightWheel) {
    // The wheel's face looks to the right, so the two on the left are turned half round to show it
    // outwards.
    for (const Vec3& place : style.WheelPlaces()) trim.Add(rightWheel, place, Yaw(place.x < 0 ? 180 : 0));
}

Coachwork MakeWholeCar(const CarStyle& style) {
    const CarShapes car = MakeCarShapes(style);
    Coachwork whole;
    // The doors are already in the car's space, so adding them unmoved shuts them. The brake,
    // tail, beacon and night glows are left out.
    for (const Coachwork& piece : {car.Body, car.Doors[0], car.Doors[1]}) Merge(whole, piece);
    AddWheels(whole.Trim.Add(car.HeadLights), style, car.Wheel);
    return whole;
}

}  // namespace

CarShapes MakeCarShapes(const CarStyle& style) {
    CarShell shell(style, CarDetail::Full);
    AddDoorFittings(shell.RightDoor, style);
    // Both doors are copied from the fitted right one, so fittings have to be added before this
    // line; liveries come later because they treat the sides separately.
    CarShapes car{.Body = shell.Body, .Doors = {Mirrored(shell.RightDoor), shell.RightDoor}, .Wheel = Wheel(style)};
    car.Body.Trim.Add(Chassis(style)).Add(EndTrim(style)).Add(Interior(style)).Add(RoofGear(style));
    car.HeadLights.AddPair(HeadLight(style));
    // The unlit lamp, the tail light and the brake glow are nested boxes, 0.05, 0.065 and 0.08
    // deep and likewise growing in width and height. A lit one thus covers what is inside it and
    // shares no face with it.
    car.BrakeLight = Box({LampSize(style) + 0.03f, 0.08f}, kBrakeGlow).Move(LampPlace(style, -1));
    car.NightGlow = NightGlow(style);
    car.TailLights.AddPair(Box({LampSize(style) + 0.015f, 0.065f}, kTailLamp).Move(LampPlace(style, -1)));
    if (HasBeacons(style))
        car.Beacons = {Beacon(style, true, 1.2f).Paint(kBrakeGlow), Beacon(style, false, 1.2f).Paint(Sky)};
    AddLivery(car, style);
    return car;
}

Coachwork MakeDistantCar(const CarStyle& style) {
    CarShell shell(style, CarDetail::Distant);
    // Has to precede the mirroring and merging below, or the doors would take the car's colour.
    // They need no repainting, as the shell's paint is white already.
    if (style.Kind == CarKind::Police) shell.RightDoor.Trim.Add(std::exchange(shell.RightDoor.Paint, {}));
    Coachwork whole;
    for (const Coachwork& piece : {shell.Body, shell.RightDoor, Mirrored(shell.RightDoor)}) Merge(whole, piece);
    // Chosen by the rear and not by the kind as in AddLivery; in the style table the pickup alone
    // has a load bed, so the two agree.
    if (style.Rear == CarRear::LoadBed) AddLoadBed(whole, style);
    for (const float end : {-1.0f, 1.0f}) {
        // Flat patches replace the lamps here, pushed one film outwards: forwards at the nose,
        // backwards at the tail.
        const Vec3 lamp = LampPlace(style, end) + kForward * (end * kFilm);
        whole.Trim.AddPair(EndPatch(lamp, LampSize(style), end > 0 ? LampLight : Red));
    }
    const Shape wheel =
        Cylinder(style.WheelRadius, CarStyle::kTyreWidth, Charcoal, 6).Turn(FromToRotation(kUp, kRight));
    AddWheels(whole.Trim.Add(RoofGear(style)), style, wheel);
    return whole;
}

Shape CarShape(CarKind kind, Color paint, CarDetail detail) {
    Coachwork whole = detail == CarDetail::Full ? MakeWholeCar(StyleOf(kind)) : MakeDistantCar(StyleOf(kind));
    // The trim is added after the recolouring, so it keeps its colours. The glass is in it by now,
    // because Merge has darkened it and moved it over.
    return whole.Paint.Paint(paint).Add(whole.Trim);
}

}  // namespace Content
