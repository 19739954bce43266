/*
 * Builds the online and promotional parts of the screens: connection message, consent panel,
 * toast, promotions column, list of further games and rating popup. The pattern repeats
 * throughout: widgets are built, a handler component is added, and the widgets are stored in its
 * fields for it to use. AddOnlineServices sets up the services and the links of the promotion
 * cards, while the other public functions fill a canvas they are given. The configuration
 * addresses come from Online::Services::Promotion.
 */
#include "content/screens/menu/online_screens.h"

#include "content/screens/common.h"
#include "content/tables/promotions.h"
#include "engine/online/services.h"
#include "engine/ui/layout.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/online/toast_msg.h"
#include "game/services/online/use_of_pref_listner.h"
#include "game/services/promo/cross_promotion.h"
#include "game/services/promo/promo_cards.h"
#include "game/services/promo/store_presence.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Content {
namespace {

constexpr Ui::Icon kNoSignal{0xE1DA};  // signal_wifi_off
constexpr Ui::Icon kApps{0xE5C3};      // apps
constexpr Ui::Icon kPolicy{0xEA17};    // policy
constexpr Ui::Icon kShare{0xE80D};     // share
constexpr Ui::Icon kThumbUp{0xE8DC};   // thumb_up
constexpr Ui::Icon kOpen{0xE89E};      // open_in_new
constexpr Ui::Icon kCampaign{0xEF49};  // campaign

constexpr float kSideWidth = 520;
/// Below the small banner that shows in the top right corner.
constexpr float kSideTop = 120;
constexpr float kIconSide = 132;
constexpr float kRowHeight = 132;
constexpr float kListWidth = 860;

// Hugs its content, so the width follows the text and a toast can carry a short or a long message.
// The label must stay named Text, because AddToast looks it up.
Widget Pill(Widget parent, std::string name, Ui::Icon icon, std::string text, Color tint) {
    const Widget pill = parent.Row(std::move(name), Theme::Gap).Hugging().Padded({Theme::Wide, Theme::Gap});
    pill.Backed(Theme::Surface, 40).Blocking();
    pill.Symbol(icon, 44, tint);
    pill.Label("Text", std::move(text), Theme::Strong).Hugging();
    return pill;
}

/// A small card of the side column, with a caption.
Widget SideCard(Widget column, std::string name, std::string caption) {
    const Widget card = column.Column(std::move(name), Theme::Tight).Padded(Theme::Gap + Theme::Tight);
    card.Backed(Theme::Glass, Theme::CardRadius).Blocking();
    card.Label("Caption", std::move(caption), Theme::Caption).Tinted(Theme::Muted);
    return card;
}

/// The game's picture with its buttons beside it; the handler fills in the picture and what the buttons open.
Widget AddPromoCard(Widget column, std::string name, std::string caption, PromoCardHandler& handler) {
    const Widget card = SideCard(column, std::move(name), std::move(caption));
    const Widget body = card.Row("Body", Theme::Gap).Sized(0, kIconSide);
    // A lone button keeps to the top, level with the first of a pair on the card beside.
    body.Get<Ui::Stack>().Alignment = Anchor::TopLeft;
    handler.PromoImage = body.Shape("PromoImage", {}).Sized(kIconSide, kIconSide);
    // AddMenuPromotions finds this column by its name to put a second button under the first.
    const Widget buttons = body.Column("Buttons", Theme::Tight).Flex();
    handler.PlayBtn = buttons.Button("PlayBtn", "Play", Emphasis::Main, Icons::Play).Sized(0, 62);
    return card;
}

Widget AddCloseButton(Widget card, std::string name) {
    // Loose takes the button out of the card's layout, so it can be pinned to the corner without
    // shifting the other contents.
    const Widget close = card.RoundButton(std::move(name), Icons::Close, Emphasis::Plain, 52).Loose();
    close.At(Anchor::TopRight, {Theme::Tight, Theme::Tight});
    // Captures the object and not the widget: `card` is a parameter and is gone once this function
    // returns, while the click comes much later.
    close.OnClick(&card.Host(), [&host = card.Host()] { host.SetActive(false); });
    return close;
}

// Template for one row of the list, with its parts stored in the row's own ItemView. The icon ends
// one gap short of kRowHeight and the name starts one gap beyond it, so two gaps lie between them.
// Name and button have fixed sizes, whatever the title.
Template MoreAppsRow() {
    return Template::Define("MoreAppsRow", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Top, {kListWidth - 3 * Theme::Gap, kRowHeight}));
        const Widget row = Widget(root).Backed(Theme::Raised, Theme::Radius);
        Perlune::MoreAppsPage::ItemView& view = root.Add<Perlune::MoreAppsPage::ItemView>();
        view.icon = row.Shape("Icon", {})
                        .Sized(kRowHeight - 2 * Theme::Gap, kRowHeight - 2 * Theme::Gap)
                        .At(Anchor::Left, {Theme::Gap, 0});
        view.appName =
            row.Label("AppName", "", Theme::Strong).Sized(420, 44).At(Anchor::Left, {kRowHeight + Theme::Gap, 0});
        view.btn = row.Button("Get", "Get", Emphasis::Main, kOpen).Sized(200, 64).At(Anchor::Right, {Theme::Wide, 0});
    });
}

