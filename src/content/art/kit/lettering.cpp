/*
 * Turns text into straight pen strokes by looking each character up in a table of digit-coded
 * points and setting the glyphs side by side. `Letter` walks the text and adds up the width, which
 * doubles as the pen position from which `AddGlyph` places the next strokes. The width must
 * therefore grow only after a glyph's strokes are placed.
 */
#include "content/art/kit/lettering.h"

#include <algorithm>
#include <map>

namespace Content {
namespace {

constexpr float kGridHeight = 8;
constexpr float kGap = 0.33f;
constexpr float kSpace = 0.3f;

/// Pen strokes, parted by spaces; each pair of digits is a point (x, y) on a grid 8 high.
const std::map<char, std::string_view> kGlyphs = {
    {'A', "003860 1252"},
    {'B', "0008384746353404 3453514000"},
    {'C', "57482817060211204051"},
    {'D', "000838475652413000"},
    {'E', "48080040 0434"},
    {'F', "480800 0434"},
    {'G', "574828170602112040515434"},
    {'H', "0008 5058 0454"},
    {'I', "0008"},
    {'J', "484130100102"},
    {'K', "0008 5803 2550"},
    {'L', "080040"},
    {'M', "0008336860"},
    {'N', "00085058"},
    {'O', "20110206172848576662514020"},
    {'P', "00084857554404"},
    {'Q', "20110206172848576662514020 4260"},
    {'R', "00084857554404 3450"},
    {'S', "574818070615435251401001"},
    {'T', "0868 3830"},
    {'U', "080110405158"},
    {'V', "083068"},
    {'W', "0820466088"},
    {'X', "0058 0850"},
    {'Y', "083468 3430"},
    {'Z', "08580050"},
    {'0', "100107183847413010"},
    {'1', "062820"},
    {'2', "07183847450040"},
    {'3', "07183847463424 344341301001"},
    {'4', "40480252"},
    {'5', "480805354441301001"},
    {'6', "382806011030414435150403"},
    {'7', "084810"},
    {'8', "140507183847453414030110304143 3443"},
    {'9', "102042473818070413334445"},
    {'-', "0434"},
    {'+', "0444 2226"},
    {'.', "0000"},
    {'\'', "0806"},
    {'!', "0803 0000"},
};

/// Returns the glyph's width.
float AddGlyph(Lettering& lettering, std::string_view glyph) {
    // Dividing by the grid height makes capitals 1 high: the pair "48" becomes (0.5, 1).
    const auto pointAt = [&](std::size_t i) { return Vec2(glyph[i] - '0', glyph[i + 1] - '0') / kGridHeight; };
    const Vec2 origin{lettering.Width, 0};
    float width = 0;
    for (std::size_t i = 0; i + 3 < glyph.size(); i += 2) {
        // A space lifts the pen: `i` jumps to the first pair after it. In "003860 1252", `i` goes
        // from 4 to 7 and the stroke runs from 12 to 52. Each run needs at least two points, which
        // is why a dot repeats its point.
        if (glyph[i + 2] == ' ') i += 3;
        lettering.Strokes.emplace_back(origin + pointAt(i), origin + pointAt(i + 2));
        width = std::max({width, pointAt(i).x, pointAt(i + 2).x});
    }
    return width;
}

}  // namespace

Lettering Letter(std::string_view text) {
    Lettering lettering;
    for (const char character : text) {
        if (!lettering.Strokes.empty()) lettering.Width += kGap;
        const auto glyph = kGlyphs.find(character);
        lettering.Width += glyph == kGlyphs.end() ? kSpace : AddGlyph(lettering, glyph->second);
    }
    return lettering;
}

}  // namespace Content
