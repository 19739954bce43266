/*
 * Paints antialiased shapes into a buffer of four bytes a pixel, with colour not multiplied by
 * alpha. Most shapes pass `Cover` a function that gives the colour at a pixel's centre, usually
 * from its distance to the shape's edge by way of `Edged`, and `Blend` lays the result over the
 * pixel. `Write` draws the strokes from `Letter` as lines. `Stamp`, `Shade` and `Premultiply`
 * overwrite pixels instead, so the order of calls shapes the picture.
 */
#include "content/art/kit/painting.h"

#include <algorithm>
#include <stdexcept>

#include "content/art/kit/lettering.h"

namespace Content {
namespace {

constexpr int kChannels = 4;

// Adding a half rounds to the nearest step: 0.5 becomes 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

/// `color` as far as it covers a pixel whose centre lies `outside` pixels beyond its edge.
Color Edged(Color color, float outside) { return color.WithAlpha(color.a * Clamp01(0.5f - outside)); }

// Signed distance to a rounded box, negative inside. The box is shrunk by the radius, measured,
// and the radius taken off again: for a 10 by 10 box of radius 2, the point 5 right of the centre
// gives 2 + 0 - 2 = 0, just on the edge.
float OutsideBox(Vec2 point, Rect box, float radius) {
    const Vec2 beyond = glm::abs(point - box.Center()) - box.Size() / 2.0f + radius;
    return Length(glm::max(beyond, Vec2{})) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Rect Around(Vec2 centre, float radius) { return Rect::Between(centre - radius, centre + radius); }

// A repeatable pseudo-random value from 0 to 1 for each grid point. The sums are unsigned so that
// overflow wraps in a defined way.
float LatticeValue(int x, int y, int seed) {
    std::uint32_t bits = x * 374761393u + y * 668265263u + seed * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return ((bits ^ bits >> 16) & 0xFFFF) / 65535.0f;
}

}  // namespace

Painting::Painting(int width, int height, Color ground)
    : width(width), height(height), bytes(width * height * kChannels) {
    // The first pixel serves as the pattern for the rest, so a painting needs at least one pixel.
    Set(0, 0, ground);
    if (ground == Colors::Clear) return;
    for (std::size_t i = kChannels; i < bytes.size(); i += kChannels) std::copy_n(bytes.data(), kChannels, &bytes[i]);
}

Color Painting::At(int x, int y) const {
    // The place is not checked, so callers must keep within the painting.
    const std::uint8_t* pixel = &bytes[(y * width + x) * kChannels];
    return Color{1.0f * pixel[0], 1.0f * pixel[1], 1.0f * pixel[2], 1.0f * pixel[3]} * (1 / 255.0f);
}

void Painting::Set(int x, int y, Color color) {
    std::ranges::copy(std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                      &bytes[(y * width + x) * kChannels]);
}

void Painting::Blend(int x, int y, Color color) {
    if (color.a <= 0) return;
    if (color.a >= 1) return Set(x, y, color);
    const Color under = At(x, y);
    // An alpha of 0.5 over 0.5 gives 0.75, and the new colour then weighs 0.5 / 0.75, or two
    // thirds. The early return above keeps this divisor above zero.
    const float alpha = color.a + under.a * (1 - color.a);
    Set(x, y, Lerp(under, color, color.a / alpha).WithAlpha(alpha));
}

void Painting::Cover(Rect area, const auto& colorAt) {
    // Clipping here lets shapes hang over the painting's edge. An area from 1.2 to 3.1 touches
    // pixels 1, 2 and 3.
    const int left = std::max(0, FloorToInt(area.x)), right = std::min(width, CeilToInt(area.Max().x));
    const int bottom = std::max(0, FloorToInt(area.y)), top = std::min(height, CeilToInt(area.Max().y));
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) Blend(x, y, colorAt(Vec2{x + 0.5f, y + 0.5f}));
    }
}

Painting& Painting::Fill(Rect area, Color color) { return Gradient(area, color, color); }

Painting& Painting::Gradient(Rect area, Color bottom, Color top) {
    Cover(area, [&](Vec2 at) {
        // The width and height of the pixel's overlap with the area give its exact cover: a left
        // edge at 2.25 leaves 0.75 of pixel 2.
        const Vec2 covered = glm::min(at + 0.5f, area.Max()) - glm::max(at - 0.5f, area.Min());
        const Color color = Lerp(bottom, top, (at.y - area.y) / area.height);
        return color.WithAlpha(color.a * covered.x * covered.y);
    });
    return *this;
}

Painting& Painting::RoundedBox(Rect area, float radius, Color color) {
    Cover(area, [&](Vec2 at) { return Edged(color, OutsideBox(at, area, radius)); });
    return *this;
}

Painting& Painting::Disc(Vec2 centre, float radius, Color color) { return Line(centre, centre, 2 * radius, color); }