void AddStoreLinks(Widget card) {
    card.Label("AlsoBy", "MORE FROM THE HARBOUR", Theme::Caption).Tinted(Theme::Muted);
    const Widget row = card.Row("CrossPromotion", Theme::Gap);
    CrossPromotion& links = row.Add<CrossPromotion>();
    // Pairs each id with the method that opens that game, so that one loop can make all the
    // buttons. Each id has to be one that PromoGameById knows, as its result is used without a
    // check.
    const std::pair<const char*, void (CrossPromotion::*)()> games[] = {
        {"games.harborlight.velantrix", &CrossPromotion::Velantrix},
        {"games.harborlight.tessivaron", &CrossPromotion::Tessivaron},
        {"games.harborlight.calvessa", &CrossPromotion::Calvessa},
        {"games.harborlight.brundlemore", &CrossPromotion::Brundlemore},
    };
    for (const auto& [id, open] : games) {
        const PromoGame& game = PromoGameById(id);
        const Widget button = row.Column(game.Title, 4).Flex().Backed(Colors::Clear).Clickable();
        button.Shape("Icon", Ui::Picture{.Texture = PromoIcon(game)}).Sized(96, 96).Get<Ui::Image>().PreserveAspect =
            true;
        button.Label("Title", game.Title, Theme::Small).Aligned(Anchor::Center);
        // The method pointer is copied, since `games` lives only until this function returns, and
        // is called on the component that sits on the row.
        button.OnClick(&links, [&links, open] { (links.*open)(); });
    }
}

void AddPromoCardsRow(Widget card) {
    const Widget row = card.Row("Cards", Theme::Gap).Sized(0, 150);
    for (int i = 0; i < PromoSettings::kCards; ++i) {
        const Widget slot = row.Child(fmt::format("Card{}", i + 1)).Flex();
        slot.Add<Ui::RawImage>();
        slot.Clickable();
        const Widget badge = slot.Row("Badge").Hugging().Padded({Theme::Tight, 4}).Backed(Theme::Danger, 10);
        badge.At(Anchor::TopLeft, {Theme::Tight, Theme::Tight}).Hidden();
        badge.Label("Label", "EVENT", Theme::Caption).Hugging();
        LoadCp& loader = slot.Add<LoadCp>();
        // Counts from 0 while the slot's name counts from 1: the first pass makes Card1 with CpID
        // 0. AddOnlineServices adds its links in the same order and up to the same count, so the
        // two loops have to stay in step.
        loader.CpID = i;
        loader.YourRawImage = slot;
        slot.OnClick(&loader, &LoadCp::OpenLink);
    }
}

