/*
 * Builds a car's outer panels by sweeping a half cross-section from tail to nose and joining
 * neighbouring sections with quads. Stations chooses where to cut, SectionAt gives the outline
 * there, and each slice goes to the right door or to the body's side. Cabin then sets windows and
 * roof on the edge that the sections leave. Only the right half is swept; the constructor mirrors
 * it into the body, then adds the screens and the roof, which span both sides. The full detail
 * also cuts wheel arches and lines the inside.
 */
#include "content/art/vehicles/cars/car_shell.h"

#include <algorithm>

#include "content/art/kit/solids.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kPaint = Colors::White;
constexpr Color kLining = Gunmetal;
constexpr float kArchGap = 0.06f;
constexpr float kCrown = 0.06f;        // By which the bonnet, the boot and the roof bulge.
constexpr float kCornerDepth = 0.12f;  // Of the chamfer at the nose and the tail.
constexpr float kTaperDepth = 0.45f;
constexpr float kCreaseDegrees = 32;

/// The right half of a cross-section, from the sill up and over to the middle.
enum SectionPoint { Underside, Skirt, Shoulder, Edge, Bulge, Middle, SectionPoints };
using Section = std::array<Vec3, SectionPoints>;
/// Seen from outside: bottom left, top left, top right, bottom right.
using Panel = std::array<Vec3, 4>;

Vec3 Across(Vec3 point) { return {-point.x, point.y, point.z}; }
void AddPanel(Shape& shape, const Panel& p, Color color) { shape.Quad(p[0], p[1], p[2], p[3], color); }
// The same corners in reverse order, which makes the panel face the other way.
void AddBackOf(Shape& shape, const Panel& p, Color color) { shape.Quad(p[3], p[2], p[1], p[0], color); }

float BottomAt(const CarStyle& style, float z, CarDetail detail) {
    const float radius = style.WheelRadius + kArchGap;
    const float fromAxle = std::min(std::abs(z - style.FrontAxle), std::abs(z - style.RearAxle));
    // Inside an arch the lower edge follows a circle about the wheel's middle: for a radius of
    // 0.35 it is at 0.76 over the axle. The arch's outermost stations lie right on the circle's
    // radius, and the 0.001 keeps them on the sill however they round.
    if (detail == CarDetail::Full && fromAxle < radius - 0.001f)
        return style.WheelRadius + std::sqrt(radius * radius - fromAxle * fromAxle);
    // Away from the arches the underside is at the sill and rises by up to 0.08 over the last 0.45
    // before either end.
    return style.Sill + 0.08f * Clamp01(1 - (style.Length / 2 - std::abs(z)) / kTaperDepth);
}

Section SectionAt(const CarStyle& style, float z, CarDetail detail) {
    const float fromEnd = style.Length / 2 - std::abs(z), corner = Clamp01(1 - fromEnd / kCornerDepth);
    // The flank draws in gently over 0.45 and sharply over the last 0.12, mixed 30 to 70. It is
    // 0.044 narrower where the chamfer starts and the full 0.2 at the end.
    const float half = style.Width / 2 - CarShell::kEndTaper * Lerp(Clamp01(1 - fromEnd / kTaperDepth), corner, 0.7f);
    // The maxima keep the points in rising order where an arch climbs past the belt. Over the
    // supercar's front axle the bottom is 0.76 but the belt about 0.69, so skirt, shoulder and top
    // become 0.775, 0.79 and 0.835 and the wing humps over the wheel. Without them the panels
    // would fold over.
    const float bottom = BottomAt(style, z, detail), skirt = std::max(bottom + 0.015f, style.Sill + 0.11f);
    const float top = std::max(BeltAt(style, z) - 0.07f * corner, skirt + 0.06f);
    const float shoulder = std::max(top - CarShell::kShoulderHeight, skirt + 0.015f);
    return {{{half - 0.04f, bottom, z},
             {half, skirt, z},
             {half, shoulder, z},
             {half - CarShell::kShoulderWidth, top, z},
             {half * 0.5f, top + kCrown * 0.8f, z},
             {0, top + kCrown, z}}};
}

/// The z of every cross-section, from the tail.
std::vector<float> Stations(const CarStyle& style, CarDetail detail) {
    constexpr int kArchSteps = 6;
    const float end = style.Length / 2;
    std::vector<float> stations{
        -end, kCornerDepth - end, style.CabinBack, style.DoorBack(), style.Cowl(), end - kCornerDepth, end};
    for (const float axle : {style.RearAxle, style.FrontAxle}) {
        // Seven cuts per arch at even angles, so they crowd towards its ends, where the curve is
        // steepest. The distant car skips them.
        for (int i = 0; detail == CarDetail::Full && i <= kArchSteps; ++i)
            stations.push_back(axle + (style.WheelRadius + kArchGap) * std::cos(kPi * i / kArchSteps));
    }
    std::ranges::sort(stations);
    // Stations less than 2 mm apart would give sliver panels. The van's cabin ends at -2.23,
    // exactly where its tail chamfer starts. The test relies on the sorting above.
    const auto repeats = std::ranges::unique(stations, [](float a, float b) { return b - a < 0.002f; });
    stations.erase(repeats.begin(), repeats.end());
    return stations;
}

