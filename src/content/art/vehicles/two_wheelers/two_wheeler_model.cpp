/*
 * Builds the meshes of bicycles and motorcycles from simple solids and hangs them under a parent
 * object. The body and the bars are each sorted into three shapes by material, and that order
 * carries through to the renderer's materials. MakeMeshes turns a style into a whole set of
 * meshes, and MeshesOf keeps one set for each kind, so models of a kind share meshes and differ in
 * paint through their materials. AddTwoWheelerModel and TwoWheelerWheelMesh both draw on that
 * cache, and the wheels are handed out separately from the rest.
 */
#include "content/art/vehicles/two_wheelers/two_wheeler_model.h"

#include <map>

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/vehicles/cars/car_model.h"

namespace Content {
namespace {

/// Shapes by material: the paint, matte trim, shiny metal.
struct Parts {
    Shape Paint, Trim, Metal;

    // Moves the three shapes together so that they stay aligned. The order of a chain counts: Turn
    // goes about the origin, so the pivot has to be moved there first.
    Parts& Move(Vec3 offset) {
        for (Shape* part : {&Paint, &Trim, &Metal}) part->Move(offset);
        return *this;
    }
    Parts& Turn(Quat rotation) {
        for (Shape* part : {&Paint, &Trim, &Metal}) part->Turn(rotation);
        return *this;
    }
};

// Crank is null for a style with an engine. TwoWheelerWheelMesh relies on the order of Wheels.
struct TwoWheelerMeshes {
    MeshPtr Body, Handlebar, Crank, BrakeLight;
    std::array<MeshPtr, 2> Wheels;  ///< Front, rear.
};

constexpr Vec3 kAcross{1, 0, 0};

Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }

/// A pair of rods, left and right of the middle.
void AddPair(Shape& shape, Vec3 from, Vec3 to, float radius, Color color, int sides = 6) {
    shape.Add(Rod(from, to, radius, radius, color, sides));
    shape.Add(Rod(Mirrored(from), Mirrored(to), radius, radius, color, sides));
}

/// An arc about x through `centre`, from `fromDegrees` to `toDegrees` measured from straight up, forward positive.
std::vector<TubePoint> Arc(Vec3 centre, float radius, float fromDegrees, float toDegrees, float thickness) {
    constexpr int kSteps = 8;
    std::vector<TubePoint> path;
    for (int i = 0; i <= kSteps; ++i) {
        // Cosine goes to y and sine to z, so 0 degrees is the top, 90 the front and -90 the back.
        // The loop includes both ends, giving 9 points; from -150 to 10 they lie 20 degrees apart,
        // starting low behind the hub and ending just ahead of the top.
        const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps) * kDegToRad;
        path.push_back({centre + Vec3{0, std::cos(angle), std::sin(angle)} * radius, thickness});
    }
    return path;
}