// The radius runs to the middle of the ring: radius 10 and thickness 4 cover 8 to 12.
Painting& Painting::Circle(Vec2 centre, float radius, float thickness, Color color) {
    Cover(Around(centre, radius + thickness),
          [&](Vec2 at) { return Edged(color, std::abs(Distance(at, centre) - radius) - thickness / 2); });
    return *this;
}

Painting& Painting::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    Cover(BoundsOf({from, to}).Expanded(thickness / 2),
          [&](Vec2 at) { return Edged(color, DistanceToSegment(at, from, to) - thickness / 2); });
    return *this;
}

// Distance to the edge counts as negative inside. A pixel centred on an edge is half covered, so
// two polygons that share the edge leave 0.75 there, not 1; overlap them where no seam may show.
Painting& Painting::Polygon(const Outline& outline, Color color) {
    Cover(BoundsOf(outline),
          [&](Vec2 at) { return Edged(color, DistanceToEdge(outline, at) * (Encloses(outline, at) ? -1 : 1)); });
    return *this;
}

Painting& Painting::Glow(Vec2 centre, float radius, Color color) {
    Cover(Around(centre, radius),
          [&](Vec2 at) { return color.WithAlpha(SmoothStep(color.a, 0, Distance(at, centre) / radius)); });
    return *this;
}

Painting& Painting::Write(std::string_view text, Rect area, Color color, float weight) {
    const Lettering lettering = Letter(text);
    // Strokes reach half their thickness beyond the letters on every side, hence the added weight:
    // at 0.17, an area 117 high holds letters of 100 if the width allows.
    const float size = std::min(area.height / (1 + weight), area.width / (lettering.Width + weight));
    const Vec2 origin = area.Center() - Vec2{lettering.Width, 1} * (size / 2);
    for (const auto& [from, to] : lettering.Strokes)
        Line(origin + from * size, origin + to * size, size * weight, color);
    return *this;
}

Painting& Painting::Stamp(const Painting& other, Int2 corner) {
    // Checked before copying, since whole rows are written straight into the buffer, alpha
    // included.
    if (corner.x < 0 || corner.y < 0 || corner.x + other.width > width || corner.y + other.height > height) {
        throw std::out_of_range("A stamp does not fit on its painting");
    }
    for (int y = 0; y < other.height; ++y) {
        std::copy_n(&other.bytes[y * other.width * kChannels], other.width * kChannels,
                    &bytes[((corner.y + y) * width + corner.x) * kChannels]);
    }
    return *this;
}

Painting& Painting::Premultiply(float brightness) {
    const int scale = ToByte(brightness);
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel < end; pixel += kChannels) {
        // Not to be repeated: white at alpha 128 becomes 128, and a second call makes it 64.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(pixel[i] * pixel[3] * scale / (255 * 255));
    }
    return *this;
}

Painting& Painting::Mottle(float size, float amount, int seed) {
    // A whole number of blotches must fit for the edges to match: a width of 256 at size 100 gets
    // 2 blotches of 128.
    const Int2 period = glm::max(Int2(Whole().Size() / size), Int2{1});
    const Vec2 scale = Vec2(period) / Whole().Size();
    return Shade(Whole(), [&](Vec2 at, Color color) {
        // Noise from 0 to 1 becomes a factor from 1 - `amount` to 1 + `amount`.
        return color.Shaded(1 + amount * (2 * TilingNoise(at * scale, period, seed) - 1));
    });
}

Painting& Painting::Shade(Rect area, const std::function<Color(Vec2, Color)>& shade) {
    area = area.Intersection(Whole());
    // The area is rounded to whole pixels, so its edges are not softened as in `Cover`.
    for (int y = RoundToInt(area.y); y < RoundToInt(area.Max().y); ++y) {
        for (int x = RoundToInt(area.x); x < RoundToInt(area.Max().x); ++x) {
            Set(x, y, shade({x + 0.5f, y + 0.5f}, At(x, y)));
        }
    }
    return *this;
}

float TilingNoise(Vec2 at, Int2 period, int seed) {
    // `glm::mod` rounds down, so negative places also land within the period.
    const Vec2 wrapped = glm::mod(at, Vec2(period));
    const Int2 cell = Int2(wrapped);
    const Vec2 within = wrapped - Vec2(cell);
    const auto value = [&](int dx, int dy) {
        // The last cell blends into the first: with a period of 4, cell 3 takes its far values
        // from cell 0.
        return LatticeValue((cell.x + dx) % period.x, (cell.y + dy) % period.y, seed);
    };
    return SmoothStep(SmoothStep(value(0, 0), value(1, 0), within.x), SmoothStep(value(0, 1), value(1, 1), within.x),
                      within.y);
}

Painting SoftDot(int size) {
    // The ground is white even where it is clear, so only alpha varies across the dot.
    Painting dot(size, size, Colors::White.WithAlpha(0));
    dot.Glow(dot.Whole().Center(), size / 2.0f, Colors::White);
    return dot;
}

}  // namespace Content