/// Whether the cabin or the load bed leaves the top open here.
bool IsOpenAt(const CarStyle& style, float z) {
    return z < style.Cowl() && z > (style.Rear == CarRear::LoadBed ? kCornerDepth - style.Length / 2 : style.CabinBack);
}

void AddSlice(Coachwork& work, const Section& back, const Section& front, bool open, bool lined) {
    // A closed slice has five strips up to the middle; an open one has three and ends at the edge.
    // The lowest goes to the trim, so it stays dark.
    for (int i = Underside; i < (open ? Edge : Middle); ++i) {
        const Panel panel{back[i], back[i + 1], front[i + 1], front[i]};
        i == Underside ? AddPanel(work.Trim, panel, Charcoal) : AddPanel(work.Paint, panel, kPaint);
    }
    const auto foot = [](const Section& section) { return WithY(section[Edge], section[Underside].y); };
    // The lining hangs straight down from the edge to the height of the underside and faces
    // inwards, hiding the backs of the outer panels.
    if (open && lined) AddBackOf(work.Trim, {foot(back), back[Edge], front[Edge], foot(front)}, kLining);
}

/// A sill inside the open top's edge, on which the cabin's straight sides stand where the body curves.
Shape Ledge(const Section& back, const Section& front) {
    const Vec3 inwards = kLeft * 0.1f;
    return Shape().Quad(back[Edge], back[Edge] + inwards, front[Edge] + inwards, front[Edge], kPaint);
}

Shape EndCap(const Section& section) {
    Shape cap;
    std::vector<Vec3> corners(section.begin(), section.end());
    // The extra corner below the middle closes the half outline along the car's centre line.
    corners.push_back({0, section[Underside].y, section[Underside].z});
    // The same order of corners would face forwards at both ends, so the tail's is reversed to
    // look backwards.
    if (section[Middle].z < 0) std::ranges::reverse(corners);
    return cap.Face(corners, kPaint);
}

/// A pane in a painted frame. The frame's widths are metres: left, top, right, bottom.
void AddWindow(Coachwork& work, const Panel& outer, Vec4 frame, bool lined) {
    const auto towards = [&](int from, int to, float metres) { return Normalized(outer[to] - outer[from]) * metres; };
    // Each corner of the pane is reached by sliding along the two edges that meet there, so the
    // widths are measured along the edges, even slanted ones. Opposite widths must add up to less
    // than the edge, or the pane turns inside out.
    const Panel pane{outer[0] + towards(0, 3, frame.x) + towards(0, 1, frame.w),
                     outer[1] + towards(1, 2, frame.x) + towards(1, 0, frame.y),
                     outer[2] + towards(2, 1, frame.z) + towards(2, 3, frame.y),
                     outer[3] + towards(3, 0, frame.z) + towards(3, 2, frame.w)};
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        const Panel bar{outer[i], outer[next], pane[next], pane[i]};
        AddPanel(work.Paint, bar, kPaint);
        if (lined) AddBackOf(work.Trim, bar, kLining);
    }
    AddPanel(work.Glass, pane, DarkGlass);
}

/// Everything above the belt.
class Cabin {
public:
    // Keeps a reference to the style, which has to outlive it.
    Cabin(const CarStyle& style, CarDetail detail) : style(style), lined(detail == CarDetail::Full) {}

    void AddDoorWindow(Coachwork& door) const {
        const float back = style.DoorBack();
        // The front edge runs from the cowl up and back to the roof, through the same points as
        // the windscreen's side, so the two frames meet.
        AddWindow(door, {Foot(back), Eave(back), Eave(style.RoofFront), Foot(style.Cowl())},
                  {0.04f, Brow(), 0.07f, 0.03f}, lined);
    }

    void AddRightQuarter(Coachwork& side) const {
        const float front = style.DoorBack();
        const Panel quarter{Foot(style.CabinBack), Eave(style.RoofBack), Eave(front), Foot(front)};
        // These rears get a blank panel behind the door; the others get a side window.
        if (style.Rear == CarRear::Cargo || style.Rear == CarRear::LoadBed || style.Rear == CarRear::Spoiler) {
            AddPanel(side.Paint, quarter, kPaint);
            if (lined) AddBackOf(side.Trim, quarter, kLining);
        } else {
            AddWindow(side, quarter, {0.18f, 0.04f, 0.05f, 0.03f}, lined);
        }
    }

