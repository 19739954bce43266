/*
 * Paints the wheel's pictures in code, with y upwards and lengths in pixels. The public functions
 * pass a name, a size and a painter to one helper, which makes the texture and wraps it as a
 * sprite. Most painters work in layers: a dark shape a little larger than the figure, then the
 * fill, then highlights, so the order of calls decides what stays visible. Prize pictures are also
 * kept in a static map and reused by name.
 */
#include "content/art/wheel/wheel_pictures.h"

#include <cmath>
#include <functional>
#include <map>

#include "content/art/kit/models.h"
#include "content/art/kit/painting.h"
#include "content/art/palette.h"

namespace Content {
namespace {

// The prize painters use fixed coordinates for a square of this size, with its middle at 64, so a
// change here means changing them too.
constexpr int kPrizePixels = 128;
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

constexpr Color kGold = Color::Hex(0xFFC93C), kDeepGold = Color::Hex(0xC98A12), kPaleGold = Color::Hex(0xFFF0A8);
constexpr Color kOutline = Color::Hex(0x3B2410, 0.9f);

// The callback holds copies of the size and the painter, so it does not lean on this call's
// arguments. Callers whose picture varies put the variant into the name, as with the wedge's
// degrees, to keep the textures apart.
Engine::Ui::Sprite Painted(std::string name, Int2 size, std::function<void(Painting&)> paint) {
    TexturePtr texture = ToTexture(std::move(name), size, [size, paint] {
        Painting picture(size.x, size.y);
        paint(picture);
        return picture;
    });
    // Mipmaps keep the picture smooth where it is shown smaller than it was painted.
    texture->HasMipmaps = true;
    return Engine::Ui::Picture{.Texture = texture};
}

/// Points of a star with `points` tips around `centre`.
Outline Star(Vec2 centre, float outer, float inner, int points) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, so five points give ten corners, 36 degrees apart. Sine for
        // x and cosine for y put the first tip straight up and go round clockwise.
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        star.push_back(centre + radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    return star;
}

void Coin(Painting& p, Vec2 centre, float radius) {
    p.Disc(centre, radius + 3, kOutline);
    p.Disc(centre, radius, kDeepGold);
    // The lighter face is 4 smaller and shifted up and left, which leaves the dark rim thicker at
    // the lower right. The shift is shorter than 4, so the face stays inside the rim.
    p.Disc(centre + Vec2(-1, 2), radius - 4, kGold);
    p.Circle(centre, radius * 0.62f, 3, kDeepGold);
    p.Polygon(Star(centre, radius * 0.42f, radius * 0.18f, 5), kDeepGold);
    p.Line(centre + Vec2(-radius * 0.55f, radius * 0.3f), centre + Vec2(-radius * 0.25f, radius * 0.62f), 3,
           kPaleGold.WithAlpha(0.8f));
}

/// A coin seen edge-on in a stack.
void StackedCoin(Painting& p, Vec2 centre, float radius) {
    // The coin's thickness is the same ellipse drawn 5 lower and then covered by the face. At
    // radius 30 the outline reaches 18.4 below the centre but 10.4 above it, where the face
    // reaches 11.4, so it shows along the lower edge and not at the top.
    const Outline face = Ellipse({radius, radius * 0.38f}, 32, centre);
    p.Polygon(Ellipse({radius + 3, radius * 0.38f + 3}, 32, centre + Vec2(0, -4)), kOutline);
    p.Polygon(Ellipse({radius, radius * 0.38f}, 32, centre + Vec2(0, -5)), kDeepGold);
    p.Polygon(face, kGold);
    p.Polygon(Ellipse({radius * 0.6f, radius * 0.2f}, 24, centre), kDeepGold.WithAlpha(0.6f));
}

void PaintCoins(Painting& p, int stacked) {
    // The stack is painted from the bottom up, so a higher coin covers the one below: three coins
    // stand at heights 30, 43 and 56. The upright coin comes last and overlaps the stack's right
    // side.
    for (int i = 0; i < stacked; ++i) StackedCoin(p, {46, 30 + 13.0f * static_cast<float>(i)}, 30);
    Coin(p, {84, 58}, 32);
}

// `size` is the half width and also the depth of the point below `centre`; the flat top is only
// 0.8 of it above. At size 46 around (64, 60) the gem runs from about y = 14 to 97, before its
// outline.
void Gem(Painting& p, Vec2 centre, float size, Color color) {
    const Outline body = {centre + Vec2(-size, size * 0.35f), centre + Vec2(-size * 0.55f, size * 0.8f),
                          centre + Vec2(size * 0.55f, size * 0.8f), centre + Vec2(size, size * 0.35f),
                          centre + Vec2(0, -size)};
    // A negative inset grows the shape, here by 4, and the body painted next leaves that border
    // showing.
    p.Polygon(Inset(body, -4), kOutline);
    p.Polygon(body, color);
    const Color light = Lerp(color, Colors::White, 0.45f);
    p.Polygon({centre + Vec2(-size * 0.55f, size * 0.8f), centre + Vec2(size * 0.55f, size * 0.8f),
               centre + Vec2(size * 0.3f, size * 0.35f), centre + Vec2(-size * 0.3f, size * 0.35f)},
              light);
    p.Polygon(
        {centre + Vec2(-size * 0.3f, size * 0.35f), centre + Vec2(size * 0.3f, size * 0.35f), centre + Vec2(0, -size)},
        Lerp(color, Colors::White, 0.2f));
    p.Line(centre + Vec2(-size * 0.6f, size * 0.45f), centre + Vec2(-size * 0.3f, size * 0.7f), 3,
           Colors::White.WithAlpha(0.8f));
}

// Any count but 1 gives the pair, of which the pink gem is painted second and overlaps the violet
// one.
void PaintGems(Painting& p, int count) {
    if (count == 1) {
        Gem(p, {64, 60}, 46, Palette::Violet);
        return;
    }
    Gem(p, {44, 52}, 34, Palette::Violet);
    Gem(p, {86, 70}, 34, Palette::Pink);
}

void PaintSpin(Painting& p) {
    const Vec2 centre{64, 64};
    p.Circle(centre, 44, 20, kOutline);
    p.Circle(centre, 44, 13, Palette::Teal);
    // The ring's gap, where the arrow points on.
    p.Polygon({centre + Vec2(4, 30), centre + Vec2(40, 70), centre + Vec2(4, 70)}, Colors::Clear);
    // Clears a block of the ring, from (60, 84) to (100, 128). It has to come after both circles
    // and before the arrow, which reaches into the same block and would be wiped with it.
    p.Shade(Rect{60, 84, 40, 44}, [](Vec2, Color) { return Colors::Clear; });
    p.Polygon({{50, 92}, {80, 118}, {80, 66}}, kOutline);
    p.Polygon({{56, 92}, {76, 110}, {76, 74}}, Lerp(Palette::Teal, Colors::White, 0.3f));
    p.Write("+1", Rect{40, 44, 48, 40}, Colors::White, 0.22f);
}

void PaintPan(Painting& p) {
    // The handle goes first: its upper end lies within the pan's disc, which then hides the joint.
    p.Line({70, 58}, {120, 14}, 16, kOutline);
    p.Line({72, 56}, {118, 16}, 10, Palette::Bark);
    p.Disc({50, 74}, 44, kOutline);
    p.Disc({50, 74}, 40, Palette::Steel);
    p.Disc({50, 74}, 31, Palette::Charcoal);
    p.Line({32, 88}, {44, 98}, 5, Colors::White.WithAlpha(0.35f));
}

void PaintBalloon(Painting& p) {
    p.Line({64, 30}, {56, 18}, 3, Palette::Charcoal);
    p.Line({56, 18}, {66, 6}, 3, Palette::Charcoal);
    // The knot's top reaches y = 40 and the balloon's outline comes down to 36, so the body
    // painted afterwards covers the join.
    p.Polygon({{58, 32}, {70, 32}, {64, 40}}, Palette::Red);
    p.Polygon(Ellipse({37, 44}, 40, {64, 80}), kOutline);
    p.Polygon(Ellipse({33, 40}, 40, {64, 80}), Palette::Red);
    p.Polygon(Ellipse({9, 15}, 20, {50, 96}), Colors::White.WithAlpha(0.55f));
}

void PaintJackpot(Painting& p) {
    const Vec2 centre{64, 62};
    p.Glow(centre, 64, kPaleGold.WithAlpha(0.7f));
    p.Polygon(Star(centre, 60, 26, 5), kOutline);
    p.Polygon(Star(centre, 54, 22, 5), kDeepGold);
    p.Polygon(Star(centre + Vec2(-2, 3), 46, 18, 5), kGold);
    p.Write("777", Rect{38, 48, 52, 24}, Palette::Red, 0.24f);
}

void PaintLost(Painting& p) {
    const Vec2 centre{64, 64};
    p.Disc(centre, 50, kOutline);
    p.Disc(centre, 46, Palette::Powder);
    p.Disc({48, 76}, 6, Palette::Navy);
    p.Disc({80, 76}, 6, Palette::Navy);
    // The mouth is eight short lines along an arc from 200 to 336 degrees. The sine is negative
    // there and its sign is flipped, so the arc bulges upwards from its centre below the face's
    // middle, and reads as a frown.
    for (int i = 0; i < 8; ++i) {
        const float a = (200 + 17.0f * static_cast<float>(i)) * kDegrees;
        const float b = (200 + 17.0f * static_cast<float>(i + 1)) * kDegrees;
        p.Line(centre + Vec2(0, -34) + 22.0f * Vec2(std::cos(a), -std::sin(a)),
               centre + Vec2(0, -34) + 22.0f * Vec2(std::cos(b), -std::sin(b)), 5, Palette::Navy);
    }
    p.Polygon(Ellipse({5, 8}, 16, {88, 60}), Palette::Sky);
}

// Also stands in for prize names that have no painter of their own.
void PaintStar(Painting& p) {
    p.Polygon(Star({64, 62}, 56, 24, 5), kOutline);
    p.Polygon(Star({64, 62}, 50, 20, 5), kGold);
}

}  // namespace

Engine::Ui::Sprite WheelWedge(int degrees) {
    constexpr int kRadius = 256;
    const float half = static_cast<float>(degrees) / 2 * kDegrees;
    // The width is the chord of the rim plus 4 pixels for the soft sides. For 30 degrees that is
    // 512 * sin(15°) = 132.5, rounded up to 133, so 137. This holds up to 180 degrees; beyond that
    // the chord shrinks again while the sector widens.
    const int width = static_cast<int>(std::ceil(2 * kRadius * std::sin(half))) + 4;
    return Painted(fmt::format("Wheel Wedge {}", degrees), {width, kRadius}, [half, width](Painting& p) {
        const Vec2 tip{static_cast<float>(width) / 2, 0};
        p.Shade(p.Whole(), [half, tip](Vec2 at, Color) {
            const Vec2 out = at - tip;
            const float reach = Length(out);
            // Measured from straight up, and without sign, so that one test serves both sides.
            const float angle = std::abs(std::atan2(out.x, out.y));
            // An angle times the distance from the tip is a length in pixels, so both factors fade
            // over one pixel: a point exactly on an edge gets 0.5, and half a pixel further in it
            // gets 1.
            const float inside = Clamp01((half - angle) * reach + 0.5f) * Clamp01(kRadius - reach + 0.5f);
            const float depth = reach / kRadius;
            // Darker at the hub, a lit band just inside the rim, and pale seams along the sides.
            float light = 0.72f + 0.28f * depth;
            // With a radius of 256, the lit band lies between about 220 and 238 pixels from the
            // tip.
            if (depth > 0.86f && depth < 0.93f) light = 1.08f;
            // The seam is strongest at the side and gone 5 pixels inside; 2.5 pixels in it is 0.5,
            // which mixes in 0.3 of the pale colour.
            const float seam = Clamp01(1 - (half - angle) * reach / 5);
            Color color = Lerp(Colors::White * light, Color(1.3f, 1.3f, 1.3f), 0.6f * seam);
            // Replaces the alpha left over from scaling and mixing, so the coverage alone shapes
            // the sector.
            return color.WithAlpha(inside);
        });
    });
}

// Both states share the size and the outer discs, so swapping them does not shift the lamp. The
// glow must be painted first to stay behind it.
Engine::Ui::Sprite WheelLamp(bool lit) {
    return Painted(lit ? "Wheel Lamp On" : "Wheel Lamp Off", {64, 64}, [lit](Painting& p) {
        const Vec2 centre{32, 32};
        if (lit) p.Glow(centre, 32, Color::Hex(0xFFE27A, 0.9f));
        p.Disc(centre, 17, Color::Hex(0x4A3210));
        p.Disc(centre, 14, lit ? Color::Hex(0xFFF6C8) : Color::Hex(0x8A6A2C));
        if (lit) p.Disc(centre, 9, Colors::White);
        p.Disc(centre + Vec2(-5, 5), 4, Colors::White.WithAlpha(lit ? 0.9f : 0.35f));
    });
}

Engine::Ui::Sprite WheelPeg() {
    return Painted("Wheel Peg", {32, 32}, [](Painting& p) {
        p.Disc({16, 16}, 13, kOutline);
        p.Disc({16, 16}, 10, kGold);
        p.Disc({14, 18}, 4, kPaleGold);
    });
}

Engine::Ui::Sprite WheelPointer() {
    return Painted("Wheel Pointer", {112, 144}, [](Painting& p) {
        const Vec2 hub{56, 96};
        Outline shape;
        // Round at the top, narrowing to the tip below.
        for (int i = 0; i <= 24; ++i) {
            // Twenty-five points run clockwise from 215 to 505 degrees, which is 145 again. That
            // leaves 70 degrees open, centred on straight down, and the tip added after the loop
            // closes it with two straight sides.
            const float angle = (215 + 290.0f * static_cast<float>(i) / 24) * kDegrees;
            shape.push_back(hub + 40.0f * Vec2(std::sin(angle), std::cos(angle)));
        }
        shape.push_back({56, 4});
        p.Polygon(Inset(shape, -6), kOutline);
        p.Polygon(shape, Palette::Red);
        p.Polygon(Inset(shape, 10), Color::Hex(0xF25A4A));
        p.Disc(hub, 16, kOutline);
        p.Disc(hub, 12, kGold);
        p.Disc(hub + Vec2(-4, 4), 4, kPaleGold);
    });
}

Engine::Ui::Sprite WheelPrizePicture(std::string_view prize) {
    using Paint = void (*)(Painting&);
    static const std::map<std::string_view, Paint, std::less<>> kPainters = {
        {"100", [](Painting& p) { PaintGems(p, 1); }},
        {"200", [](Painting& p) { PaintGems(p, 2); }},
        {"1000", [](Painting& p) { PaintCoins(p, 1); }},
        {"2000", [](Painting& p) { PaintCoins(p, 2); }},
        {"3000", [](Painting& p) { PaintCoins(p, 3); }},
        {"spin", PaintSpin},
        {"pan", PaintPan},
        {"balloon", PaintBalloon},
        {"jackpot", PaintJackpot},
        {"lost", PaintLost},
    };
    // Holds finished sprites for the life of the program. Keys are owned strings, as the caller's
    // view may not last, while `std::less<>` allows looking them up by view without making a
    // string. There is no lock, so calls must not overlap between threads.
    static std::map<std::string, Engine::Ui::Sprite, std::less<>> made;
    if (const auto found = made.find(prize); found != made.end()) return found->second;
    const auto painter = kPainters.find(prize);
    const Paint paint = painter == kPainters.end() ? PaintStar : painter->second;
    // An unknown name is stored under its own key too, so its star is painted as a separate
    // picture.
    return made[std::string(prize)] =
               Painted(fmt::format("Wheel Prize {}", prize), Int2(kPrizePixels), [paint](Painting& p) { paint(p); });
}

Engine::Ui::Sprite WheelRays() {
    return Painted("Wheel Rays", {256, 256}, [](Painting& p) {
        p.Shade(p.Whole(), [](Vec2 at, Color) {
            const Vec2 out = at - Vec2(128, 128);
            const float reach = Length(out) / 128;
            const float angle = std::atan2(out.x, out.y);
            // The cosine repeats 12 times round the circle, giving a ray every 30 degrees. A ray
            // is full where the cosine is above 2/3 and gone below 1/3, with a soft flank between.
            const float ray = Clamp01(std::cos(angle * 12) * 3 - 1);
            // Fades with distance: 0.8 at the centre of a ray, 0.4 halfway out and nothing from
            // the circle's edge, so the corners stay empty.
            return Colors::White.WithAlpha(ray * Clamp01(1 - reach) * 0.8f);
        });
    });
}

}  // namespace Content
