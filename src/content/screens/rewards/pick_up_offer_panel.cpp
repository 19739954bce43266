#include "content/screens/rewards/pick_up_offer_panel.h"

#include "game/core/behaviours/timed_switches.h"
#include "game/economy/pickups/pickup_places.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr Ui::Icon kAdvert{0xE63A};   // ondemand_video
constexpr float kRewardShownFor = 3;  ///< Seconds.
constexpr float kCardWidth = 760;
constexpr float kLeftOfMiddle = 200;  ///< Canvas units from the middle of the screen to the card's.

void AddOffer(Widget canvas, UIGame& screen) {
    // The player walks on while it shows, and walking off is how he says no: it stands low and lets the world take
    // his pointer and his keys. Only its buttons catch pointers, so that the card, where it reaches the middle of the
    // screen, does not count as a screen over the play.
    const Widget panel = canvas.Panel("PickUpOffer", Colors::Clear);
    ShowPickUpAd& offer = panel.Add<ShowPickUpAd>();
    screen.pickUpPanel = offer;
    // Under the status and the purse, clear of the hero and of the controls, and a little to the left, off the
    // look pad's guide on the right.
    const Widget card = panel.Column("Card", Theme::Tight)
                            .Sized(kCardWidth, 0)
                            .Padded(Ui::Margins(Theme::Wide))
                            .At(Anchor::Top, {-kLeftOfMiddle, 260})
                            .Backed(Theme::Surface, Theme::CardRadius);
    offer.description = card.Label("Description", "", Theme::Strong).Aligned(Anchor::Center);
    offer.countDownText = card.Label("CountDown", "", Theme::Body).Tinted(Theme::Muted).Aligned(Anchor::Center);
    const Widget row = card.Row("Choices", Theme::Gap).Aligned(Anchor::Center);
    offer.skipAdBtn =
        row.Button("WatchNow", "Watch now", Emphasis::Main, Icons::Play).OnClick(&offer, &ShowPickUpAd::ShowRewardAd);
    offer.buyWithCoinsBtn =
        row.Button("PayCash", fmt::format("{}", ShowPickUpAd::kPrice), Emphasis::Plain, Icons::Money)
            .OnClick(&offer, &ShowPickUpAd::BuyWithCoins);
    offer.buyWithGemsBtn = row.Button("PayGems", fmt::format("{}", ShowPickUpAd::kPrice), Emphasis::Plain, Icons::Gem)
                               .OnClick(&offer, &ShowPickUpAd::BuyWithGems);
    row.Button("QuickAdvert", "Short advert", Emphasis::Plain, kAdvert).OnClick(&offer, &ShowPickUpAd::ShowAD);
}

void AddReward(Widget canvas, UIGame& screen) {
    const Widget note = canvas.Row("PickUpReward", Theme::Gap)
                            .Sized(0, 96)
                            .Padded({Theme::Wide, 0})
                            .Hugging()
                            .At(Anchor::Top, {0, 420})
                            .Backed(Theme::Glass, 48)
                            .Hidden();
    ItemPickReward& reward = note.Add<ItemPickReward>();
    reward.cashIcon = Icons::Money;
    reward.gemIcon = Icons::Gem;
    reward.healthIcon = Icons::Health;
    reward.icon = note.Symbol(Icons::Money, 56, Theme::Accent);
    reward.description = note.Label("Description", "", Theme::Strong).Shadowed().Hugging();
    note.Add<DeactivateByTime>().DeactivateTime = kRewardShownFor;
    screen.itemPickPanel = reward;
}

}  // namespace

void AddPickUpOfferPanel(Widget canvas) {
    UIGame& screen = canvas.Get<UIGame>();
    AddOffer(canvas, screen);
    AddReward(canvas, screen);
    // Over the play, under the pause and the dialogs.
    const int aboveGame = canvas.Host().Find("Game")->SiblingIndex() + 1;
    canvas.Find("PickUpOffer").Host().SetSiblingIndex(aboveGame);
    canvas.Find("PickUpReward").Host().SetSiblingIndex(aboveGame);
}

}  // namespace Content
