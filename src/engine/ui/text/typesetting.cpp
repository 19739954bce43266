/*
 * Turns marked-up text into glyphs with pen positions. `Measure` gives each letter its font and
 * advance in ems, which do not depend on the size, so the search for a fitting size only has to
 * break the lines again. The lines are then placed from the top down, with y pointing up. Glyphs
 * are not drawn here.
 */
#include "engine/ui/text/typesetting.h"

#include "engine/ui/text/markup.h"

namespace Engine::Ui {
namespace {

/// Lines are centred on their capitals, which is what looks centred in a button.
constexpr float kCapitalHeight = 0.727f;
constexpr float kIconDrop = (1 - kCapitalHeight) / 2;
constexpr float kSlack = 0.01f;

struct Piece : Letter {
    Font* Face;
    float Advance;  ///< Ems.
};

struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;  ///< Ems.
};

std::vector<Piece> Measure(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    for (const Letter& letter : ReadMarkup(text)) {
        // A bold tag raises the weight to at least `Bold`, so text that is already `Black` does
        // not get lighter.
        Font& font = Font::For(letter.Code, letter.IsBold ? std::max(style.Weight, Weight::Bold) : style.Weight);
        pieces.push_back({letter, &font, font.Advance(letter.Code) + style.Tracking});
    }
    return pieces;
}

/// Breaks at the last space that fits, or inside a word that is longer than the line.
Line LineFrom(const std::vector<Piece>& pieces, std::size_t begin, float room) {
    Line line{begin, begin};
    std::optional<Line> upToSpace;
    for (; line.End < pieces.size() && pieces[line.End].Code != '\n'; ++line.End) {
        const Piece& piece = pieces[line.End];
        // Saved before the space is counted, so the line's width leaves it out. With advances of
        // 0.5 and room for 2, "ab cd" overflows at the d and falls back to "ab", 1 em wide.
        if (piece.Code == ' ') upToSpace = line;
        // The first piece is accepted even if it is too wide. Otherwise a narrow area would give
        // empty lines without end.
        if (line.End > begin && line.Width + piece.Advance > room + kSlack) return upToSpace.value_or(line);
        line.Width += piece.Advance;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float room) {
    std::vector<Line> lines;
    for (std::size_t next = 0;;) {
        next = lines.emplace_back(LineFrom(pieces, next, room)).End;
        if (next == pieces.size()) return lines;
        // The space or newline at the break belongs to neither line. A newline at the very end
        // still opens one last empty line, and empty text gives one line too, so `ExtentOf` has a
        // line to measure.
        if (pieces[next].Code == ' ' || pieces[next].Code == '\n') ++next;
    }
}

Vec2 ExtentOf(const std::vector<Line>& lines, const TextStyle& style) {
    return {std::ranges::max(lines, {}, &Line::Width).Width, lines.size() * style.LineHeight};
}

}  // namespace

SetText Typeset(std::string_view text, const TextStyle& style, Vec2 area) {
    const std::vector<Piece> pieces = Measure(text, style);
    SetText result;
    std::vector<Line> lines;
    for (result.Size = style.Size;; result.Size -= 1) {
        // A smaller size makes the same area wider in ems, so the breaks can differ at each step.
        lines = BreakLines(pieces, style.Wraps ? area.x / result.Size : kInfinity);
        result.Extent = ExtentOf(lines, style) * result.Size;
        const bool fits = result.Extent.x <= area.x + 1 && result.Extent.y <= area.y + 1;
        // The size goes down in whole units and never passes the minimum: from 28.5 with a minimum
        // of 10, it stops at 10.5.
        if (fits || style.BestFitMinSize <= 0 || result.Size - 1 < style.BestFitMinSize) break;
    }

    const float top = result.Extent.y + (area.y - result.Extent.y) * style.Alignment.y;
    // With a line height of 1.25 the first baseline is 0.9885 em below the top, which leaves
    // 0.2615 em both above and below the capitals.
    float baseline = top - (style.LineHeight + kCapitalHeight) / 2 * result.Size;
    for (const Line& line : lines) {
        // The tracking after the last letter is not seen, so it must not push the line off its
        // alignment.
        float x = (area.x - (line.Width - style.Tracking) * result.Size) * style.Alignment.x;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const Piece& piece = pieces[i];
            const float y = baseline - (IsIconCode(piece.Code) ? kIconDrop * result.Size : 0);
            if (piece.Code > ' ') result.Glyphs.push_back({piece.Face, piece.Code, {x, y}, piece.Tint});
            x += piece.Advance * result.Size;
        }
        baseline -= style.LineHeight * result.Size;
    }
    return result;
}

}  // namespace Engine::Ui
