/*
 * Draws the local advert network's cards and banners, along with the loading overlay and the
 * no-internet message. `AddAdvertCards` builds two canvases and hands a `CardStage` to the
 * network, which then drives it through the `Stage` interface. The stage has a single full-screen
 * card, refilled at each opening, and a list of banners addressed by number. While a card is open
 * the whole banner canvas is hidden, and closing the card brings it back. The texts and pictures
 * come from the fixed table of sponsors.
 */
#include "content/screens/rewards/advert_cards.h"

#include <fmt/format.h>

#include "content/screens/common.h"
#include "engine/input/input.h"
#include "engine/online/adverts_local.h"

namespace Content {
namespace {

using namespace Engine::Adverts;

// Ten below the adverts' canvases, so an open card covers the loading overlay and the message.
constexpr int kOverlaySortOrder = Theme::Dialog + 10;
constexpr int kAdvertSortOrder = Theme::Dialog + 20;

/// A business of the city that buys our advert space.
struct Sponsor {
    const char* Name;
    const char* Tagline;
    const char* Offer;
    Ui::Icon Symbol;
    // Fills the card's header, and the header or badge of a banner.
    Color Tint;
};

// The first entry also fills the card while it is being built. Entries can be added freely, since
// `SponsorFor` takes the table's size from the array itself.
constexpr Sponsor kSponsors[] = {
    {"Lantern Pier Ferries", "Every half hour from the old port to the lighthouse.", "Sunset crossings daily",
     Ui::Icon{0xE532}, Color::Hex(0x1E8FA8)},  // directions_boat
    {"Coral Cove Diner", "Grilled fish and lemon fries, steps from the beach.", "Open till late", Ui::Icon{0xE56C},
     Color::Hex(0xE0674B)},  // restaurant
    {"Saltwind Surf School", "Your first wave in one morning, boards included.", "Lessons for every age",
     Ui::Icon{0xEB3E}, Color::Hex(0x2FA37A)},  // surfing
    {"Tidewater Bakery", "Warm bread at six, cinnamon rolls at seven.", "Fresh every morning", Ui::Icon{0xE7E9},
     Color::Hex(0xC98A2B)},  // bakery_dining
    {"Gullrock Cinema", "Two screens, soft seats and the best popcorn on the island.", "New films on Fridays",
     Ui::Icon{0xE02C}, Color::Hex(0x7A5BD6)},  // movie
    {"Seaglass Bikes", "Hire a bike at the park gate and ride the coast road.", "First hour free", Ui::Icon{0xEB29},
     Color::Hex(0x3C7DD9)},  // pedal_bike
};

// Wraps round the table: with six sponsors, number 6 is the ferries again and 7 the diner.
const Sponsor& SponsorFor(int number) { return kSponsors[number % std::size(kSponsors)]; }

// Canvas units of the banners' two sizes.
constexpr Vec2 kStandardBanner{480, 76};
constexpr Vec2 kMediumRectangle{450, 376};

// Each banner position has the anchor of the same name. The return after the switch answers for a
// value outside the enumerators.
Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return Anchor::Top;
        case BannerPosition::TopLeft: return Anchor::TopLeft;
        case BannerPosition::TopRight: return Anchor::TopRight;
        case BannerPosition::Bottom: return Anchor::Bottom;
        case BannerPosition::BottomLeft: return Anchor::BottomLeft;
        case BannerPosition::BottomRight: return Anchor::BottomRight;
        case BannerPosition::Center: return Anchor::Center;
    }
    return Anchor::Center;
}

/// Shows the cards and banners on the canvases that `AddAdvertCards` builds.
class CardStage : public Stage {
public:
    // The card is built here once, hidden, and reused for every advert. Inside the initialiser's
    // brackets `banners` is the parameter, not the member.
    CardStage(Widget banners, Widget cards) : banners(banners.Host()), card(BuildCard(cards)) {}

    void OpenCard(Format format, const std::string& unit) override {
        if (!card) return;
        const Widget widget = *card;
        // The counter moves on with each card opened, so successive cards go through the sponsors
        // in table order, starting with the first.
        const Sponsor& sponsor = SponsorFor(shown++);
        widget.Find("Header").Get<Ui::Image>().Color = sponsor.Tint;
        widget.Find("Emblem").Get<Ui::Image>().Sprite = sponsor.Symbol;
        widget.Find("Name").Get<Ui::Text>().Value = sponsor.Name;
        widget.Find("Tagline").Get<Ui::Text>().Value = sponsor.Tagline;
        widget.Find("Offer").Get<Ui::Text>().Value = sponsor.Offer;
        const bool rewarded = format == Format::RewardedVideo || format == Format::RewardedInterstitial;
        widget.Find("Kind").Get<Ui::Text>().Value = rewarded ? "REWARDED AD" : "AD";
        // Sets the corner for this card whatever the last one left there: a rewarded card starts
        // with its wait, while any other gets 0 and can be closed at once.
        CountDown(rewarded ? LocalAdverts::kRewardedCloseDelay : 0);
        // The game is suspended under the card, so nothing else would free a cursor that looks around.
        Mouse::SetLocked(false);
        // A full-screen advert stands alone, as on a phone: the small banners wait for it to close.
        if (banners) banners->SetActive(false);
        card->SetActive(true);
    }