// Builds the wheel lying flat, with its axle along y, and tips it onto x at the end. Until then,
// angles round the rim are turns about kUp and sideways offsets are in y.
Shape WheelShape(const TwoWheelerStyle& style, bool front) {
    const float radius = style.WheelRadius, width = style.TyreWidth;
    const bool bicycle = !style.HasEngine;
    Shape wheel;
    if (bicycle) {
        // The ring's centre line sits half a tyre's width inside the radius: 0.34 - 0.0225 =
        // 0.3175 m for the town bike. The rim is a full width in, at 0.295 m, where the spokes end
        // too.
        wheel.Add(Torus(radius - width / 2, width, Palette::Charcoal, 24, 6));
        wheel.Add(Torus(radius - width, 0.02f, style.Frame, 24, 4));
        for (int i = 0; i < 16; ++i) {
            const Quat turn = AngleAxis(360.0f * i / 16, kUp);
            const float side = i % 2 == 0 ? 0.025f : -0.025f;
            wheel.Add(Rod({0, side, 0}, turn * Vec3{0, 0, radius - width}, 0.003f, 0.003f, Palette::Chrome, 3));
        }
        wheel.Add(Cylinder(0.025f, 0.07f, style.Frame, 8));
    } else {
        const float half = width / 2;
        // The tyre's section, as pairs of radius and offset along the axle. The tread keeps the
        // full radius over the middle 40 percent of the width and drops 0.03 m to the shoulders.
        // The inner edge, at 0.62 of the radius, is where the spokes end.
        wheel.Add(Lathe({{radius * 0.62f, -half},
                         {radius - 0.03f, -half},
                         {radius, -half * 0.4f},
                         {radius, half * 0.4f},
                         {radius - 0.03f, half},
                         {radius * 0.62f, half}},
                        Palette::Charcoal, 20, 40));
        if (style.Fenders == Fender::High) {
            // Knobbles round the tread.
            const Shape knob = BevelledBox({0.05f, 0.035f, 0.05f}, 0.01f, Palette::Charcoal);
            // Two rows of 22, one of them half a step further round (about 8.2 degrees) so that
            // the knobs alternate. The same turn both places a knob and points it outwards, so the
            // two expressions must agree.
            for (int i = 0; i < 22; ++i)
                for (const float side : {-half * 0.45f, half * 0.45f})
                    wheel.Add(knob, AngleAxis(360.0f * (i + (side > 0 ? 0.5f : 0)) / 22, kUp) * Vec3{0, side, radius},
                              AngleAxis(360.0f * (i + (side > 0 ? 0.5f : 0)) / 22, kUp));
            for (int i = 0; i < 24; ++i) {
                const Quat turn = AngleAxis(360.0f * i / 24, kUp);
                const float side = i % 2 == 0 ? 0.03f : -0.03f;
                wheel.Add(Rod({0, side, 0}, turn * Vec3{0, 0, radius * 0.62f}, 0.004f, 0.004f, Palette::Chrome, 3));
            }
            wheel.Add(Torus(radius * 0.63f, 0.03f, Palette::Chrome, 20, 4));
        } else {
            // Cast wheels with five spokes.
            wheel.Add(Torus(radius * 0.64f, 0.035f, style.Paint, 20, 5));
            for (int i = 0; i < 5; ++i) {
                const Quat turn = AngleAxis(72.0f * i, kUp);
                wheel.Add(Beam(kZero, turn * Vec3{0, 0, radius * 0.62f}, {0.04f, 0.025f}, style.Paint));
            }
        }
        wheel.Add(Cylinder(0.06f, width * 0.8f, Palette::Chrome, 10));
        // This disc is the one difference between a motorcycle's front and rear meshes. Its offset
        // along y becomes an offset along x in the turn below, which puts it on the right.
        if (front) wheel.Add(Cylinder(radius * 0.45f, 0.01f, Palette::Steel, 14).Move({0, half * 0.8f, 0}));
    }
    return wheel.Turn(FromToRotation(kUp, kAcross));
}

