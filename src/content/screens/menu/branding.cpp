/*
 * Paints the round lighthouse emblem in code and builds the pieces that screens share with it:
 * emblem, wordmark, dark backdrop and spinner. PaintEmblem returns the picture as bytes, and
 * AddEmblem wraps it in one texture that all its callers share. The spinner's animation graph is
 * likewise made once and reused.
 */
#include "content/art/kit/painting.h"
#include "content/screens/common.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "engine/render/texture.h"

namespace Content {
namespace {

void PaintLighthouse(Painting& emblem) {
    constexpr Vec2 kLamp{256, 352};
    for (const float side : {-1.0f, 1.0f}) {
        emblem.Polygon({kLamp, kLamp + Vec2{side * 260, -62}, kLamp + Vec2{side * 260, 62}},
                       Palette::Amber.WithAlpha(0.9f));
    }
    emblem.Glow(kLamp, 130, Palette::LampLight);
    const auto band = [&](float bottom, float top, Color color) {
        // The tower narrows from a half width of 62 at y 110 to 36 at 310. The coral stripes ask
        // the same function, so they follow the slope: the one from 160 to 200 goes from 55.5 to
        // 50.3.
        const auto half = [](float y) { return Lerp(62.0f, 36.0f, InverseLerp(110, 310, y)); };
        emblem.Polygon({{kLamp.x - half(bottom), bottom},
                        {kLamp.x + half(bottom), bottom},
                        {kLamp.x + half(top), top},
                        {kLamp.x - half(top), top}},
                       color);
    };
    band(90, 310, Palette::White);
    band(160, 200, Palette::Coral);
    band(240, 276, Palette::Coral);
    emblem.RoundedBox({228, 320, 56, 62}, 6, Colors::White).RoundedBox({204, 306, 104, 18}, 8, Theme::Ink);
    emblem.Polygon({{214, 378}, {298, 378}, {256, 424}}, Palette::Coral);
}

}  // namespace

std::vector<std::uint8_t> PaintEmblem() {
    Painting emblem(kEmblemSide, kEmblemSide);
    emblem.Gradient(emblem.Whole(), Palette::Blue, Theme::Ink);
    PaintLighthouse(emblem);
    const Vec2 centre = emblem.Whole().Center();
    // Runs after the lighthouse so that the sea covers the tower's foot, which starts at y 90,
    // below a waterline near 138. Distances serve directly as blend weights, which makes edges one
    // unit soft and needs Lerp to hold weights outside 0 to 1 at its ends. The outer 16 units stay
    // white as a rim.
    emblem.Shade(emblem.Whole(), [&](Vec2 at, Color color) {
        color = Lerp(color, Palette::Sea, 138 + 9 * std::sin(at.x / 22) - at.y);
        color = Lerp(color, Palette::Teal.Shaded(0.8f), 92 + 9 * std::cos(at.x / 22) - at.y);
        const float toRim = centre.x - 2 - Distance(at, centre);
        return Lerp(Palette::White, color, toRim - 16).WithAlpha(Clamp01(toRim));
    });
    return emblem.Bytes();
}

Widget AddEmblem(Widget parent, float size) {
    static const auto texture = std::make_shared<Texture>("Emblem", Int2(kEmblemSide), PaintEmblem);
    const Widget emblem = parent.Shape("Emblem", Ui::Picture{texture}).Sized(size, size);
    emblem.Get<Ui::Image>().PreserveAspect = true;
    return emblem;
}

Widget AddWordmark(Widget parent, float size) {
    const Ui::TextStyle style{.Size = size, .Weight = Ui::Weight::Black, .LineHeight = 1, .Wraps = false};
    return parent.Label("Wordmark", "HARBOR<color=#FFB628>LIGHT</color>", style).Shadowed();
}

Widget AddNightBlue(Widget parent) {
    const Ui::RoundedBox sky{.Start = Theme::Ink, .End = Palette::Navy};
    return parent.Shape("NightBlue", sky).Fill(-Theme::Tight).Blocking();
}

Widget AddSpinner(Widget parent, float size) {
    // The clip finds its target by the name Arc, so the child below must keep that name. A full
    // turn with linear easing ends where it began, which hides the seam of the loop.
    static const Graph spin =
        GraphOf(ClipBuilder("Spin", 1).Loop().Rotate("Arc", {{0, kZero}, {1, {0, 0, -360}, Easing::Linear}}));
    const Ui::RoundedBox ring{.Radius = size, .Outline = size / 8};
    const Widget spinner = parent.Shape("Spinner", ring, Theme::Raised).Sized(size, size);
    Ui::Image& arc = spinner.Shape("Arc", ring, Theme::Accent).Get<Ui::Image>();
    arc.Filling = Ui::FillMethod::Radial;
    arc.FillAmount = 0.3f;
    // Unscaled, so the arc keeps turning even while game time stands still.
    spinner.Add<Animator>(spin).UsesUnscaledTime = true;
    return spinner;
}

}  // namespace Content
