/*
 * Paints shopfronts, entrances, posters and other signs as pictures of one size, packed into a
 * single sheet, and tells where on it each picture lies. The table kGroups ties a kind of sign to
 * its number of pictures and its painter. PaintSigns stamps the pictures where SlotOf puts them,
 * and SignUv asks the same SlotOf, so the painted sheet and the coordinates agree as long as both
 * go through it.
 */
#include "content/city/model/signs.h"

#include "content/art/palette.h"
#include "engine/math/random.h"

namespace Content {
namespace {

using namespace Palette;

/// The numbers below are pixels of one picture, which is about 8 x 4 m.
constexpr Int2 kPicture{384, 192};
// Whole pictures that fit each way. The sheet needs room for the 29 pictures of all groups.
constexpr Int2 kSheet{kSignSheetSize.x / kPicture.x, kSignSheetSize.y / kPicture.y};
constexpr Rect kWhole{0, 0, kPicture.x, kPicture.y};

enum class Wares { Shelves, Rounds, Clothes, Tables };

struct ShopStyle {
    std::string_view Name;
    Color Fascia, Letters;
    Wares Shows;
};

// A shop's position here is its index for both its picture and its ShopColor, so reordering the
// rows changes which shop a building shows.
constexpr ShopStyle kShops[] = {
    {"GULL CAFE", Teal, Cream, Wares::Tables},      {"BAKERY", Terracotta, Cream, Wares::Rounds},
    {"BOOKS", Navy, Amber, Wares::Shelves},         {"PIZZA", Red, White, Wares::Tables},
    {"FLOWERS", Pine, Blossom, Wares::Rounds},      {"THREADS", Charcoal, Pink, Wares::Clothes},
    {"NOODLE BAR", Amber, Brick, Wares::Tables},    {"MARKET", Green, White, Wares::Rounds},
    {"RECORDS", Violet, Yellow, Wares::Shelves},    {"SURF + SAIL", Sky, White, Wares::Clothes},
    {"GELATO", Pink, White, Wares::Rounds},         {"FISH BAR", Blue, White, Wares::Tables},
    {"HARDWARE", Orange, Charcoal, Wares::Shelves}, {"TAILOR", Bark, Sand, Wares::Clothes},
    {"PHARMACY", Mint, Pine, Wares::Shelves},       {"DINER 24", Coral, Cream, Wares::Tables},
};

struct PosterStyle {
    std::string_view Headline, Line;
    Color Bottom, Top, Ink;
};

constexpr PosterStyle kPosters[] = {
    {"FIZZWAVE", "TASTE THE TIDE", Blue, Shallows, White},
    {"SUNNY SIDE", "HOTELS BY THE SEA", Coral, Amber, White},
    {"NIGHT OWL", "RADIO 88.4", Navy, Violet, Yellow},
    {"GULLWAYS", "ISLAND FERRIES", Teal, Mint, Navy},
};

constexpr Color kDoorColors[] = {Pine, Brick, Navy, Bark};
constexpr std::string_view kTags[] = {"KILN KINGS", "RUST RATS", "NO SLEEP"};
constexpr Color kBrights[] = {Red, Amber, Teal, Blue, Pink, Lime, White, Orange};

void ShowWares(Painting& picture, Rect window, Wares wares, Random& random) {
    // Keeps goods 14 pixels off the window's sides. In a window 134 pixels wide that leaves room
    // for three sets of clothes or two tables.
    const float left = window.x + 14, right = window.Max().x - 14;
    if (wares == Wares::Clothes) {
        for (float x = left + 8; x < right; x += 38) {
            picture.Line({x, window.y + 2}, {x, window.y + 70}, 3, Charcoal).Disc({x, window.y + 76}, 7, Cream);
            picture.Polygon({{x - 14, window.y + 22},
                             {x + 14, window.y + 22},
                             {x + 7, window.y + 48},
                             {x + 14, window.y + 66},
                             {x - 14, window.y + 66},
                             {x - 7, window.y + 48}},
                            random.Pick(kBrights));
        }
    } else if (wares == Wares::Tables) {
        for (float x = left + 16; x < right; x += 56) {
            picture.Line({x, window.Max().y - 1}, {x, window.y + 76}, 1.5f, Charcoal)
                .Glow({x, window.y + 68}, 22, White);
            picture.Polygon({{x - 10, window.y + 68}, {x + 10, window.y + 68}, {x, window.y + 80}}, Brick);
            picture.Fill({x - 17, window.y + 24, 34, 5}, Bark).Fill({x - 2, window.y, 4, 24}, Bark);
            picture.Fill({x - 9, window.y + 29, 6, 7}, White).Fill({x + 4, window.y + 29, 4, 13}, Pine);
        }
    } else {
        // The last 24 pixels stay free, because goods are up to 21 high. A window from y = 24 to
        // 132 gets shelves at 30, 58 and 86.
        for (float y = window.y + 6; y < window.Max().y - 24; y += 28) {
            picture.Fill({window.x, y - 3, window.width, 3}, Bark);
            for (float x = left - 6; x < right; x += wares == Wares::Rounds ? 17 : 10) {
                // A quarter of sand mutes the bright colours, so that the goods don't outshine the
                // sign.
                const Color color = Lerp(random.Pick(kBrights), Sand, 0.25f);
                if (wares == Wares::Rounds) picture.Disc({x + 5, y + 7}, 7, color);
                if (wares == Wares::Shelves) picture.Fill({x, y, 8, random.Range(12.0f, 21.0f)}, color);
            }
        }
    }
}

void Pane(Painting& picture, Rect pane, Color frame, Color bottom, Color top) {
    // The frame is a bigger box painted first, of which the pane leaves 4 pixels visible all
    // round.
    picture.Fill(pane.Expanded(4), frame).Gradient(pane, bottom, top);
}

void Glint(Painting& picture, Rect pane) {
    // The slanted streak starts at 15% of the width and ends at 15 + 20 + 30 = 65%, so it stays
    // inside a pane of any size.
    const float x = pane.x + pane.width * 0.15f, lean = pane.width * 0.3f, width = pane.width * 0.2f,
                top = pane.Max().y;
    picture.Polygon({{x, pane.y}, {x + width, pane.y}, {x + width + lean, top}, {x + lean, top}},
                    CoolLight.WithAlpha(0.2f));
}

void PaintShopfront(Painting& picture, int index, Random& random) {
    const ShopStyle& shop = kShops[index];
    const Color frame = shop.Fascia.Shaded(0.55f), back = Lerp(Ochre, shop.Fascia, 0.2f).Shaded(0.72f);
    // The dark front goes first and the fascia over its upper edge; windows and door are then cut
    // in by painting over it.
    picture.Fill({8, 0, 368, 146}, frame).RoundedBox({4, 144, 376, 44}, 4, shop.Fascia);
    picture.Write(shop.Name, {24, 152, 336, 28}, shop.Letters);
    // The windows mirror each other about x = 192, the picture's middle, where the door stands.
    for (const Rect window : {Rect{20, 24, 134, 108}, Rect{230, 24, 134, 108}}) {
        Pane(picture, window, frame.Shaded(0.7f), back, LampLight.Shaded(0.9f));
        ShowWares(picture, window, shop.Shows, random);
        Glint(picture, window);
    }
    Pane(picture, {170, 8, 44, 100}, shop.Fascia, back.Shaded(0.7f), Sand);
    // From left to right in the code: the light over the door, its handle, and the white plate on
    // which the next line writes.
    picture.Fill({166, 116, 52, 16}, Sand).Fill({205, 44, 3, 20}, Charcoal).Fill({178, 72, 28, 12}, White);
    picture.Write("OPEN", {180, 74, 24, 8}, Red);
}

void PaintEntrance(Painting& picture, int index, Random&) {
    const Color door = kDoorColors[index].Shaded(0.8f), trim = Stone.Shaded(0.75f);
    for (const float x : {38.0f, 282.0f}) {
        Pane(picture, {x, 52, 64, 88}, trim, SlateGlass.Shaded(0.8f), DarkGlass);
        picture.Fill({x + 31, 52, 3, 88}, trim).Fill({x, 106, 64, 3}, trim).Fill({x - 9, 43, 82, 6}, trim);
    }
    // The order makes the arch: the boxes cover the lower halves of both discs, leaving a
    // half-round light above the door. The door ends at y = 110 and the trim at 116, so a bar of 6
    // pixels parts the door from the light.
    picture.Disc({192, 116}, 42, trim)
        .Disc({192, 116}, 33, LampLight)
        .Fill({150, 0, 84, 116}, trim)
        .Fill({159, 0, 66, 110}, door);
    for (const float x : {164.0f, 196.0f})
        picture.Fill({x, 10, 24, 36}, door.Shaded(0.75f)).Fill({x, 56, 24, 46}, door.Shaded(0.75f));
    picture.Disc({188, 52}, 2.5f, Amber)
        .Disc({196, 52}, 2.5f, Amber)
        .Glow({252, 108}, 14, LampLight)
        .Disc({252, 108}, 5, White);
}

void PaintLobby(Painting& picture, int, Random&) {
    // Six panes, from x = 14 to 370, with gaps of 4 pixels that their frames fill.
    for (float x = 14; x < 360; x += 60) {
        const Rect pane{x, 6, 56, 160};
        Pane(picture, pane, Gunmetal, TealGlass.Shaded(0.75f), Lerp(TealGlass, LampLight, 0.75f));
        picture.Glow({x + 28, 146}, 18, White).Fill({x, 116, 56, 4}, Gunmetal);
        Glint(picture, pane);
    }
    // The handles stand on either side of the gap at x = 192, which turns the two middle panes
    // into a double door.
    picture.Fill({184, 44, 3, 30}, Chrome).Fill({197, 44, 3, 30}, Chrome);
}

void PaintShutter(Painting& picture, int, Random&) {
    picture.Fill({52, 0, 280, 176}, Charcoal);
    // Fourteen slats of 12 pixels, each brightening upwards so that it looks rounded.
    for (float y = 0; y < 168; y += 12) picture.Gradient({60, y, 264, 12}, Slate.Shaded(0.8f), Slate.Shaded(1.15f));
    for (float x = 76; x < 300; x += 48) picture.Fill({x, 110, 38, 16}, Sand);
    // Amber for 12 pixels of every 24 makes the stripes on both guide rails.
    for (float y = 0; y < 168; y += 24) picture.Fill({52, y, 8, 12}, Amber).Fill({324, y, 8, 12}, Amber);
}

void PaintPoster(Painting& picture, int index, Random&) {
    const PosterStyle& poster = kPosters[index];
    // The pale, wide disc is a halo and goes under the smaller sun.
    picture.Gradient(kWhole, poster.Bottom, poster.Top).Disc({318, 128}, 78, White.WithAlpha(0.2f));
    picture.Disc({318, 128}, 46, Yellow.WithAlpha(0.75f));
    // Centres below the lower edge leave just the crests, up to y = 30. They stand closer than
    // they are wide, so they join into waves, and the last, at x = 384, fills the right-hand
    // corner.
    for (float x = 0; x < 420; x += 48) picture.Disc({x, -6}, 36, poster.Bottom.Shaded(0.7f));
    // A dark copy, 3 pixels to the right and below, goes first as the headline's shadow.
    picture.Write(poster.Headline, {27, 89, 336, 62}, poster.Bottom.Shaded(0.6f), 0.22f);
    picture.Write(poster.Headline, {24, 92, 336, 62}, poster.Ink, 0.22f).Write(poster.Line, {48, 48, 288, 24}, White);
}

void PaintGraffiti(Painting& picture, int index, Random& random) {
    // The discs are at least 72 pixels wide and 44 apart, so they merge into one cloud behind the
    // tag.
    for (float x = 60; x < 340; x += 44)
        picture.Disc({x, random.Range(80.0f, 104.0f)}, random.Range(36.0f, 52.0f), Navy.Shaded(0.7f));
    // The same words in a slightly larger box show round the coloured ones as an outline.
    picture.Write(kTags[index], {26, 50, 332, 84}, Charcoal, 0.42f);
    // One colour for each tag: a fourth tag needs a fourth colour here.
    picture.Write(kTags[index], {32, 56, 320, 76}, std::array{Orange, Lime, Pink}[index].Shaded(0.85f), 0.22f);
}

// Paint is called with each index from 0 to Count - 1, so Count must not exceed the table that the
// painter reads.
struct SignGroup {
    int Count;
    void (*Paint)(Painting&, int index, Random&);
};

/// In the order of `SignKind`.
constexpr SignGroup kGroups[] = {
    {std::size(kShops), PaintShopfront}, {std::size(kDoorColors), PaintEntrance}, {1, PaintLobby}, {1, PaintShutter},
    {std::size(kPosters), PaintPoster},  {std::size(kTags), PaintGraffiti}};

Int2 SlotOf(SignKind kind, int index) {
    // Skips the pictures of all kinds before this one. For the fifth group that is 16 + 4 + 1 + 1
    // = 22, so its picture 1 is number 23 on the sheet. A longer table therefore moves every later
    // group.
    for (const SignGroup& group : std::span(kGroups).first(static_cast<int>(kind))) index += group.Count;
    return {index % kSheet.x, index / kSheet.x};
}

}  // namespace

int SignCount(SignKind kind) { return kGroups[static_cast<int>(kind)].Count; }

Rect SignUv(SignKind kind, int index) {
    // Keeps the neighbouring pictures from bleeding in.
    constexpr float kMargin = 0.015f;
    // The remainder lets callers count on past the last picture: shop 18 shows shop 2. The index
    // must not be negative.
    const Vec2 slot = SlotOf(kind, index % SignCount(kind));
    // The margin is a share of a picture, about 6 pixels at the sides and 3 at the top and bottom.
    return Rect::Between((slot + kMargin) / Vec2(kSheet), (slot + 1.0f - kMargin) / Vec2(kSheet));
}

// Unlike SignUv this doesn't wrap the index, which must be below the number of shops.
Color ShopColor(int index) { return kShops[index].Fascia; }

Painting PaintSigns() {
    Painting sheet(kPicture.x * kSheet.x, kPicture.y * kSheet.y);
    // One generator serves all pictures in turn, so an extra draw in one painter changes the
    // random details of those after it.
    Random random;
    for (int kind = 0; kind < std::ssize(kGroups); ++kind) {
        for (int index = 0; index < kGroups[kind].Count; ++index) {
            // A fresh picture each time cuts off what reaches past its edges, such as a poster's
            // waves, before it can touch a neighbour on the sheet.
            Painting picture(kPicture.x, kPicture.y);
            kGroups[kind].Paint(picture, index, random);
            sheet.Stamp(picture, SlotOf(static_cast<SignKind>(kind), index) * kPicture);
        }
    }
    return sheet;
}

}  // namespace Content