Parts BicycleBody(const TwoWheelerStyle& style) {
    constexpr float kTube = 0.021f;
    const Vec3 crank = style.Foot, rear = style.RearHub(), head = style.SteeringHead(), axis = style.SteeringAxis();
    // Distances down the steering from the head. The head tube below runs from 0.14 to 0.39 and
    // BicycleHandlebar starts the fork at 0.4, just under it, so these numbers have to change
    // together.
    const Vec3 headTop = head + axis * 0.16f, headFoot = head + axis * 0.36f;
    const Vec3 seatTop{0, style.Hips.y - 0.12f, style.Hips.z + 0.06f};
    Parts parts;
    Shape& paint = parts.Paint;
    paint.Add(Rod(crank, seatTop, kTube, kTube, style.Paint));
    paint.Add(Rod(seatTop + Vec3{0, -0.04f, 0.02f}, headTop, kTube, kTube * 0.9f, style.Paint));
    paint.Add(Rod(crank, headFoot, kTube * 1.3f, kTube, style.Paint));
    paint.Add(Rod(headTop + axis * -0.02f, headFoot + axis * 0.03f, 0.028f, 0.028f, style.Paint));
    AddPair(paint, crank + Vec3{0.03f, 0, 0}, rear + Vec3{0.05f, 0, 0}, 0.012f, style.Paint);
    AddPair(paint, seatTop + Vec3{0.02f, -0.03f, 0}, rear + Vec3{0.05f, 0, 0}, 0.011f, style.Paint);

    // The saddle on its post, and a rack over the back wheel.
    parts.Metal.Add(Rod(seatTop, {0, style.Hips.y - 0.04f, style.Hips.z + 0.02f}, 0.013f, 0.013f, Palette::Chrome));
    parts.Trim.Add(Lathe({{0, -0.03f}, {0.09f, -0.02f}, {0.1f, 0.01f}, {0.06f, 0.035f}, {0, 0.04f}}, style.Saddle, 10)
                       .Scale({0.75f, 1, 1.5f})
                       .Move({0, style.Hips.y - 0.05f, style.Hips.z + 0.02f}));
    // Measured from the top of the tyre: 0.34 * 2 + 0.06 = 0.74 m, while the mudguard's arc peaks
    // at 0.715 m. MakeMeshes places the brake light at the rack's back edge with numbers of its
    // own, so move both together.
    const float rackY = style.WheelRadius * 2 + 0.06f;
    parts.Metal.Add(
        BoxBetween({-0.07f, rackY, rear.z - 0.22f}, {0.07f, rackY + 0.015f, rear.z + 0.12f}, Palette::Steel));
    AddPair(parts.Metal, {0.06f, rackY, rear.z - 0.18f}, rear + Vec3{0.06f, 0, 0}, 0.008f, Palette::Steel);
    // Mudguard over the back wheel, and the chain.
    parts.Paint.Add(Tube(Arc(rear, style.WheelRadius + 0.035f, -150, 10, 0.013f), style.Paint, 6).Scale({3.2f, 1, 1}));
    // The chainring belongs to the body and does not turn with the crank. The two runs of chain
    // share its plane, x = 0.055, and close in from 0.1 above and below the crank to 0.04 at the
    // rear hub.
    parts.Metal.Add(
        Cylinder(0.1f, 0.012f, Palette::Steel, 16).Turn(FromToRotation(kUp, kAcross)).Move(crank + Vec3{0.055f, 0, 0}));
    parts.Trim.Add(
        Rod(crank + Vec3{0.055f, 0.1f, 0}, rear + Vec3{0.055f, 0.04f, 0}, 0.006f, 0.006f, Palette::Gunmetal, 4));
    parts.Trim.Add(
        Rod(crank + Vec3{0.055f, -0.1f, 0}, rear + Vec3{0.055f, -0.04f, 0}, 0.006f, 0.006f, Palette::Gunmetal, 4));
    return parts;
}

Parts BicycleHandlebar(const TwoWheelerStyle& style) {
    const Vec3 head = style.SteeringHead(), axis = style.SteeringAxis(), hub = style.FrontHub();
    const Vec3 crown = head + axis * 0.4f;
    Parts parts;
    AddPair(parts.Paint, crown + Vec3{0.05f, 0, 0}, hub + Vec3{0.05f, 0, 0.02f}, 0.014f, style.Paint);
    parts.Paint.Add(BoxBetween(crown + Vec3{-0.06f, -0.02f, -0.03f}, crown + Vec3{0.06f, 0.02f, 0.03f}, style.Paint));
    parts.Metal.Add(Rod(crown, head + axis * -0.04f, 0.016f, 0.016f, Palette::Chrome));
    // Swept bars, their grips and a basket in front.
    const Vec3 grip = style.Grip, bend{0.14f, head.y + 0.02f, head.z + 0.1f};
    // The tube stops at 0.22 either side of the middle and the grips begin at 0.21, so its ends
    // are hidden inside them.
    parts.Metal.Add(Tube({{Mirrored(grip) + Vec3{0.05f, 0, 0}, 0.012f},
                          {Mirrored(bend), 0.012f},
                          {{0, head.y, head.z + 0.04f}, 0.013f},
                          {bend, 0.012f},
                          {grip - Vec3{0.05f, 0, 0}, 0.012f}},
                         Palette::Chrome, 6));
    for (const Vec3& end : {grip, Mirrored(grip)})
        parts.Trim.Add(Rod(end - Vec3{0.06f, 0, 0}, end + Vec3{0.06f, 0, 0}, 0.018f, 0.018f, Palette::Charcoal));
    const Vec3 basket{0, head.y - 0.18f, head.z + 0.26f};
    Shape weave = BevelledBox({0.32f, 0.2f, 0.24f}, 0.02f, Palette::Wood).Move(basket);
    weave.Add(BoxBetween(basket + Vec3{-0.15f, 0.1f, -0.11f}, basket + Vec3{0.15f, 0.12f, 0.11f}, Palette::Bark));
    // The test picks the wooden vertices in the top millimetre of the basket, whose top is 0.1
    // above its middle. The rim's vertices are at that height or higher as well, and the tint is
    // what tells them apart.
    parts.Trim.Add(
        weave.Cut([&](const ShapeVertex& v) { return v.Position.y > basket.y + 0.099f && v.Tint == Palette::Wood; }));
    parts.Metal.Add(Rod(basket + Vec3{0, -0.1f, -0.12f}, crown + Vec3{0, 0, 0.02f}, 0.008f, 0.008f, Palette::Steel));
    parts.Trim.Add(Ball(0.035f, Palette::Cream, 8).Move(basket + Vec3{0, -0.06f, 0.13f}));
    // The front mudguard.
    parts.Paint.Add(Tube(Arc(hub, style.WheelRadius + 0.035f, -30, 110, 0.013f), style.Paint, 6).Scale({3.2f, 1, 1}));
    return parts;
}