    void AddScreensAndRoof(Coachwork& body) const {
        const Vec3 cowl = Foot(style.Cowl()), brow = Eave(style.RoofFront);
        const Vec3 deck = Foot(style.CabinBack), nape = Eave(style.RoofBack);
        const bool tall = style.Rear == CarRear::Cargo;
        AddWindow(body, {cowl, brow, Across(brow), Across(cowl)}, {0.06f, Brow(), 0.06f, 0.06f}, lined);
        AddWindow(body, {Across(deck), Across(nape), nape, deck},
                  tall ? Vec4{0.2f, 0.25f, 0.2f, 0.2f} : Vec4{0.11f, 0.04f, 0.11f, 0.09f}, lined);
        const auto ring = [&](float inset, float rise) {
            // Three rings, each further in and higher, form a shallow dome. The eaves are kCrown
            // below the style's height, so the last ring is exactly at that height.
            const Rect plan = Rect::Between({inset - brow.x, nape.z + inset}, {brow.x - inset, brow.z - inset});
            return Ring::AtY(brow.y + rise, Corners(plan), kPaint);
        };
        body.Paint.Add(Loft({ring(0, 0), ring(0.07f, kCrown * 0.75f), ring(0.24f, kCrown)}, 0));
    }

private:
    /// The painted band above the front windows.
    float Brow() const { return style.Rear == CarRear::Cargo ? 0.26f : 0.035f; }
    // Uses the distant section, which has no arches, so a wing that humps over a wheel doesn't
    // bend the windows' foot and both details share one cabin.
    Vec3 Foot(float z) const { return SectionAt(style, z, CarDetail::Distant)[Edge]; }
    Vec3 Eave(float z) const {
        // The side leans in by at least 0.03, even where the body tapers. At the ambulance's rear
        // the inset alone gives 0.89, but the foot has drawn in to 0.90, so 0.87 is used.
        return {std::min(style.Width / 2 - style.RoofInset, Foot(z).x - 0.03f), style.Height - kCrown, z};
    }

    const CarStyle& style;
    bool lined;
};

/// Closes the bulge of the bonnet or the boot towards the cabin.
Shape Bulkhead(const Section& section) {
    Shape wall;
    return wall.Triangle(section[Edge], section[Bulge], section[Middle], kPaint)
        .Triangle(section[Edge], section[Middle], WithY(section[Middle], section[Edge].y), kPaint)
        .TwoSided();
}

}  // namespace

float BeltAt(const CarStyle& style, float z) {
    const float end = style.Length / 2;
    // Straight from the belt at the door's back to the tail's height. Ahead of the cowl the square
    // makes the bonnet leave level and fall faster towards the nose: halfway along, the saloon has
    // lost a quarter of its 0.17.
    if (z < style.DoorBack()) return Lerp(style.Belt, style.Tail, (style.DoorBack() - z) / (style.DoorBack() + end));
    const float along = Clamp01((z - style.Cowl()) / (end - style.Cowl()));
    return Lerp(style.Belt, style.Nose, along * along);
}

CarShell::CarShell(const CarStyle& style, CarDetail detail) {
    const std::vector<float> stations = Stations(style, detail);
    Coachwork side;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        // A slice is judged by its middle, because its ends lie right on the borders of door and
        // cabin. Those borders are stations themselves, so a slice doesn't straddle them.
        const float z = (stations[i - 1] + stations[i]) / 2;
        const Section back = SectionAt(style, stations[i - 1], detail), front = SectionAt(style, stations[i], detail);
        const bool open = IsOpenAt(style, z), isDoor = open && z > style.DoorBack();
        AddSlice(isDoor ? RightDoor : side, back, front, open, detail == CarDetail::Full);
        if (open && !isDoor) side.Paint.Add(Ledge(back, front));
    }
    for (const float z : {stations.front(), stations.back()}) side.Paint.Add(EndCap(SectionAt(style, z, detail)));
    // A load bed's top stays open behind the cabin, so there is no bulge to close.
    if (style.Rear != CarRear::LoadBed) side.Paint.Add(Bulkhead(SectionAt(style, style.CabinBack, detail)));

    const Cabin cabin(style, detail);
    cabin.AddDoorWindow(RightDoor);
    cabin.AddRightQuarter(side);
    Body.Paint.AddPair(side.Paint);
    Body.Trim.AddPair(side.Trim);
    Body.Glass.AddPair(side.Glass);
    cabin.AddScreensAndRoof(Body);
    // Comes last so that both halves and the roof are in place; smoothed earlier, the bonnet would
    // keep a seam along its middle.
    Body.Paint.Smooth(kCreaseDegrees);
}

}  // namespace Content