    // Shows either the close button or the wait label, never both. The card can't be closed from
    // its corner until the time left reaches zero.
    void CountDown(float secondsLeft) override {
        if (!card) return;
        const Widget widget = *card;
        const bool waiting = secondsLeft > 0;
        widget.Find("Close").Host().SetActive(!waiting);
        widget.Find("Wait").Host().SetActive(waiting);
        if (waiting) {
            // Rounds up, so 2.1 seconds reads "Reward in 3" and the label never shows 0 while the
            // player is still waiting.
            widget.Find("Wait").Find("Label").Get<Ui::Text>().Value =
                fmt::format("Reward in {}", static_cast<int>(std::ceil(secondsLeft)));
        }
    }

    void CloseCard() override {
        if (card) card->SetActive(false);
        // Only the canvas was switched off, so each banner keeps the visibility that `PlaceBanner`
        // last gave it.
        if (banners) banners->SetActive(true);
    }

    // Builds a banner and returns its number, the index in `placed` that the other banner calls
    // take. Without a canvas the answer is -1, which `BannerAt` turns into an empty ref.
    int AddBanner(BannerSize size, const std::string& unit) override {
        if (!banners) return -1;
        const int number = static_cast<int>(placed.size());
        // Starts two places along the table, so the first banner differs from the first card:
        // banner 0 shows the surf school, and banner 4 wraps round to the ferries.
        const Sponsor& sponsor = SponsorFor(number + 2);
        const bool medium = size == BannerSize::MediumRectangle;
        const Vec2 extent = medium ? kMediumRectangle : kStandardBanner;
        const Widget banner = Widget(*banners)
                                  .Box(fmt::format("Banner{}", number), Theme::Surface, Theme::Radius)
                                  .Sized(extent.x, extent.y);
        // The medium size has room for a tall picture and the tagline; the standard strip has a
        // small badge and the shorter offer instead.
        if (medium) {
            const Widget column = banner.Column("Content", Theme::Gap).Padded(Ui::Margins(Theme::Wide));
            column.Box("Header", sponsor.Tint)
                .Sized(0, 150)
                .Symbol(sponsor.Symbol, 110, Colors::White)
                .At(Anchor::Center);
            column.Label("Name", sponsor.Name, Theme::Strong);
            column.Label("Tagline", sponsor.Tagline, Theme::Small).Tinted(Theme::Muted);
        } else {
            const Widget row = banner.Row("Content", Theme::Gap).Padded(Ui::Margins(Theme::Gap, 0));
            row.Box("Badge", sponsor.Tint, 12)
                .Sized(56, 56)
                .Symbol(sponsor.Symbol, 40, Colors::White)
                .At(Anchor::Center);
            const Widget words = row.Column("Words", 2).Flex();
            words.Label("Name", sponsor.Name, Theme::Small);
            words.Label("Offer", sponsor.Offer, {.Size = 18}).Tinted(Theme::Muted);
        }
        banner.Label("Tag", "AD", {.Size = 16, .Weight = Ui::Weight::Bold})
            .Tinted(Theme::Accent)
            .Hugging()
            .Loose()
            .At(Anchor::TopRight, {8, 4});
        // Stays hidden until `PlaceBanner` gives it a position and asks for it to be visible.
        banner.Host().SetActive(false);
        placed.push_back(banner.Host());
        return number;
    }

    // Can be called again for the same banner, to move it or to show and hide it. A number that
    // was never handed out is ignored.
    void PlaceBanner(int number, BannerPosition position, bool visible) override {
        const Ref<Object> banner = BannerAt(number);
        if (!banner) return;
        Widget(*banner).At(AnchorOf(position), {Theme::Tight, Theme::Tight});
        banner->SetActive(visible);
    }