// Made about the axle with the right pedal straight up and the left one straight down, so that an
// unturned crank matches the zero of the angle that BicycleRiderPose takes.
Shape CrankShape(const TwoWheelerStyle& style) {
    const float arm = style.CrankLength;
    Shape crank = Cylinder(0.02f, 0.16f, Palette::Steel, 8).Turn(FromToRotation(kUp, kAcross));
    crank.Add(Beam({0.075f, 0, 0}, {0.075f, arm, 0}, {0.018f, 0.03f}, Palette::Steel));
    crank.Add(Beam({-0.075f, 0, 0}, {-0.075f, -arm, 0}, {0.018f, 0.03f}, Palette::Steel));
    crank.Add(BevelledBox({0.09f, 0.025f, 0.07f}, 0.008f, Palette::Charcoal).Move({0.13f, arm, 0}));
    crank.Add(BevelledBox({0.09f, 0.025f, 0.07f}, 0.008f, Palette::Charcoal).Move({-0.13f, -arm, 0}));
    return crank;
}

Parts MotorcycleBody(const TwoWheelerStyle& style) {
    // High fenders select the crosser's shapes here, in MotorcycleHandlebar and in WheelShape, so
    // a style gets all of them together.
    const bool crosser = style.Fenders == Fender::High;
    const Vec3 head = style.SteeringHead(), axis = style.SteeringAxis(), rear = style.RearHub();
    const Vec3 neck = head + axis * 0.2f, neckFoot = head + axis * 0.38f;
    const Vec3 pivot{0, 0.42f, style.Hips.z - 0.08f};
    // The engine is centred between the arm's pivot and the foot of the neck, then set 0.02
    // forward. For the roadster that is (-0.28 + 0.547) / 2 + 0.02, about 0.154, so a change of
    // hips, rake or front axle shifts the engine as well.
    const Vec3 engine{0, crosser ? 0.46f : 0.42f, (pivot.z + neckFoot.z) / 2 + 0.02f};
    Parts parts;

    // Frame, engine and swinging arm.
    Shape& trim = parts.Trim;
    AddPair(trim, neck + Vec3{0.04f, 0, 0}, {0.11f, style.Hips.y - 0.12f, style.Hips.z + 0.02f}, 0.022f, style.Frame);
    AddPair(trim, neckFoot + Vec3{0.03f, 0, 0}, {0.08f, 0.26f, engine.z + 0.12f}, 0.02f, style.Frame);
    AddPair(trim, {0.08f, 0.26f, engine.z + 0.12f}, pivot + Vec3{0.1f, 0, 0}, 0.02f, style.Frame);
    AddPair(trim, pivot + Vec3{0.1f, 0, 0}, rear + Vec3{0.1f, 0, 0}, 0.028f, style.Frame);
    trim.Add(Rod(neck, neckFoot, 0.035f, 0.035f, style.Frame));
    const Vec3 block{crosser ? 0.22f : 0.3f, crosser ? 0.26f : 0.3f, crosser ? 0.34f : 0.44f};
    trim.Add(BevelledBox(block, 0.04f, Palette::Gunmetal).Move(engine));
    for (int i = 0; i < 4; ++i) {
        const float y = engine.y + block.y / 2 + 0.02f + 0.03f * i;
        parts.Metal.Add(BevelledBox({block.x * 0.9f - 0.02f * i, 0.012f, 0.2f}, 0.004f, Palette::Steel)
                            .Move({0, y, engine.z + 0.06f}));
    }
    parts.Metal.Add(Cylinder(0.09f, 0.03f, Palette::Chrome, 12)
                        .Turn(FromToRotation(kUp, kAcross))
                        .Move(engine + Vec3{block.x / 2 + 0.01f, -0.02f, -0.06f}));
    // The shock, from under the saddle to the arm.
    parts.Metal.Add(
        Rod({0, style.Hips.y - 0.16f, style.Hips.z + 0.02f}, Lerp(pivot, rear, 0.35f), 0.025f, 0.025f, Palette::Amber));
    // Scaling x by 0.4 gives the inner end, 0.092 for a peg at 0.23, and keeps its sign, so one
    // line serves both sides.
    for (const Vec3& peg : {style.Foot, Mirrored(style.Foot)})
        trim.Add(Rod(peg * Vec3{0.4f, 1, 1}, peg, 0.018f, 0.018f, Palette::Charcoal));

    // Tank, saddle and tail.
    const float tankBack = style.Hips.z + 0.14f, tankFront = tankBack + style.TankLength;
    const float tankFoot = style.Hips.y - 0.1f;
    // Makes one cross-section of the tank. The outline is centred on the origin, so it is lifted
    // by the mean of top and foot, which gives the rings a common bottom whatever their tops. For
    // the crosser's middle ring, with its foot at 0.82 and its top at 1.04, the lift is 0.93.
    const auto tankRing = [&](float z, float width, float top) {
        Outline outline = RoundedRect({width, top - tankFoot}, 0.07f, 2);
        for (Vec2& point : outline) point.y += (top + tankFoot) / 2;
        return Ring::AtZ(z, outline, style.Paint);
    };
    parts.Paint.Add(
        Loft({tankRing(tankBack, 0.2f, tankFoot + style.TankHeight * 0.55f),
              tankRing(Lerp(tankBack, tankFront, 0.4f), crosser ? 0.26f : 0.34f, tankFoot + style.TankHeight),
              tankRing(tankFront, crosser ? 0.16f : 0.22f, tankFoot + style.TankHeight * 0.8f)},
             60));
    parts.Trim.Add(BevelledBox({0.24f, 0.08f, crosser ? 0.62f : 0.42f}, 0.035f, style.Saddle)
                       .Move({0, style.Hips.y - 0.07f, style.Hips.z - (crosser ? 0.08f : 0.1f)}));
    if (crosser) {
        // A long, upswept tail with number boards, and the exhaust tucked under it.
        parts.Paint.Add(SideExtrusion({{style.Hips.z - 0.2f, style.Hips.y - 0.14f},
                                       {style.Hips.z + 0.15f, style.Hips.y - 0.1f},
                                       {style.Hips.z + 0.1f, style.Hips.y - 0.02f},
                                       {rear.z - 0.2f, style.Hips.y + 0.04f},
                                       {rear.z - 0.3f, style.Hips.y + 0.02f}},
                                      0.2f, style.Paint, 0.01f));
        for (const float side : {-1.0f, 1.0f})
            parts.Trim.Add(BevelledBox({0.02f, 0.18f, 0.3f}, 0.01f, Palette::White)
                               .Move({side * 0.11f, style.Hips.y - 0.17f, style.Hips.z - 0.25f}));
        parts.Metal.Add(Tube({{engine + Vec3{0.08f, 0.05f, block.z / 2}, 0.03f},
                              {engine + Vec3{0.14f, 0.16f, 0.0f}, 0.03f},
                              {{0.14f, style.Hips.y - 0.2f, style.Hips.z - 0.1f}, 0.035f},
                              {{0.13f, style.Hips.y - 0.08f, rear.z + 0.05f}, 0.045f},
                              {{0.12f, style.Hips.y - 0.04f, rear.z - 0.12f}, 0.045f}},
                             Palette::Chrome, 8));
    } else {
        // A tail cowl over a hugging guard, and a low pipe with a fat silencer.
        parts.Paint.Add(TaperedBox({0.24f, 0.4f}, {0.14f, 0.34f}, 0.14f, style.Paint, {0, -0.05f})
                            .Move({0, style.Hips.y - 0.1f, style.Hips.z - 0.4f}));
        parts.Paint.Add(
            Tube(Arc(rear, style.WheelRadius + 0.05f, -120, -10, 0.05f), style.Paint, 6).Scale({2.2f, 1, 1}));
        parts.Metal.Add(Tube({{engine + Vec3{0.05f, -0.05f, block.z / 2}, 0.035f},
                              {engine + Vec3{0.1f, -block.y / 2 - 0.02f, 0.05f}, 0.035f},
                              {{0.16f, 0.28f, pivot.z}, 0.04f}},
                             Palette::Chrome, 8));
        // The silencer starts 0.05 ahead of the pipe's last point and is wider than the pipe,
        // which hides the joint.
        parts.Metal.Add(
            Rod({0.17f, 0.3f, pivot.z + 0.05f}, {0.2f, 0.42f, rear.z - 0.1f}, 0.06f, 0.07f, Palette::Chrome, 10));
    }
    return parts;
}

