#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/ui/text/font.h"

namespace Engine {
class Texture;
}

namespace Engine::Ui {

/// Glyphs rendered at the very size they are shown at, packed in one texture. Its corner (0, 0) is solid white, so
/// plain shapes share the batch.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 400;  ///< Pixels to the em.

    struct Entry {
        Rect Extent;  ///< Texels from the pen.
        Rect Uv;
    };

    static GlyphAtlas& Shared();

    /// A full page is replaced, not cleared, so triangles made earlier stay right. Ask for it after `Find`.
    const std::shared_ptr<Texture>& Page();
    /// `shift` is the pen's place within its pixel, from 0 to 1.
    Entry Find(Font& font, char32_t code, int pixelsPerEm, float shift);

private:
    void BeginPage(int newSide);
    Int2 Reserve(Int2 size);
    Entry Store(const Font::Bitmap& bitmap);

    std::shared_ptr<Texture> page;
    std::map<std::tuple<const Font*, char32_t, int, int>, Entry> entries;
    int side = 0;
    Int2 cursor;
    int shelfHeight = 0;
};

}  // namespace Engine::Ui
