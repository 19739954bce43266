/*
 * Paints facades as sheets of square cells, each one bay wide and one floor high. EveryCell paints
 * the cells one by one and stamps them into a sheet; PaintFacade fills them with walls' details
 * and windows, PaintLitWindows with the glow of lit rooms. Both take the window's shape from the
 * same FacadeStyle, so the glow falls on the glass. One random generator runs through all cells of
 * a sheet, which makes them differ, and its seed is the facade's number, which makes the sheet
 * come out alike each time.
 */
#include "content/city/model/facades.h"

#include "content/art/palette.h"
#include "engine/math/random.h"

namespace Content {
namespace {

/// The numbers below are pixels of one cell.
constexpr int kCell = kFacadeCellPixels;
constexpr Rect kWholeCell{0, 0, kCell, kCell};

constexpr Color Shadow(float alpha) { return Colors::Black.WithAlpha(alpha); }
constexpr Color Highlight(float alpha) { return Colors::White.WithAlpha(alpha); }

// What tells one facade from another. Behind is painted before the glass and Before after it, so
// shutters and bricks go into the first, and railings and flower boxes, which overlap the window,
// into the second.
struct FacadeStyle {
    Rect Window;
    Int2 Panes{2, 2};
    bool Arched = false;
    Color Glass = Palette::SlateGlass;  ///< Clear for a wall that is all glass, of the wall's own colour.
    Color Frame = Palette::White;
    float FrameWidth = 4;
    float LitShare = 0.45f;
    void (*Behind)(Painting&, Rect window, Random&) = nullptr;
    void (*Before)(Painting&, Rect window, Random&) = nullptr;
};

// In a cell y grows upwards, so the sill lies below window.y. It reaches to 3 pixels under the
// glass, and the frame, painted later, overlaps it and leaves no gap.
void Sill(Painting& cell, Rect window, Random&) {
    cell.Gradient({window.x - 6, window.y - 17, window.width + 12, 8}, Shadow(0), Shadow(0.25f));
    cell.Fill({window.x - 8, window.y - 9, window.width + 16, 6}, Palette::Cream);
}

void SillAndLintel(Painting& cell, Rect window, Random& random) {
    Sill(cell, window, random);
    cell.Fill({window.x - 7, window.Max().y + 4, window.width + 14, 7}, Highlight(0.45f));
    // Thin bands at the bottom and top of the cell, which meet those of the floors above and below
    // to mark each storey.
    cell.Fill({0, 0, kCell, 3}, Highlight(0.25f)).Fill({0, kCell - 2, kCell, 2}, Shadow(0.1f));
}

void Shutters(Painting& cell, Rect window, Random& random) {
    Sill(cell, window, random);
    // The shutters end 5 pixels from the glass, just clear of the frame of 4: for a window from x
    // = 44 to 84 they cover 21 to 39 and 89 to 107.
    for (const float x : {window.x - 23, window.Max().x + 5}) {
        cell.Fill({x, window.y - 2, 18, window.height + 4}, Palette::Pine.Shaded(1.1f));
        for (float y = window.y + 2; y < window.Max().y; y += 7) cell.Fill({x + 3, y, 12, 2}, Shadow(0.25f));
    }
}

void FlowerBox(Painting& cell, Rect window, Random& random) {
    // Leaves 55% of the windows without a box.
    if (random.Chance(0.55f)) return;
    for (float x = window.x; x <= window.Max().x; x += 7)
        cell.Disc({x, window.y + random.Range(2.0f, 6.0f)}, 6, Palette::Leaf);
    const Color bloom = random.Pick(std::array{Palette::Red, Palette::Pink, Palette::Yellow});
    for (float x = window.x; x <= window.Max().x; x += 8)
        cell.Disc({x, window.y + random.Range(3.0f, 10.0f)}, 2.6f, bloom);
    // Painted last, to hide the lower halves of the leaves and blooms that hang below the window's
    // edge.
    cell.Fill({window.x - 5, window.y - 9, window.width + 10, 9}, Palette::Bark);
}

void Brickwork(Painting& cell, Rect window, Random& random) {
    for (int row = 0; row < kCell / 8; ++row) {
        cell.Fill({0, row * 8.0f, kCell, 1}, Highlight(0.14f));
        // Odd rows start at -8 and even ones at -16, which shifts the joints by half a brick.
        // Sixteen divides the cell's 128 pixels, so the bond carries on into the next cell.
        for (int x = row % 2 * 8 - 16; x < kCell; x += 16) {
            cell.Fill({x + 1.0f, row * 8 + 1.0f, 15, 7}, Shadow(random.Range(0.0f, 0.16f)));
        }
    }
    for (const float y : {window.y - 9, window.Max().y + 3})
        cell.Fill({window.x - 6, y, window.width + 12, 7}, Palette::Stone);
}

void BoardsOrCooler(Painting& cell, Rect window, Random& random) {
    // Boards cover 15% of the windows. The second draw is made for the other 85%, so coolers
    // appear on 17% of all windows and 68% stay bare.
    if (random.Chance(0.15f)) {
        for (float y = window.y + 12; y < window.Max().y; y += 20) {
            cell.Line({window.x - 3, y + random.Range(-7.0f, 7.0f)}, {window.Max().x + 3, y}, 11, Palette::Wood);
        }
    } else if (random.Chance(0.2f)) {
        cell.Fill({window.x + 4, window.y, 26, 17}, Palette::Chrome)
            .Disc({window.x + 14, window.y + 8}, 6, Palette::Slate);
    }
}

void Boards(Painting& cell, Rect window, Random& random) {
    // Ten strips fill the cell exactly, so the boards run on across floors. Each darkens towards
    // its top, as if the next one overlapped it.
    for (float y = 0; y < kCell; y += kCell / 10.0f)
        cell.Gradient({0, y, kCell, kCell / 10.0f}, Shadow(0), Shadow(0.11f));
    Sill(cell, window, random);
}

void Railing(Painting& cell, Rect, Random&) {
    cell.Fill({6, 8, kCell - 12, 34}, Highlight(0.4f)).Fill({4, 41, kCell - 8, 3}, Palette::White);
    for (float x = 6; x < kCell - 6; x += 14.2f) cell.Fill({x, 8, 2.5f, 34}, Palette::White);
    // The slab of this balcony at the bottom, and at the top the shade cast by the slab of the
    // floor above.
    cell.Fill({0, 0, kCell, 9}, Palette::White).Gradient({0, kCell - 14, kCell, 14}, Shadow(0), Shadow(0.25f));
}

void Pilasters(Painting& cell, Rect window, Random&) {
    cell.Fill({window.x - 2, 0, window.width + 4, kCell}, Shadow(0.3f));
    // Half a pilaster on each side; next to another cell the two halves form one of 20 pixels.
    cell.Fill({0, 0, 10, kCell}, Highlight(0.25f)).Fill({kCell - 10, 0, 10, kCell}, Highlight(0.25f));
    cell.Polygon({{64, 5}, {76, 15}, {64, 25}, {52, 15}}, Palette::Ochre.WithAlpha(0.7f));
}

void Spandrel(Painting& cell, Rect window, Random&) { cell.Fill({0, 0, kCell, window.y}, Shadow(0.22f)); }

const FacadeStyle& StyleOf(Surface facade) {
    constexpr Color kDeepGlass = Lerp(Palette::SlateGlass, Palette::DarkGlass, 0.4f);
    static constexpr FacadeStyle kStyles[] = {
        {.Window{44, 34, 40, 66}, .Panes{2, 3}, .Glass = kDeepGlass, .Behind = Shutters, .Before = FlowerBox},
        {.Window{34, 32, 60, 70}, .Behind = SillAndLintel},
        {.Window{38, 28, 52, 80},
         .Arched = true,
         .Glass = kDeepGlass,
         .Frame = Palette::Cream,
         .FrameWidth = 6,
         .Behind = Sill},
        {.Window{36, 32, 56, 66},
         .Glass = kDeepGlass,
         .Frame = Palette::Charcoal,
         .FrameWidth = 3,
         .LitShare = 0.35f,
         .Behind = Brickwork,
         .Before = BoardsOrCooler},
        {.Window{38, 42, 52, 54}, .FrameWidth = 6, .LitShare = 0.55f, .Behind = Boards, .Before = FlowerBox},
        {.Window{34, 12, 60, 84}, .Panes{2, 1}, .Glass = kDeepGlass, .FrameWidth = 3, .Before = Railing},
        {.Window{2, 44, 124, 62},
         .Panes{2, 1},
         .Glass = Palette::TealGlass.Shaded(0.85f),
         .Frame = Palette::Slate,
         .FrameWidth = 2},
        {.Window{28, 32, 72, 88},
         .Panes{2, 1},
         .Frame = Palette::Gunmetal,
         .FrameWidth = 2,
         .LitShare = 0.4f,
         .Behind = Pilasters},
        {.Window{2, 30, 124, 96},
         .Panes{2, 1},
         .Glass = Colors::Clear,
         .Frame = Highlight(0.4f),
         .FrameWidth = 2,
         .LitShare = 0.35f,
         .Behind = Spandrel},
    };
    // The styles stand in the order of the enumeration from Surface::Shutters on, so a new facade
    // needs its style at the same place. A surface outside that run of nine would read past the
    // table.
    return kStyles[static_cast<int>(facade) - static_cast<int>(Surface::Shutters)];
}

void Opening(Painting& cell, Rect area, bool arched, Color color) {
    if (arched) {
        // The round top takes half the width off the straight part, keeping the total height. A
        // window of 52 x 80 at y = 28 becomes a box up to y = 82 and a disc of radius 26 there,
        // whose top is again at 108. Widening the area by the frame keeps that centre, so the
        // frame is equally thick round the arch.
        area.height -= area.width / 2;
        cell.Disc({area.Center().x, area.Max().y}, area.width / 2, color);
    }
    cell.Fill(area, color);
}

void GlazingBars(Painting& cell, const FacadeStyle& style, Color color) {
    constexpr float kBar = 3;
    const Rect window = style.Window;
    const Vec2 pane = window.Size() / Vec2(style.Panes);
    // Starts at 1 because bars stand between panes; a count of 1 adds none. Two panes across 60
    // pixels put the bar's middle at 30.
    for (int i = 1; i < style.Panes.x; ++i)
        cell.Fill({window.x + pane.x * i - kBar / 2, window.y, kBar, window.height}, color);
    for (int i = 1; i < style.Panes.y; ++i)
        cell.Fill({window.x, window.y + pane.y * i - kBar / 2, window.width, kBar}, color);
}

void Glaze(Painting& cell, const FacadeStyle& style, Random& random) {
    const Rect window = style.Window;
    if (style.Glass.a > 0) {
        Opening(cell, window.Expanded(style.FrameWidth), style.Arched, style.Frame);
        Opening(cell, window, style.Arched, style.Glass.Shaded(random.Range(0.85f, 1.1f)));
    } else {
        // For a wall that is all glass: no opening is filled, so the wall's colour shows through.
        // A post on the left edge is enough, as the next cell brings its own.
        cell.Fill({0, 0, style.FrameWidth * 2, kCell}, style.Frame).Fill({0, window.y - 2, kCell, 2}, style.Frame);
    }
    cell.Gradient(window, Palette::CoolLight.WithAlpha(random.Range(0.1f, 0.36f)), Palette::CoolLight.WithAlpha(0));
    // Blinds and the shade under the lintel are plain boxes, which would stick out beside an arch.
    if (!style.Arched) {
        const float blind = random.Chance(0.3f) && style.Glass.a > 0 ? random.Range(14.0f, 34.0f) : 0;
        cell.Fill({window.x, window.Max().y - blind, window.width, blind}, Palette::Cream.WithAlpha(0.7f));
        cell.Gradient({window.x, window.Max().y - 9, window.width, 9}, Shadow(0), Shadow(0.3f));
    }
    // Comes last so that the bars lie over the reflection and the blind.
    GlazingBars(cell, style, style.Frame);
}

// Every cell is a painting of its own, so strokes that run over its edge, such as the outermost
// bricks, don't spoil its neighbours. Cells fill rows from the bottom: with four to a side, number
// 5 would go to column 1, row 1.
Painting EveryCell(Color ground, const std::function<void(Painting&)>& paint) {
    Painting facade(kCell * kFacadeCells, kCell * kFacadeCells);
    for (int i = 0; i < kFacadeCells * kFacadeCells; ++i) {
        Painting cell(kCell, kCell, ground);
        paint(cell);
        facade.Stamp(cell, Int2{i % kFacadeCells, i / kFacadeCells} * kCell);
    }
    return facade;
}

}  // namespace

Painting PaintFacade(Surface facade) {
    const FacadeStyle& style = StyleOf(facade);
    Random random(static_cast<int>(facade));
    return EveryCell(Colors::Clear, [&](Painting& cell) {
        if (style.Behind) style.Behind(cell, style.Window, random);
        Glaze(cell, style, random);
        if (style.Before) style.Before(cell, style.Window, random);
    });
}

Painting PaintLitWindows(Surface facade) {
    constexpr Color kBulbs[] = {Color::Hex(0xFFC868), Color::Hex(0xFFD078), Color::Hex(0xFFA848), Color::Hex(0xFFC058),
                                Color::Hex(0xB8D0C8)};
    const FacadeStyle& style = StyleOf(facade);
    Random random(static_cast<int>(facade));
    return EveryCell(Colors::Black, [&](Painting& cell) {
        // An unlit room leaves its cell black. The draws differ from those in PaintFacade, so a
        // lit window has no tie to a blind there.
        if (!random.Chance(style.LitShare)) return;
        const Color bulb = random.Pick(kBulbs);
        // Fills the glass without the frame, which therefore stays dark.
        Opening(cell, style.Window, style.Arched, bulb.Shaded(random.Range(0.55f, 0.92f)));
        cell.Gradient(kWholeCell, Shadow(0.4f), Shadow(0));
        // The bars are black here, and drawn over the light, so that they don't glow.
        GlazingBars(cell, style, Colors::Black);
    });
}

}  // namespace Content