Parts MotorcycleHandlebar(const TwoWheelerStyle& style) {
    const bool crosser = style.Fenders == Fender::High;
    const Vec3 head = style.SteeringHead(), axis = style.SteeringAxis(), hub = style.FrontHub();
    const Vec3 upperClamp = head + axis * 0.06f, lowerClamp = head + axis * 0.3f;
    Parts parts;
    // Two legs of the fork, chrome above and dark below, down to the hub.
    for (const float side : {-1.0f, 1.0f}) {
        // The offset is purely sideways, so both legs stay parallel to the steering. The chrome
        // reaches 30 percent of the way from the lower clamp to the hub and the thicker dark tube
        // starts at 25 percent, so no gap shows between them.
        const Vec3 offset{side * 0.1f, 0, 0};
        parts.Metal.Add(
            Rod(upperClamp + offset, Lerp(lowerClamp, hub, 0.3f) + offset, 0.028f, 0.028f, Palette::Chrome));
        parts.Trim.Add(Rod(Lerp(lowerClamp, hub, 0.25f) + offset, hub + offset, 0.036f, 0.034f, Palette::Gunmetal));
    }
    // The negated axis points up the steering, so the thin side of each clamp lies along the fork
    // and not along the vertical.
    for (const Vec3& clamp : {upperClamp, lowerClamp})
        parts.Trim.Add(
            BevelledBox({0.26f, 0.04f, 0.08f}, 0.015f, style.Frame).Turn(FromToRotation(kUp, -axis)).Move(clamp));
    // Bars on risers, their grips and levers.
    const Vec3 grip = style.Grip;
    parts.Metal.Add(Tube({{Mirrored(grip), 0.013f},
                          {{-0.16f, grip.y - 0.02f, grip.z - 0.03f}, 0.014f},
                          {{0, grip.y - 0.05f, grip.z - 0.05f}, 0.015f},
                          {{0.16f, grip.y - 0.02f, grip.z - 0.03f}, 0.014f},
                          {grip, 0.013f}},
                         crosser ? Palette::Steel : Palette::Charcoal, 6));
    parts.Trim.Add(Rod(upperClamp, {0, grip.y - 0.05f, grip.z - 0.05f}, 0.02f, 0.02f, style.Frame));
    for (const Vec3& end : {grip, Mirrored(grip)}) {
        // The sign lets the offsets below mean inwards and outwards on either hand.
        const float side = end.x > 0 ? 1 : -1;
        parts.Trim.Add(
            Rod(end - Vec3{side * 0.1f, 0, 0}, end + Vec3{side * 0.03f, 0, 0}, 0.02f, 0.02f, Palette::Charcoal));
        parts.Metal.Add(Rod(end + Vec3{-side * 0.09f, 0, 0.02f}, end + Vec3{side * 0.04f, 0, 0.08f}, 0.007f, 0.005f,
                            Palette::Steel, 4));
    }
    // Both guards are part of the handlebar's mesh so that they steer with the front wheel. The
    // crosser's is placed from the lower clamp, the roadster's from the hub and the wheel's
    // radius.
    if (crosser) {
        // A number board in front of the bars, and a guard riding high over the wheel.
        parts.Paint.Add(Extrusion(Rounded({{-0.13f, -0.12f}, {0.13f, -0.12f}, {0.15f, 0.1f}, {-0.15f, 0.1f}}, 0.03f),
                                  0.02f, Palette::White, 0.005f)
                            .Turn(FromToRotation(kForward, Normalized(kForward - axis * 0.4f)))
                            .Move(lowerClamp + Vec3{0, 0.02f, 0.12f}));
        parts.Paint.Add(SideExtrusion({{lowerClamp.z - 0.25f, lowerClamp.y - 0.07f},
                                       {lowerClamp.z + 0.3f, lowerClamp.y - 0.08f},
                                       {lowerClamp.z + 0.42f, lowerClamp.y - 0.02f},
                                       {lowerClamp.z + 0.2f, lowerClamp.y - 0.04f},
                                       {lowerClamp.z - 0.22f, lowerClamp.y - 0.03f}},
                                      0.17f, style.Paint, 0.008f));
    } else {
        // A big round lamp in its bowl, a small screen over it, and a guard hugging the tyre.
        const Vec3 lamp = head + axis * 0.17f + Vec3{0, 0, 0.16f};
        parts.Paint.Add(Lathe({{0, 0}, {0.1f, 0.02f}, {0.11f, 0.1f}, {0, 0.11f}}, style.Paint, 14)
                            .Turn(FromToRotation(kUp, kForward))
                            .Move(lamp - Vec3{0, 0, 0.1f}));
        parts.Metal.Add(Cylinder(0.09f, 0.012f, Palette::Cream, 14)
                            .Turn(FromToRotation(kUp, kForward))
                            .Move(lamp + Vec3{0, 0, 0.012f}));
        // The axis points down and forward, so subtracting part of it tips the screen's face
        // upwards. With a rake of 24 degrees, the factor 0.9 leans it back by about 52 degrees.
        parts.Paint.Add(Extrusion(Rounded({{-0.12f, 0}, {0.12f, 0}, {0.08f, 0.16f}, {-0.08f, 0.16f}}, 0.03f), 0.01f,
                                  Palette::SlateGlass)
                            .Turn(FromToRotation(kForward, Normalized(kForward - axis * 0.9f)))
                            .Move(lamp + Vec3{0, 0.07f, -0.02f}));
        // The arc lies in the plane x = 0, so scaling x widens the tube without shifting it: 0.045
        // becomes 0.108 across and stays 0.045 deep, a flat band round the tyre.
        parts.Paint.Add(Tube(Arc(hub, style.WheelRadius + 0.04f, -40, 80, 0.045f), style.Paint, 6).Scale({2.4f, 1, 1}));
    }
    return parts;
}

