/*
 * Supplies the promotions from the game's own code: it paints icons and cards, writes the lists of
 * games, and bundles each under the address that a promotion setting holds. Registration fills in
 * the settings and hands the content over as functions, which paint and encode the pictures when
 * they are called. The table of games feeds the icons, the cards and the lists, which refer to a
 * game by its id.
 */
#include "content/tables/promotions.h"

#include "content/art/kit/painting.h"
#include "content/art/palette.h"
#include "engine/device/device.h"
#include "engine/online/http.h"
#include "engine/online/services.h"
#include "engine/render/picture_codec.h"
#include "engine/render/texture.h"
#include "engine/serial/json.h"
#include "game/services/promo/store_presence.h"

namespace Content {
namespace {

constexpr int kIconSize = 192;
constexpr Int2 kCardSize{640, 240};
// The settings and the bundled content both build their addresses from this, so that the two match
// to the letter.
constexpr const char* kPromoHost = "https://promo.harborlight.invalid";

// Unscoped, so that a value passes without a cast as the `int` that `PaintEmblem` takes.
enum Emblem { Chevrons, Blocks, Glider, Sun, Waves, Lighthouse };

const PromoGame kGames[] = {
    {"Velantrix", "games.harborlight.velantrix", "Speedboats through the harbour channels", Color::Hex(0x2EC4B6),
     Color::Hex(0x0E5C78), Chevrons},
    {"Tessivaron", "games.harborlight.tessivaron", "Stack the clock towers before the bell", Color::Hex(0xB07CFF),
     Color::Hex(0x4B2A8C), Blocks},
    {"Calvessa", "games.harborlight.calvessa", "Glide the cliffs on the evening wind", Color::Hex(0xFFB347),
     Color::Hex(0xD0503C), Glider},
    {"Brundlemore", "games.harborlight.brundlemore", "Grow a valley farm through four seasons", Color::Hex(0xA4D65E),
     Color::Hex(0x2F7D4A), Sun},
    {"Marrowdeep", "games.harborlight.marrowdeep", "Dive for the wrecks of the old fleet", Color::Hex(0x5AA9E6),
     Color::Hex(0x16325C), Waves},
    {"Harborlight", "games.harborlight", "One hero. One island. No limits.", Color::Hex(0xFFC857), Color::Hex(0x1B2F4F),
     Lighthouse},
};

void PaintEmblem(Painting& icon, int emblem, Color ink) {
    const float s = static_cast<float>(icon.Width());
    const Vec2 middle{s / 2, s / 2};
    switch (emblem) {
        case Chevrons:
            // Each chevron is two strokes that meet at half height. The three step to the right by
            // 0.17 and grow more solid, with opacities of 0.55, 0.75 and 0.95.
            for (int i = 0; i < 3; ++i) {
                const float x = s * (0.3f + 0.17f * i);
                icon.Line({x, s * 0.3f}, {x + s * 0.14f, s * 0.5f}, s * 0.07f, ink.WithAlpha(0.55f + 0.2f * i));
                icon.Line({x + s * 0.14f, s * 0.5f}, {x, s * 0.7f}, s * 0.07f, ink.WithAlpha(0.55f + 0.2f * i));
            }
            break;
        case Blocks:
            // The rows narrow as they rise, with widths of 0.5, 0.4 and 0.3. Each is 0.16 tall on
            // a step of 0.19, which leaves a gap of 0.03.
            for (int row = 0; row < 3; ++row) {
                const float width = s * (0.5f - 0.1f * row);
                const float y = s * (0.22f + 0.19f * row);
                icon.RoundedBox(Rect{middle.x - width / 2, y, width, s * 0.16f}, s * 0.03f, ink);
            }
            break;
        case Glider:
            icon.Polygon({{s * 0.18f, s * 0.42f}, {s * 0.82f, s * 0.62f}, {s * 0.46f, s * 0.5f}, {s * 0.4f, s * 0.3f}},
                         ink);
            icon.Disc({s * 0.72f, s * 0.3f}, s * 0.07f, ink.WithAlpha(0.8f));
            break;
        case Sun:
            icon.Disc(middle + Vec2{0, s * 0.04f}, s * 0.16f, ink);
            // The angle steps by a quarter of pi, so eight rays go round once. They run from 0.22
            // to 0.3 from the centre, clear of the disc's 0.16.
            for (int ray = 0; ray < 8; ++ray) {
                const float angle = ray * 0.785398f;
                const Vec2 along{std::cos(angle), std::sin(angle)};
                icon.Line(middle + Vec2{0, s * 0.04f} + along * (s * 0.22f),
                          middle + Vec2{0, s * 0.04f} + along * (s * 0.3f), s * 0.045f, ink);
            }
            icon.Fill(Rect{s * 0.14f, s * 0.14f, s * 0.72f, s * 0.06f}, ink.WithAlpha(0.7f));
            break;
        case Waves:
            for (int wave = 0; wave < 3; ++wave) {
                const float y = s * (0.32f + 0.16f * wave);
                // A crest goes up by 0.06 and back down over a width of 0.2, so the next one
                // starts where it ends: at 0.22, 0.42 and 0.62, with the line closing at 0.82.
                for (int crest = 0; crest < 3; ++crest) {
                    const float x = s * (0.22f + 0.2f * crest);
                    icon.Line({x, y}, {x + s * 0.1f, y + s * 0.06f}, s * 0.045f, ink);
                    icon.Line({x + s * 0.1f, y + s * 0.06f}, {x + s * 0.2f, y}, s * 0.045f, ink);
                }
            }
            break;
        case Lighthouse:
            icon.Polygon({{s * 0.4f, s * 0.18f}, {s * 0.6f, s * 0.18f}, {s * 0.56f, s * 0.62f}, {s * 0.44f, s * 0.62f}},
                         ink);
            icon.RoundedBox(Rect{s * 0.41f, s * 0.62f, s * 0.18f, s * 0.12f}, s * 0.02f, ink);
            icon.Glow({s * 0.5f, s * 0.68f}, s * 0.3f, ink.WithAlpha(0.6f));
            break;
        // An unknown value draws nothing and leaves the icon with its background alone.
        default: break;
    }
}

Painting PaintIcon(const PromoGame& game) {
    Painting icon(kIconSize, kIconSize);
    const Rect whole = icon.Whole();
    // Blends from `Deep` at y 0 towards `Ground` at the far edge.
    icon.Shade(whole, [&](Vec2 at, Color) {
        const float t = at.y / kIconSize;
        return Lerp(game.Deep, game.Ground, t);
    });
    // Painted before the emblem, so that the light lies behind it.
    icon.Glow({kIconSize * 0.3f, kIconSize * 0.8f}, kIconSize * 0.7f, Colors::White.WithAlpha(0.22f));
    PaintEmblem(icon, game.Emblem, Palette::Cream);
    return icon;
}

/// A wide card for the season's event of one game.
Painting PaintCard(const PromoGame& game, const char* headline) {
    Painting card(kCardSize.x, kCardSize.y);
    // The blend stops at nine tenths of the way to `Ground`: halfway across, at x 320, it is at
    // 0.45.
    card.Shade(card.Whole(), [&](Vec2 at, Color) { return Lerp(game.Deep, game.Ground, at.x / kCardSize.x * 0.9f); });
    const Painting icon = PaintIcon(game);
    // The icon fits the card's height with equal margins, 24 + 192 + 24 = 240. It ends at x 216,
    // which leaves 24 before the text at 240. A change to `kIconSize` has to be carried through
    // these numbers.
    card.Stamp(icon, {24, 24});
    std::string title = game.Title;
    // `std::toupper` is undefined for negative values other than `EOF`, so each character goes in
    // as unsigned.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    card.Write(title, Rect{240, 130, 380, 70}, Palette::Cream);
    card.Write(headline, Rect{240, 50, 380, 54}, Palette::Cream.WithAlpha(0.85f), 0.15f);
    return card;
}

// The function holds its own copy of the painting, so the texture can ask for the bytes after the
// caller's is gone.
std::shared_ptr<Texture> ToTexture(const Painting& painting, std::string name) {
    return std::make_shared<Texture>(std::move(name), Int2{painting.Width(), painting.Height()},
                                     [painting] { return painting.Bytes(); });
}

// The lists name an icon by this address and the registration bundles it under the same one, so
// both must come from here.
std::string IconAddress(const PromoGame& game) { return fmt::format("{}/icons/{}.png", kPromoHost, game.Title); }

/// The descriptor format: a version and the list, with the newest games first.
std::string Descriptor(int version, std::initializer_list<std::string_view> ids) {
    Json::Array apps;
    for (const std::string_view id : ids) {
        // An id that is not in `kGames` throws here, so a misspelt one never reaches a list.
        const PromoGame& game = PromoGameById(id);
        apps.push_back(Json(Json::Members{
            {"AppTitle", Json(game.Title)}, {"IconUrl", Json(IconAddress(game))}, {"Id", Json(game.Id)}}));
    }
    return Json(Json::Members{{"Version", Json(version)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
}

// One promotion card. `Game` is an id from `kGames`, looked up only when the card's picture is
// asked for, so a wrong one throws then and not at registration.
struct Card {
    const char* Game;
    const char* Headline;
    const char* Address;  ///< With the line end that a text file has.
};
constexpr Card kCards[] = {
    {"games.harborlight.velantrix", "FERRY DERBY WEEK", "https://velantrix.invalid/ferry-derby\n"},
    {"games.harborlight.calvessa", "NEW CLIFFS OPEN", "https://calvessa.invalid/new-cliffs\n"},
};

void Bundle(std::string address, std::function<std::string()> content) {
    Online::Bundle(std::move(address), std::move(content));
}

const Registration kBundled([] {
    // A reference to the shared defaults: what follows changes them in place and replaces earlier
    // values under the same names.
    Online::Services::Settings& defaults = Online::Services::Defaults();
    defaults.Switches.insert_or_assign("adShow", true);
    defaults.Switches.insert_or_assign("Ads_Status", false);
    defaults.Switches.insert_or_assign("ads_Status", false);
    auto& promotions = defaults.Promotions;
    promotions.insert_or_assign(PromoAddresses::kStore, "https://store.harborlight.invalid");
    promotions.insert_or_assign(PromoAddresses::kPrivacyPolicy, "page:privacy.html");
    promotions.insert_or_assign(PromoAddresses::kFirstSocialPage, "https://quayside.invalid/harborlightgame");
    promotions.insert_or_assign(PromoAddresses::kSecondSocialPage, "https://gullpost.invalid/harborlightgame");

    const std::pair<const char*, std::string> descriptors[] = {
        {PromoSettings::kSelfCrossPromo,
         Descriptor(1, {"games.harborlight.velantrix", "games.harborlight.calvessa", "games.harborlight.brundlemore"})},
        {PromoSettings::kNativeAds, Descriptor(1, {"games.harborlight.tessivaron", "games.harborlight.marrowdeep"})},
        {PromoSettings::kMoreApps,
         Descriptor(1, {"games.harborlight.velantrix", "games.harborlight.tessivaron", "games.harborlight.calvessa",
                        "games.harborlight", "games.harborlight.brundlemore", "games.harborlight.marrowdeep"})},
    };
    // Each list needs two entries that agree: the setting holds the address, and the bundle
    // answers at it. The text is copied into the function, because the array ends with this
    // registration.
    for (const auto& [setting, text] : descriptors) {
        const std::string address = fmt::format("{}/{}.json", kPromoHost, setting);
        promotions.insert_or_assign(setting, address);
        Bundle(address, [text] { return text; });
    }
    for (const PromoGame& game : kGames) {
        // The reference is to an entry of `kGames`, which outlives the loop, so the function can
        // use it later.
        Bundle(IconAddress(game), [&game] { return EncodePng(*PromoIcon(game)); });
    }
    // `PromoSettings::kCards` sets the count, so the table `kCards` must have at least that many
    // rows. Names count from 1: row 0 becomes `card1Image`, `card1Text` and the files
    // `cards/1.png` and `cards/1.txt`.
    for (int i = 0; i < PromoSettings::kCards; ++i) {
        const Card& card = kCards[i];
        const std::string image = fmt::format("{}/cards/{}.png", kPromoHost, i + 1);
        const std::string text = fmt::format("{}/cards/{}.txt", kPromoHost, i + 1);
        promotions.insert_or_assign(PromoSettings::CardImage(i + 1), image);
        promotions.insert_or_assign(PromoSettings::CardText(i + 1), text);
        Bundle(image,
               [&card] { return EncodePng(*ToTexture(PaintCard(PromoGameById(card.Game), card.Headline), "card")); });
        Bundle(text, [&card] { return std::string(card.Address); });
    }
    const std::pair<const char*, const char*> statuses[] = {{PromoSettings::kAdsStatus, "3"},
                                                            {PromoSettings::kBannerStatus, "1"}};
    for (const auto& [setting, value] : statuses) {
        const std::string address = fmt::format("{}/status/{}.txt", kPromoHost, setting);
        promotions.insert_or_assign(setting, address);
        // Copying the pointer is enough, since it leads to a string literal.
        Bundle(address, [value] { return std::string(value); });
    }
});

}  // namespace

std::span<const PromoGame> PromoGames() { return kGames; }

// Gives a reference into the constant table, so callers may keep it. An unknown id throws instead
// of giving an empty game.
const PromoGame& PromoGameById(std::string_view id) {
    for (const PromoGame& game : kGames) {
        if (game.Id == id) return game;
    }
    throw std::out_of_range(fmt::format("No game of ours is called {}", id));
}

// Paints anew on each call and keeps nothing, so a caller that needs the icon often should hold on
// to the texture.
std::shared_ptr<Texture> PromoIcon(const PromoGame& game) {
    return ToTexture(PaintIcon(game), fmt::format("{} icon", game.Title));
}

std::string PromoSettings::CardImage(int card) { return fmt::format("card{}Image", card); }
std::string PromoSettings::CardText(int card) { return fmt::format("card{}Text", card); }

}  // namespace Content