Widget AddMoreAppsPanel(Widget canvas, MenuPanelManager& panels, Widget home) {
    const Widget panel = canvas.Panel("MoreApps");
    const Widget card = AddTitledCard(panel, kListWidth + 2 * Theme::Margin, "More games", panels, home);
    AddPromoCardsRow(card);
    // Tall enough for three rows: 3 * 132 = 396, plus the two gaps between them. Further rows are
    // reached by scrolling.
    const Widget content = card.ScrollColumn("List", 3 * kRowHeight + 2 * Theme::Tight);
    AddStoreLinks(card);

    // Sits on the card, where AddMoreApps fetches it to pass it to the handler. It receives the
    // row template and the column that the rows go into.
    Perlune::MoreAppsPage::MoreAppsScrollController& list = card.Add<Perlune::MoreAppsPage::MoreAppsScrollController>();
    list._itemPrefab = MoreAppsRow();
    list._fitter = content;
    return panel;
}

void AddMoreApps(Widget side, MenuPanelManager& panels, Widget canvas, Widget home) {
    const Widget panel = AddMoreAppsPanel(canvas, panels, home);
    const Widget button = side.Button("MoreAppsBtn", "More games", Emphasis::Floating, kApps).Sized(0, 84);
    Opening(button, panels, panel);

    Object& handlerObject = side.Host().AddChild("MoreAppsHandler");
    MoreAppsHandler& handler = handlerObject.Add<MoreAppsHandler>();
    handler.configFileUrl = Online::Services::Promotion(PromoSettings::kMoreApps);
    handler._moreAppsBtn = button;
    // Relies on the titled card being a child named Card that carries the list controller.
    // Renaming the card or moving the controller breaks this lookup.
    handler.list = panel.Find("Card").Get<Perlune::MoreAppsPage::MoreAppsScrollController>();
    Perlune::MoreAppsPage::ItemLoader& loader = handlerObject.Add<Perlune::MoreAppsPage::ItemLoader>();
    // These entries are filled from the program's own table of games and do not depend on the
    // handler's configuration address. They keep the order given here.
    for (const char* id : {"games.harborlight.velantrix", "games.harborlight.tessivaron", "games.harborlight"}) {
        const PromoGame& game = PromoGameById(id);
        loader.AndroidApps.push_back({Ui::Picture{.Texture = PromoIcon(game)}, game.Title, game.Id});
    }
}

void AddFollowUs(Widget side) {
    const Widget card = SideCard(side, "FollowUs", "FOLLOW US");
    FollowUs::FollowUs& follow = card.Add<FollowUs::FollowUs>();
    // Starts empty and is handed to the component, which also receives the clicks of both page
    // buttons.
    follow.bonusText = card.Label("BonusText", "", Theme::Body);
    const Widget pages = card.Row("Pages", Theme::Tight);
    pages.Button("QuaysidePage", "Quayside", Emphasis::Plain, kThumbUp)
        .Sized(0, 64)
        .Flex()
        .OnClick(&follow, &FollowUs::FollowUs::openVkPage);
    pages.Button("GullpostPage", "Gullpost", Emphasis::Plain, kShare)
        .Sized(0, 64)
        .Flex()
        .OnClick(&follow, &FollowUs::FollowUs::openFBPage);
}

void AddToast(Widget canvas) {
    ToastMsg& toast = canvas.Add<ToastMsg>();
    // Only this holder is hidden. The component stays on the canvas, which remains active, so it
    // can bring the holder back for the next message.
    const Widget holder = canvas.Child("Toast").Hidden();
    const Widget pill = Pill(holder, "Pill", kCampaign, "", Theme::Accent).At(Anchor::Bottom, {0, 140});
    toast.toastObj = holder;
    toast.toastText = pill.Find("Text");
}

}  // namespace