MeshPtr MeshOf(const Parts& parts) {
    // AddFinish lists its materials in this same order, paint, trim, metal. Changing one list
    // without the other would put the wrong finish on the parts.
    const std::array shapes{parts.Paint, parts.Trim, parts.Metal};
    return std::make_shared<Mesh>(ToMeshData(shapes));
}

/// The handlebar's mesh is made in the model's space, and carried over to its own.
Quat HandlebarRotation(const TwoWheelerStyle& style) { return Euler(style.SteeringPitch(), 0, 0); }

TwoWheelerMeshes MakeMeshes(const TwoWheelerStyle& style) {
    Parts handlebar = style.HasEngine ? MotorcycleHandlebar(style) : BicycleHandlebar(style);
    // The steering head is brought to the origin first, and then the tilt is undone.
    // AddTwoWheelerModel gives the Handlebar object the opposite transform, so the mesh lands
    // where it was modelled while its own z runs down the steering.
    handlebar.Move(-style.SteeringHead()).Turn(Inverse(HandlebarRotation(style)));
    const Vec3 tail{0, style.Hips.y - 0.05f, style.Hips.z - (style.Fenders == Fender::High ? 0.55f : 0.6f)};
    // The light stays in the model's space, because its object is added without an offset. The
    // bicycle's sits 0.23 behind the rear axle, 0.01 past the back of the rack.
    const Shape light = style.HasEngine ? BevelledBox({0.12f, 0.05f, 0.03f}, 0.01f, Palette::Red).Move(tail)
                                        : BevelledBox({0.05f, 0.03f, 0.02f}, 0.005f, Palette::Red)
                                              .Move({0, style.WheelRadius * 2 + 0.05f, style.RearAxle - 0.23f});
    return {.Body = MeshOf(style.HasEngine ? MotorcycleBody(style) : BicycleBody(style)),
            .Handlebar = MeshOf(handlebar),
            .Crank = style.HasEngine ? nullptr : ToMesh(CrankShape(style)),
            .BrakeLight = ToMesh(light),
            .Wheels = {ToMesh(WheelShape(style, true)), ToMesh(WheelShape(style, false))}};
}

