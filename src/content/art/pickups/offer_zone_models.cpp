/*
 * Builds the round plinth of an offer zone and two tokens, a cut gem and a board with a word on
 * it. The plinth and the gem rise from the origin, while the word's board is centred on it and so
 * turns about its own middle.
 */
#include "content/art/pickups/offer_zone_models.h"

#include "content/art/kit/lettering.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"

namespace Content {

Shape OfferPlinthShape(Color ring) {
    constexpr float kRadius = 1.5f, kHeight = 0.15f;
    Shape plinth =
        Lathe({{kRadius, 0}, {kRadius, kHeight * 0.6f}, {kRadius - 0.1f, kHeight}, {0, kHeight}}, Palette::Stone, 32);
    // Centred on the plinth's top face, so the lower half of the ring is sunk in the stone.
    plinth.Add(Torus(kRadius - 0.25f, 0.05f, ring, 32, 4).Move({0, kHeight, 0}));
    plinth.Add(Cylinder(0.35f, 0.03f, ring, 16).Move({0, kHeight + 0.015f, 0}));
    return plinth;
}

Shape GemTokenShape() {
    constexpr Color kFacet = Color::Hex(0x4FD2E8);
    // A crown above a deep point, as a jeweller cuts it.
    Shape gem = Lathe({{0, 0}, {0.3f, 0.36f}, {0.22f, 0.5f}, {0, 0.52f}}, kFacet, 8, 10);
    gem.Flat();
    return gem;
}

Shape WordTokenShape(std::string_view word, Color board, Color letters) {
    constexpr float kLetterHeight = 0.24f, kStroke = 0.035f, kMargin = 0.1f;
    const Lettering text = Letter(word);
    // The board grows with its word: a text 3 units wide gives 3 * 0.24 + 0.2 = 0.92. The height
    // stays at 0.44.
    const float width = text.Width * kLetterHeight + 2 * kMargin;
    const float height = kLetterHeight + 2 * kMargin;
    Shape token = BevelledBox({width, height, 0.06f}, 0.02f, board);
    const Vec2 origin{-text.Width * kLetterHeight / 2, -kLetterHeight / 2};
    for (const auto& [from, to] : text.Strokes) {
        if (from == to) continue;
        // Board faces lie at 0.03 either way and the strokes are centred at 0.04, so each is
        // rooted in the board.
        const Vec2 a = origin + from * kLetterHeight, b = origin + to * kLetterHeight;
        // Raised on both faces, and mirrored on the back, so that the word reads as the token turns.
        token.Add(Beam({a.x, a.y, -0.04f}, {b.x, b.y, -0.04f}, {kStroke, kStroke}, letters));
        token.Add(Beam({-a.x, a.y, 0.04f}, {-b.x, b.y, 0.04f}, {kStroke, kStroke}, letters));
    }
    return token;
}

}  // namespace Content