void AddOnlineServices(Object& root) {
    root.Add<Sorel_RemoteConfig>();
    root.Add<CheckInternetPing_Dravlock>();
    root.Add<Quellmark::UseOfPrefListner>();

    cpManager& cards = root.AddChild("cpManager").Add<cpManager>();
    for (int i = 0; i < PromoSettings::kCards; ++i) {
        // Cards are numbered from 1 and the list from 0: the first pass asks for CardText(1) and
        // CardImage(1), and the entry lands at index 0.
        cards._links.push_back({.name = fmt::format("Card {}", i + 1),
                                .TextUrl = Online::Services::Promotion(PromoSettings::CardText(i + 1)),
                                .ImageUrl = Online::Services::Promotion(PromoSettings::CardImage(i + 1))});
    }
    cards.isAdBackendCall = true;
    cards.AdsStatusLink = Online::Services::Promotion(PromoSettings::kAdsStatus);
    cards.bannerAdLink = Online::Services::Promotion(PromoSettings::kBannerStatus);

    // Five above Theme::Dialog, the layer of the congratulation popup, so that the popup does not
    // cover the connection message.
    const Widget canvas = Widget::Canvas(root.AddChild("ServicesCanvas"), Theme::Dialog + 5);
    const Widget message = canvas.Child("internetMsg").Hidden();
    Pill(message, "Pill", kNoSignal, "No internet connection. Try again later.", Theme::Danger)
        .At(Anchor::Top, {0, 120});
    // No line here adds a CheckInternetConnection under that name, so the lookup has to find it
    // through one of the components added at the top, and those must be in place first. The
    // message is hidden until then and is handed over for the component to show.
    root.Get<CheckInternetConnection>()->internetMsg = message;
}

// The consent panel is visible from the start, unlike the rating popup, and blocks the screen
// under it. Accepting goes through PrivacyPolicy, which is given both the panel and `switchScene`;
// this function switches neither. The component sits on the canvas, so it stays active when the
// panel is hidden.
void AddPrivacyConsent(Widget canvas, Object& switchScene) {
    // All but hides the splash's emblem and name, which would otherwise show through half covered.
    const Widget panel = canvas.Child("PrivacyPolicy").Backed(Theme::Ink.WithAlpha(0.94f), 0).Blocking();
    const Widget card = panel.Card(980);
    card.Heading("Your privacy");
    card.Label("Text",
               "Harborlight keeps your progress on this device and notes how the game is played, to make it better. "
               "By default it sends nothing anywhere.",
               Theme::Body)
        .Tinted(Theme::Muted);
    const Widget buttons = card.Row("Buttons", Theme::Gap);
    PrivacyPolicy& policy = canvas.Add<PrivacyPolicy>();
    buttons.Button("PP", "Privacy policy", Emphasis::Plain, kPolicy).Flex().OnClick(&policy, &PrivacyPolicy::PP);
    buttons.Button("Accept", "Accept", Emphasis::Main, Icons::Check)
        .Flex()
        .OnClick(&policy, &PrivacyPolicy::AcceptAndGoOn);
    policy.ppPanel = panel;
    policy.switchScene = switchScene;
    // Says so when the policy cannot be shown.
    AddToast(canvas);
}

// Fills the right side of the home panel from the top down: pages to follow, other games, the
// sponsored card and the button for more games. The order of the calls is the order on the screen.
// The toast goes on the canvas and not into the column, so it does not vanish with the home panel.
void AddMenuPromotions(Widget canvas, MenuPanelManager& panels, Widget home) {
    AddToast(canvas);
    const Widget side =
        home.Column("Promotions", Theme::Gap).Sized(kSideWidth, 0).At(Anchor::TopRight, {Theme::Margin, kSideTop});
    AddFollowUs(side);

    // The handler lives on an object beside its card and not on the card, so closing the card
    // leaves the handler active. It is made before the card because AddPromoCard stores the
    // picture and the play button in it.
    SelfCrossPromotionHandler& self =
        side.Host().AddChild("SelfCrossPromotionHandler").Add<SelfCrossPromotionHandler>();
    self.configFileUrl = Online::Services::Promotion(PromoSettings::kSelfCrossPromo);
    const Widget selfCard = AddPromoCard(side, "SelfCrossPromo", "OUR OTHER GAMES", self);
    self.OkBtn = selfCard.Find("Buttons").Button("OkBtn", "Later", Emphasis::Plain).Sized(0, 62);
    // Attached through the button itself, as the field holds the button and not its widget. This
    // listener only hides the card, just as the corner button does.
    self.OkBtn->Clicked.Add(&selfCard.Host(), [&host = selfCard.Host()] { host.SetActive(false); });
    self.closeBtn = AddCloseButton(selfCard, "closeBtn");

    NativeAdsHandler& native = side.Host().AddChild("NativeAdsHandler").Add<NativeAdsHandler>();
    native.configFileUrl = Online::Services::Promotion(PromoSettings::kNativeAds);
    const Widget nativeCard = AddPromoCard(side, "NativeAds", "SPONSORED", native);
    // AddPromoCard labels the button Play on both cards, so the sponsored one has its word
    // replaced afterwards.
    native.PlayBtn->Host().Find("Label")->Get<Ui::Text>()->Value = "Install";
    native.closeButton = AddCloseButton(nativeCard, "closeButton");

    AddMoreApps(side, panels, canvas, home);
}

