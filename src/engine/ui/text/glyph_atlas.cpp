/*
 * Draws a glyph on its first use and copies its coverage into the alpha of one page, filled in
 * shelves from left to right. `Find` looks in the map first, then calls `Store`, which asks
 * `Reserve` for room. When the room runs out, `Reserve` starts a new page and the known entries
 * are dropped, so a `Uv` belongs to the page that was current once `Find` returned.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/per_run.h"
#include "engine/render/texture.h"

namespace Engine::Ui {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
constexpr int kGap = 1;
constexpr int kSolidSide = 2;
/// Small letters come in this many horizontal positions within a pixel, or their spacing would look uneven.
constexpr int kShifts = 3;
constexpr int kLargestShiftedSize = 48;
constexpr int kChannels = 4;
constexpr int kAlpha = 3;

PerRun<GlyphAtlas> atlas;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() { return *atlas; }

const std::shared_ptr<Texture>& GlyphAtlas::Page() {
    if (!page) BeginPage(kFirstSide);
    return page;
}

void GlyphAtlas::BeginPage(int newSide) {
    side = newSide;
    page = std::make_shared<Texture>("Glyphs", Int2(side), [newSide] {
        Texture::Bytes clearWhite(newSide * newSide * kChannels, 255);
        for (std::size_t i = kAlpha; i < clearWhite.size(); i += kChannels) clearWhite[i] = 0;
        return clearWhite;
    });
    page->HasMipmaps = false;
    entries.clear();
    cursor = {};
    shelfHeight = 0;
    // Comes last because it needs the reset cursor to land at (0, 0). It goes through `Reserve`
    // again, but fits at once.
    Store({Int2(kSolidSide), {}, std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255)});
}

Int2 GlyphAtlas::Reserve(Int2 size) {
    if (cursor.x + size.x >= side) cursor = {kGap, cursor.y + std::exchange(shelfHeight, 0) + kGap};
    // The side grows from 0 to 1024, 2048 and 4096, then stays there. The glyph that found no room
    // lands beside the solid square of the new page, at (3, 0).
    if (cursor.y + size.y >= side) BeginPage(Clamp(side * 2, kFirstSide, kLargestSide));
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + Int2{size.x + kGap, 0});
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap) {
    if (bitmap.Coverage.empty()) return {};
    const Int2 corner = Reserve(bitmap.Size);
    Texture::Bytes& pixels = page->Edit();
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            pixels[((corner.y + y) * side + corner.x + x) * kChannels + kAlpha] =
                bitmap.Coverage[y * bitmap.Size.x + x];
        }
    }
    return {Rect::Between(bitmap.Corner, bitmap.Corner + bitmap.Size),
            Rect::Between(Vec2(corner) / Vec2(side), Vec2(corner + bitmap.Size) / Vec2(side))};
}

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, char32_t code, int pixelsPerEm, float shift) {
    // A shift of 0.5 gives step 1, drawn at (1 + 0.5) / 3 = 0.5, the middle of its third of the
    // pixel.
    const int step = pixelsPerEm > kLargestShiftedSize ? 0 : FloorToInt(shift * kShifts);
    const std::tuple key{&font, code, pixelsPerEm, step};
    if (const auto known = entries.find(key); known != entries.end()) return known->second;
    const Entry entry = Store(font.Render(code, pixelsPerEm, (step + 0.5f) / kShifts));
    // Written only after `Store`, which may have emptied the map on its way.
    return entries[key] = entry;
}

}  // namespace Engine::Ui