const TwoWheelerMeshes& MeshesOf(const TwoWheelerStyle& style) {
    static std::map<TwoWheelerKind, TwoWheelerMeshes> made;
    // Kind alone is the key: the first style seen of a kind decides its meshes, and a later style
    // of that kind with other measurements gets the same ones. Adding to a std::map does not move
    // its other entries, so references handed out earlier stay valid.
    if (!made.contains(style.Kind)) made[style.Kind] = MakeMeshes(style);
    return made[style.Kind];
}

MeshRenderer& AddFinish(Object& object, MeshPtr mesh, Color paint) {
    MeshRenderer& renderer = AddModel(object, std::move(mesh));
    // The paint is set on the renderer because the meshes are shared. It has to stay first, where
    // users of TwoWheelerModel::Painted expect it.
    renderer.Materials = {CarPaint(paint), MatteMaterial(), GlossyMaterial()};
    return renderer;
}

}  // namespace

TwoWheelerModel AddTwoWheelerModel(Object& parent, const TwoWheelerStyle& style, Color paint) {
    const TwoWheelerMeshes& meshes = MeshesOf(style);
    TwoWheelerModel model;
    model.Body = parent.AddChild("Body");
    model.Painted.emplace_back(AddFinish(*model.Body, meshes.Body, paint));
    model.Handlebar = parent.AddChild("Handlebar", style.SteeringHead(), HandlebarRotation(style));
    model.Painted.emplace_back(AddFinish(*model.Handlebar, meshes.Handlebar, paint));
    // The grips go through the same steps as the mesh, so they stay on the bars as these turn. The
    // town bike's right grip is (0.27, 0, -0.023) from the head, and undoing the pitch of 72
    // degrees makes that about (0.27, -0.021, -0.007).
    const Quat toBars = Inverse(HandlebarRotation(style));
    model.RightGrip = model.Handlebar->AddChild("RightGrip", toBars * (style.Grip - style.SteeringHead()));
    model.LeftGrip = model.Handlebar->AddChild("LeftGrip", toBars * (Mirrored(style.Grip) - style.SteeringHead()));
    // A motorcycle has no crank mesh, so model.Crank stays unset and callers must check it. The
    // object sits on the axle, which is the origin that CrankShape builds about.
    if (meshes.Crank) {
        model.Crank = parent.AddChild("Crank", style.Foot);
        AddModel(*model.Crank, meshes.Crank);
    }
    Object& light = parent.AddChild("BrakeLight");
    AddModel(light, meshes.BrakeLight, LuminousMaterial()).CastsShadows = false;
    // Whoever handles the braking switches the light on through BrakeLights. It is left out of
    // Painted, so a repaint does not reach it.
    light.SetActive(false);
    model.BrakeLights.emplace_back(light);
    return model;
}

// The first call for a kind builds its whole set of meshes, not just the wheel.
MeshPtr TwoWheelerWheelMesh(const TwoWheelerStyle& style, bool front) { return MeshesOf(style).Wheels[front ? 0 : 1]; }

}  // namespace Content
