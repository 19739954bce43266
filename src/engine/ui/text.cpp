/*
 * Measures and paints a text component, and sets its text again only when the value, style or area
 * has changed. Measuring and painting have separate caches, since they set the same text in
 * different areas and would keep evicting each other.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace Engine::Ui {
namespace {

constexpr Vec2 kShadowOffset{0.03f, -0.07f};  // Ems.
constexpr float kOutlineWidth = 0.08f;        // Ems.
constexpr int kOutlineCopies = 8;
constexpr float kUnbounded = 1e6f;

}  // namespace

// The reference points into the cache, so its content changes with the next call that has other
// inputs.
const SetText& Text::Cache::Of(const Text& text, Vec2 area) {
    if (text.Value != Value || text.Style != Style || area != Area) {
        *this = {text.Value, text.Style, area, Typeset(text.Value, text.Style, area)};
    }
    return Result;
}

const SetText& Text::Setting() const { return placed.Of(*this, Frame().Size()); }

float Text::PreferredLength(Axis axis) const {
    // The height depends on where lines break, so it is measured in the current width; the width
    // is measured with room to spare.
    const Vec2 room{axis == Horizontal ? kUnbounded : Frame().Size().x, kUnbounded};
    return std::ceil(measured[axis].Of(*this, room).Extent[axis]);
}

void Text::Paint(Painter& painter, Rect area) const {
    const SetText& text = Setting();
    if (Plate.a > 0 && !text.Glyphs.empty()) {
        // The lines stand where the typesetter aligned them within the area.
        const Vec2 corner = area.Min() + (area.Size() - text.Extent) * Style.Alignment;
        const Rect plate = Rect::Between(corner - PlatePadding, corner + text.Extent + PlatePadding);
        painter.DrawBox(plate, {.Radius = plate.height / 2, .Start = Plate, .End = Plate});
    }
    const auto drawCopy = [&](Vec2 offset, Engine::Color color) {
        if (color.a > 0)
            painter.DrawText(text, area.Min() + offset * text.Size, color.WithAlpha(color.a * Color.a), true);
    };
    drawCopy(kShadowOffset, Shadow);
    // The copies stand 45 degrees apart; at size 20 each lies 1.6 units out. The text itself comes
    // last, to cover their middle.
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        const float angle = kTau * copy / kOutlineCopies;
        drawCopy(Vec2{std::cos(angle), std::sin(angle)} * kOutlineWidth, Outline);
    }
    painter.DrawText(text, area.Min(), Color);
}

}  // namespace Engine::Ui
