/*
 * Paints a sprite, or part of a texture, into a rectangle. Image::Paint first corrects the area
 * for the aspect, then multiplies its colour into the painter's tint, and last limits what shows
 * by adding clips before the sprite is drawn. The sprite is drawn at its full area even when
 * partly filled, so filling uncovers it rather than squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace Engine::Ui {
namespace {

Rect FitInto(Rect area, Vec2 proportions) {
    const Vec2 size = proportions * std::min(area.width / proportions.x, area.height / proportions.y);
    return Rect::Between(area.Center() - size * 0.5f, area.Center() + size * 0.5f);
}

void DrawSliced(Painter& painter, Rect area, const Picture& picture) {
    const Margins& border = picture.Border;
    const Vec2 texels = picture.Texture->Size();
    // Borders shrink together in an area too small for them.
    const Vec2 room = glm::min(Vec2(1), area.Size() / glm::max(border.Total(), Vec2(1)));
    // Nine quads lie between four cuts on either axis. With borders of 10 left and right in an
    // area 10 wide, room is 0.5, the cuts fall at 0, 5, 5 and 10, and the middle column has no
    // width.
    const Vec2 cuts[] = {area.Min(), area.Min() + border.Low * room, area.Max() - border.High * room, area.Max()};
    const Vec2 uvs[] = {{0, 0}, border.Low / texels, 1.0f - border.High / texels, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.DrawQuad(Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}), picture.Texture,
                             Rect::Between({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
    }
}

void DrawSprite(Painter& painter, Rect area, const Sprite& sprite) {
    if (const auto* box = std::get_if<RoundedBox>(&sprite)) return painter.DrawBox(area, *box);
    if (const auto* icon = std::get_if<Icon>(&sprite)) {
        return painter.DrawGlyph(Font::ForIcons(), icon->Code, area.Min(), area.height, Colors::White);
    }
    const auto* picture = std::get_if<Picture>(&sprite);
    if (picture && picture->Texture) return DrawSliced(painter, area, *picture);
    painter.DrawQuad(area);
}

Rect FilledPart(Rect area, FillMethod method, float amount) {
    // The share that stays hidden. At an amount of 0.25, a width of 200 leaves 150 hidden, so
    // FromRight starts 150 from the left edge.
    const Vec2 rest = area.Size() * (1 - amount);
    switch (method) {
        case FillMethod::FromRight: return Rect::Between(area.Min() + Vec2{rest.x, 0}, area.Max());
        case FillMethod::FromBottom: return Rect::Between(area.Min(), area.Max() - Vec2{0, rest.y});
        case FillMethod::FromTop: return Rect::Between(area.Min() + Vec2{0, rest.y}, area.Max());
        default: return Rect::Between(area.Min(), area.Max() - Vec2{rest.x, 0});
    }
}

/// Shares of a turn, clockwise from the top and at most half a turn apart.
void DrawSector(Painter& painter, Rect area, const Sprite& sprite, float from, float to) {
    if (to <= from) return;
    const auto rim = [&](float share) {
        // Scaling by the area's size makes an eighth of a turn point through the corner, whatever
        // the proportions.
        return area.Center() + Vec2{std::sin(share * kTau), std::cos(share * kTau)} * area.Size();
    };
    // The two clips below belong to this sector alone; left in place, the first half of a radial
    // fill would cut away the second.
    const std::size_t clips = painter.Now.Clips.size();
    painter.ClipLeftOf(rim(from), area.Center());
    painter.ClipLeftOf(area.Center(), rim(to));
    DrawSprite(painter, area, sprite);
    painter.Now.Clips.resize(clips);
}

}  // namespace

void Image::Paint(Painter& painter, Rect area) const {
    const auto* picture = std::get_if<Picture>(&Sprite);
    if (std::holds_alternative<Icon>(Sprite)) area = FitInto(area, {1, 1});
    if (PreserveAspect && picture && picture->Texture) area = FitInto(area, picture->Texture->Size());

    painter.Now.Tint = painter.Now.Tint * Color;
    if (FillAmount >= 1) return DrawSprite(painter, area, Sprite);
    if (Filling == FillMethod::Radial) {
        // Two clip lines meeting at the centre cannot bound more than half a turn, hence two
        // sectors. An amount of 0.75 draws 0 to 0.5 and 0.5 to 0.75; at 0.3 the second ends before
        // it begins and is skipped.
        DrawSector(painter, area, Sprite, 0, std::min(FillAmount, 0.5f));
        DrawSector(painter, area, Sprite, 0.5f, FillAmount);
        return;
    }
    painter.ClipTo(FilledPart(area, Filling, FillAmount));
    DrawSprite(painter, area, Sprite);
}

void RawImage::Paint(Painter& painter, Rect area) const {
    painter.Now.Tint = painter.Now.Tint * Color;
    painter.DrawQuad(area, Texture, UvRect);
}

}  // namespace Engine::Ui