    void RemoveBanner(int number) override {
        // The slot stays in `placed`, so the other numbers don't shift: after banner 1 of 0 to 2
        // is removed, the next one added is 3.
        if (const Ref<Object> banner = BannerAt(number)) banner->Destroy();
    }

private:
    // Builds the hidden card and returns its cover, which is what the stage switches on and off.
    // `OpenCard` and `CountDown` look the parts up by name, so a part renamed here must be renamed
    // there too. The sponsor's details are only a first filling that `OpenCard` replaces.
    static Ref<Object> BuildCard(Widget canvas) {
        // A plain child rather than a panel: nothing animates while the card suspends the game.
        const Widget cover = canvas.Box("AdvertCard", Theme::Ink.WithAlpha(0.92f), 0).Blocking();
        const Widget card = cover.Column("Card", 0).Sized(1120, 0).At(Anchor::Center);
        card.Backed(Theme::Surface, Theme::CardRadius);
        const Widget header = card.Box("Header", kSponsors[0].Tint, Theme::CardRadius).Sized(0, 360);
        // Named by hand because `OpenCard` looks for "Emblem" to swap the picture.
        header.Symbol(kSponsors[0].Symbol, 220, Colors::White).Loose().At(Anchor::Center).Host().SetName("Emblem");
        header.Label("Kind", "AD", Theme::Caption)
            .Tinted(Colors::White)
            .Hugging()
            .Loose()
            .At(Anchor::TopLeft, {Theme::Wide, Theme::Wide});
        const Widget body = card.Column("Body", Theme::Gap).Padded(Ui::Margins(Theme::Margin));
        body.Label("Name", kSponsors[0].Name, Theme::Title);
        body.Label("Tagline", kSponsors[0].Tagline).Tinted(Theme::Muted);
        body.Label("Offer", kSponsors[0].Offer, Theme::Strong).Tinted(Theme::Accent);

        // Holds the close button and the wait label at the same right edge, so that one takes the
        // other's place when the countdown ends. It hangs on the cover, in the screen's corner
        // rather than the card's.
        const Widget corner =
            cover.Child("Corner").Sized(320, Theme::ControlHeight).At(Anchor::TopRight, {Theme::Margin, Theme::Margin});
        // Closing goes through the network's own `CloseCard`, not straight to the stage, so the
        // network takes part in ending the advert.
        corner.RoundButton("Close", Icons::Close).At(Anchor::Right).OnClick(Ref<Object>(cover.Host()), [] {
            Local().CloseCard();
        });
        const Widget wait = corner.Row("Wait", Theme::Tight).Hugging().At(Anchor::Right);
        wait.Backed(Theme::Glass, Theme::ControlHeight / 2).Padded(Ui::Margins(Theme::Wide, 0));
        // The text is a filler; `CountDown` writes the real seconds.
        wait.Label("Label", "Reward in 3", Theme::Strong).Hugging().Sized(0, Theme::ControlHeight);
        cover.Host().SetActive(false);
        return cover.Host();
    }

    // Turns a number from outside into a banner, with an empty ref for anything below zero or past
    // the end, including the -1 of a failed `AddBanner`.
    Ref<Object> BannerAt(int number) const {
        if (number < 0 || number >= static_cast<int>(placed.size())) return {};
        return placed[number];
    }

    Ref<Object> banners;  ///< Their canvas, under the cards'.
    Ref<Object> card;
    // Indexed by banner number; entries are only ever appended.
    std::vector<Ref<Object>> placed;
    // Cards opened so far, which picks the next sponsor.
    int shown = 0;
};

}  // namespace

void AddAdvertCards(Object& root) {
    const Widget banners = Widget::Canvas(root.AddChild("AdvertCanvas"), kAdvertSortOrder);
    // One step above the banners' canvas, so a card is drawn over them. Separate canvases also let
    // the stage hide the banners without touching the card.
    const Widget cards = Widget::Canvas(root.AddChild("AdvertCardCanvas"), kAdvertSortOrder + 1);
    // The network takes ownership of the stage, which holds on to both canvases.
    Local().SetStage(std::make_unique<CardStage>(banners, cards));
}

AdvertOverlays AddAdvertOverlays(Object& root) {
    const Widget canvas = Widget::Canvas(root.AddChild("AdsCanvas"), kOverlaySortOrder);
    // Covers the canvas and blocks what lies beneath while it is shown.
    const Widget loading = canvas.Box("Loading", Theme::Ink, 0).Blocking();
    AddNightBlue(loading);
    const Widget column = loading.Column("Column", Theme::Wide).Hugging().At(Anchor::Center);
    AddEmblem(column, 200);
    const Widget status = column.Row("Status").Hugging();
    AddSpinner(status, 36);
    status.Label("Label", "LOADING AD", Theme::Caption).Tinted(Theme::Muted).Hugging();
    loading.Host().SetActive(false);

    // A sibling of the loading overlay, not a child, so either can be shown without the other.
    const Widget message = canvas.Row("internetMsg", Theme::Gap).Hugging().At(Anchor::Bottom, {0, 3 * Theme::Margin});
    message.Backed(Theme::Surface, Theme::ControlHeight / 2).Padded(Ui::Margins(Theme::Wide, 0));
    message.Symbol(Icons::Danger, 40, Theme::Danger);
    message.Label("Label", "No internet connection", Theme::Strong).Hugging().Sized(0, Theme::ControlHeight);
    message.Host().SetActive(false);
    // Both are handed back hidden, and it is up to the caller to switch them on.
    return {loading, message};
}

}  // namespace Content