// Returns the popup hidden and leaves it to the caller to show it. RateUs sits on the panel
// itself, so it is inactive until then. The stars call RateStar, the send button calls SendReview,
// and the thanks panel lies ready over the card.
Widget AddRateUsPopup(Widget canvas) {
    const Widget panel = canvas.Child("RateUs").Backed(Theme::Scrim, 0).Blocking().Hidden();
    const Widget card = panel.Card(860);
    RateUs& rate = panel.Add<RateUs>();
    card.Heading("Enjoying Harborlight?").Aligned(Anchor::Center);
    card.Label("Ask", "Tell us how many stars the island deserves.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    const Widget stars = card.Row("Stars", Theme::Gap).Hugging().Aligned(Anchor::Center);
    // The stars count from 1 and the list from 0: the third star calls RateStar(3), and its gold
    // symbol is goldstars[2]. Each gold symbol lies loose over a muted one and starts hidden, so
    // showing it lights the star without moving the row.
    for (int i = 1; i <= 5; ++i) {
        const Widget star = stars.Child(fmt::format("Star{}", i)).Sized(104, 104).Backed(Colors::Clear).Clickable();
        star.Symbol(Icons::Star, 96, Theme::Muted.WithAlpha(0.45f));
        rate.goldstars.push_back(star.Symbol(Icons::Star, 96, Theme::Accent).Loose().Hidden());
        star.OnClick(&rate, [&rate, i] { rate.RateStar(i); });
    }
    const Widget buttons = card.Row("Buttons", Theme::Gap);
    buttons.Button("Close", "Not now", Emphasis::Plain)
        .Flex()
        .OnClick(&panel.Host(), [&host = panel.Host()] { host.SetActive(false); })
        .Add<BackButton>();
    // Starts hidden and is handed to RateUs, so nothing can be sent before that component shows
    // the button.
    rate.reviewBtn = buttons.Button("reviewBtn", "Send", Emphasis::Main, kThumbUp)
                         .Flex()
                         .OnClick(&rate, &RateUs::SendReview)
                         .Hidden();

    // Loose and stretched over the whole card, and added last, so it covers the question, the
    // stars and the buttons. Its alpha is raised to 1 because a lower value would let them show
    // through.
    const Widget thanks = card.Child("thanksPanel").Loose().Fill();
    thanks.Backed(Theme::Surface.WithAlpha(1), Theme::CardRadius).Blocking().Hidden();
    const Widget words = thanks.Column("Words", Theme::Gap).Hugging().At(Anchor::Center);
    words.Symbol(kThumbUp, 96, Theme::Accent);
    words.Label("Thanks", "Thank you!", Theme::Title).Hugging();
    // Hides the whole popup and not just the thanks, so that the question does not come into view
    // again underneath.
    words.Button("Done", "Close", Emphasis::Main)
        .OnClick(&panel.Host(), [&host = panel.Host()] { host.SetActive(false); })
        .Add<BackButton>();
    rate.thanksPanel = thanks;
    return panel;
}

}  // namespace Content
