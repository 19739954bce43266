/*
 * Finds installed font files and uses FreeType to measure and render their characters. The shared
 * fonts are loaded on first use and live until the program ends. A font that can't be loaded stays
 * usable: its advances are 0 and its bitmaps empty.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <filesystem>

#include "engine/base/log.h"

namespace Engine::Ui {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
/// FreeType counts in 64ths of a pixel.
constexpr float kStepsPerPixel = 64;

FT_Library FreeType() {
    // First called inside a `Font` constructor, so the library is complete before any static font
    // is and gets destroyed after them, while their faces still need it.
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(
        [] {
            FT_Library made = nullptr;
            FT_Init_FreeType(&made);
            return made;
        }(),
        FT_Done_FreeType);
    return library.get();
}

std::string FindFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    for (const char* folder : kFontFolders) {
        // With an error code, a missing folder counts as empty instead of throwing.
        std::error_code unreadable;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, unreadable)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    return {};
}

}  // namespace

Font::Font(const std::string& fileName) : path(FindFontFile(fileName)) {
    if (FT_New_Face(FreeType(), path.c_str(), 0, &face) == 0) return;
    face = nullptr;
    path.clear();
    Log::Error("The font {} is not installed, so some text will be missing; scripts/play installs it", fileName);
}

Font::~Font() { FT_Done_Face(face); }

Font& Font::ForText(Weight weight) {
    // Indexed by `Weight`, so the order must match that enum.
    static Font fonts[] = {Font("Inter-Regular.otf"), Font("Inter-Medium.otf"), Font("Inter-Bold.otf"),
                           Font("Inter-Black.otf")};
    return fonts[static_cast<int>(weight)];
}

Font& Font::ForIcons() {
    static Font font("MaterialIcons-Regular.ttf");
    return font;
}

Font& Font::For(char32_t code, Weight weight) { return IsIconCode(code) ? ForIcons() : ForText(weight); }

float Font::Advance(char32_t code) {
    // A new entry starts at 0 and stays so if the lookup fails, which is then not tried again.
    // Advances are kept in ems: 1000 units in a font of 2000 an em give 0.5.
    const auto [entry, isNew] = advances.try_emplace(code);
    FT_Fixed units = 0;
    if (isNew && face && FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Font::Bitmap Font::Render(char32_t code, int pixelsPerEm, float shift) {
    if (!face) return {};
    // A shift of 0.25 pixels becomes 16 steps. The transform stays set on the face, so each call
    // sets its own.
    FT_Vector pen{RoundToInt(shift * kStepsPerPixel), 0};
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens letters' horizontal strokes and leaves their widths alone; it would bend icons.
    const int hinting = IsIconCode(code) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | hinting) != 0) return {};

    const FT_Bitmap& rendered = face->glyph->bitmap;
    const Int2 size(rendered.width, rendered.rows);
    // FreeType gives the top row's height above the baseline; less the row count, that is the
    // bottom edge: 12 - 15 = -3.
    Bitmap bitmap{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    // Rows are copied from the bottom up, to match y pointing up. The copy is needed because the
    // face reuses its buffer for the next character.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* start = rendered.buffer + row * rendered.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + size.x);
    }
    return bitmap;
}

}  // namespace Engine::Ui
