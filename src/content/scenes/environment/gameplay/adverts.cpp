#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/pickups/offer_zone_models.h"
#include "content/art/pickups/pickup_models.h"
#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/common.h"
#include "content/screens/rewards/pick_up_offer_panel.h"
#include "content/templates/vehicles/cars.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/behaviours/motions.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/pickups/on_trigger_player.h"
#include "game/economy/pickups/pickup_places.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/services/triggers/ads_triggers.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

constexpr Ui::Icon kAdvert{0xE63A};  // ondemand_video

/// Seconds between the advert caller's visits and between rate-us prompts, and between two offers of help.
constexpr float kCallerPeriod = 180, kRateUsPeriod = 600, kHelpPeriod = 60;

template <class Help>
Help& AddHelp(Object& manager, std::string name, std::string message) {
    Help& help = manager.AddChild(std::move(name)).Add<Help>();
    help.Message = std::move(message);
    return help;
}

MoneyAds& AddMoneyHelp(Object& manager, std::string name, std::string message, HelpfullAdsType type, int amount,
                       bool byGems) {
    MoneyAds& help = AddHelp<MoneyAds>(manager, std::move(name), std::move(message));
    help.AdsType = type;
    help.AddedMoney = amount;
    help.ByGems = byGems;
    return help;
}

void AddHelpfulAdverts(Scene& scene) {
    Object& root = scene.Add("HelpfullAdsManager");
    HelpfullAdsManager& manager = root.Add<HelpfullAdsManager>();
    manager.HelpTimerLength = kHelpPeriod;
    AddHelp<HealingAds>(root, "Healing", "Hurt? Watch a short video to heal 25 %.");
    AddHelp<TimeAds>(root, "Time", "Time is running out! Watch a short video for extra time.");
    AddHelp<SecondBreathAds>(root, "SecondBreath", "Out of breath? Watch a short video to get half your stamina back.");
    AddHelp<RepairAds>(root, "Repair", "Watch a short video to patch up your vehicle.");
    AddHelp<AmmoAds>(root, "Ammo", "Out of ammunition? Watch a short video for another clip.");
    AddMoneyHelp(root, "Money", "Short of cash? Watch a short video for 300 cash.", HelpfullAdsType::Money, 300, false);
    AddMoneyHelp(root, "FreeMoney", "Watch a short video for 300 free cash.", HelpfullAdsType::FreeMoney, 300, false);
    AddMoneyHelp(root, "FreeGems", "Watch a short video for 20 free gems.", HelpfullAdsType::FreeGems, 20, true);
}

/// Blocks every touch while it shows, so that the panel under it cannot close before its advert.
Widget AddLoadingOverlay(Widget canvas, std::string name) {
    const Widget overlay = canvas.Box(std::move(name), Theme::Scrim, 0).Blocking().Hidden();
    const Widget note =
        overlay.Row("Note", Theme::Wide).Padded(Theme::Margin).Hugging().Backed(Theme::Surface, Theme::CardRadius);
    AddSpinner(note.At(Anchor::Center), 56);
    note.Label("Label", "An advert is on its way", Theme::Strong).Hugging();
    return overlay;
}

/// The level's result brings an advert and, until he has rated the game, the rate-us prompt.
void AddResultAdverts(Widget canvas) {
    UIGame& screen = canvas.Get<UIGame>();
    screen.WinPanel->Host().Add<OnEnablePanel>().rateUsDialog = Widget(*canvas.Host().Parent()).Find("RateUs");
    screen.WinPanel->Host().Add<BannerOnLevelComplete>();
}

void AddPauseAdverts(Widget canvas) {
    Object& pause = canvas.Find("Pause").Host();
    AdsCallerOnPause& caller = pause.Add<AdsCallerOnPause>();
    caller.Loading = AddLoadingOverlay(canvas, "PauseAdvertLoading");
    pause.Add<BannerRectCaller>();
}

/// The break that the advert timer offers now and then; only its first card ever shows.
Adscaller_Dravlock& AddAdvertCaller(Widget canvas) {
    const Widget root = canvas.Child("AdsCaller").Hidden();
    Adscaller_Dravlock& caller = root.Add<Adscaller_Dravlock>();
    caller.Loading = AddLoadingOverlay(root, "Loading");

    const Widget offer = root.Panel("Offer", Colors::Clear);
    const Widget card = offer.Column("Card", Theme::Gap)
                            .Sized(760, 0)
                            .Padded(Ui::Margins(Theme::Wide))
                            .At(Anchor::Top, {0, 165})
                            .Backed(Theme::Surface, Theme::CardRadius)
                            .Blocking();
    card.Label("Heading", "Take a short break?", Theme::Title).Aligned(Anchor::Center);
    card.Label("Hint", "A short video keeps the city running. Or take a little something for it.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    // The three choices share the card's width, and the close button sits in its corner.
    const Widget row = card.Row("Choices", Theme::Gap);
    row.Button("ShowAd", "Watch", Emphasis::Main, kAdvert).Flex().OnClick(&caller, &Adscaller_Dravlock::ShowAd);
    row.Button("FreeCoins", "+100", Emphasis::Plain, Icons::Money)
        .Flex()
        .OnClick(&caller, &Adscaller_Dravlock::FreeCoins);
    row.Button("FreeGems", "+10", Emphasis::Plain, Icons::Gem).Flex().OnClick(&caller, &Adscaller_Dravlock::FreeGems);
    card.RoundButton("Close", Icons::Close, Emphasis::Plain, 52)
        .Loose()
        .At(Anchor::TopRight, {Theme::Tight, Theme::Tight})
        .OnClick(&caller, [&caller] { caller.Host().SetActive(false); });

    const Widget thanks = root.Panel("Thanks", Colors::Clear);
    thanks.Label("Label", "Thanks for watching!", Theme::Title).Shadowed().Aligned(Anchor::Center);
    caller.panels = {offer, thanks};
    return caller;
}

void AddAdvertTimer(Scene& scene, Widget canvas) {
    AdsTimer& timer = canvas.Add<AdsTimer>();
    timer.delay = kCallerPeriod;
    timer.rateUsDelay = kRateUsPeriod;
    timer.adsCaller = AddAdvertCaller(canvas).Host();
    timer.rateUs = scene.Find("UI/RateUs Canvas/RateUs");
    timer.sprintBtn = scene.Find("UI/Canvas/Game/Controls/Character/Walking/Sprint")->Get<ButtonHandler>();
    // Nor over a call ringing or the day's gift, whose buttons its card would cover; nor over what a quest says or
    // gives him, a crate's or a street offer's reward, the metro's map or a hint, which wait for his answer.
    for (const std::string_view path :
         {"UI/Canvas/Pause", "UI/Canvas/FullMap", "UI/Canvas/Revive", "UI/Canvas/Dead", "UI/Dialogs/Dialog",
          "UI/RateUs Canvas/RateUs", "UI/Canvas/Game/CallerPanel", "UI/Canvas/DailyBonus", "UI/Canvas/Dialog",
          "UI/Canvas/MissionComplete", "UI/Canvas/QuestList", "UI/Canvas/DropReward", "UI/Canvas/PickUpOffer",
          "UI/Canvas/Metro", "UI/Canvas/Settings", "UI/Canvas/Achievements", "Hints/TrainingPanel"})
        timer.panels.push_back(scene.Find(path));
    if (const Ref<Object> shop = canvas.Host().Parent()->Find("Shop/ShopScreen")) timer.panels.push_back(shop);
}

/// The no-ammunition note gets a button that refills him for an advert.
void AddAmmunitionOffer(Widget canvas) {
    const Widget note = canvas.Find("NoBullets");
    note.Blocking();
    note.Space(Theme::Tight);
    // Sized like the low-stamina note's, so that the row makes room for it beside the words.
    note.Button("Watch", "Refill", Emphasis::Main, kAdvert)
        .Sized(200, 56)
        .OnClick(&canvas.Get<UIGame>(), &UIGame::ShowRewardedAD);
}

/// A spot in the street that offers a pickup for an advert.
struct OfferZone {
    const char* name;
    bool OnTriggerPlayer::*kind;
    const char* place;
    Vec3 offset;  ///< Metres right, up and ahead.
    Color ring;
};

constexpr OfferZone kOfferZones[] = {
    {"CashOffer", &OnTriggerPlayer::isCash, "Plaza", {-7, 0, 6}, Palette::Lime},
    {"GemsOffer", &OnTriggerPlayer::isGems, "Plaza", {7, 0, 6}, Color::Hex(0x4FD2E8)},
    {"HorseOffer", &OnTriggerPlayer::isHorse, "Plaza", {-8, 0, 16}, Palette::Amber},
    {"DragonOffer", &OnTriggerPlayer::isDragon, "Park", {-8, 0, 10}, Palette::Red},
    {"DinosaurOffer", &OnTriggerPlayer::isDinosaur, "Park", {8, 0, 10}, Palette::Leaf},
};

/// Metres above the ground: a pickup on show, below the line along which the camera looks at a hero beside it.
constexpr float kTokenHeight = 0.6f;
constexpr float kTokenTop = 1.2f;     ///< Metres above the ground that the tallest token reaches.
constexpr float kTokenTurn = 60;      ///< Degrees a second.
constexpr float kPlinthWidth = 3.4f;  ///< Metres across, with room for a walker's shoulders.

MeshPtr TokenOf(const OfferZone& zone) {
    // The size of the pickup that it offers, a little larger for being on show.
    static const MeshPtr cash = ToMesh(CoinStackShape().Scale(1.6f));
    static const MeshPtr gems = ToMesh(GemTokenShape());
    static const MeshPtr horse = ToMesh(WordTokenShape("HORSE", Palette::Charcoal, Palette::Amber));
    static const MeshPtr dragon = ToMesh(WordTokenShape("DRAGON", Palette::Charcoal, Palette::Red));
    static const MeshPtr dinosaur = ToMesh(WordTokenShape("DINO", Palette::Charcoal, Palette::Leaf));
    if (zone.kind == &OnTriggerPlayer::isCash) return cash;
    if (zone.kind == &OnTriggerPlayer::isGems) return gems;
    if (zone.kind == &OnTriggerPlayer::isHorse) return horse;
    return zone.kind == &OnTriggerPlayer::isDragon ? dragon : dinosaur;
}

void BuildOfferZone(const OfferZone& zone, Object& root) {
    AddModel(root, ToMesh(OfferPlinthShape(zone.ring)));
    // He steps onto the plinth, and the camera looks through it and its token at him.
    root.Add<TransparentCollision>().FadesAlone = true;
    Object& token = root.AddChild("Token", {0, kTokenHeight, 0});
    AddModel(token, TokenOf(zone), GlossyMaterial());
    token.Add<RotateGO>().speed = kTokenTurn;
    // Walkers go round the plinth, or the token would turn on a passer-by's shoulders for a head. The hero, who is
    // no walker, steps onto it all the same.
    NavObstacle& plinth = root.Add<NavObstacle>();
    plinth.Size = {kPlinthWidth, kTokenTop, kPlinthWidth};
    plinth.Center = kUp * (kTokenTop / 2);
    // Static triggers report to their own object.
    Object& trigger = root.AddChild("Zone", {0, 1, 0});
    trigger.SetLayer(Layer::IgnoreRaycast);
    trigger.Add<BoxCollider>(Vec3{3, 2, 3}).SetTrigger(true);
    trigger.Add<OnTriggerPlayer>().*zone.kind = true;
}

/// The zones go up at the start on points named after them, under one parent that the screen hides while he rides
/// a mount, which no zone is offered to.
void AddOfferZones(Scene& scene) {
    Object& zones = scene.Add("PickObjects");
    ItemPickUpManager& manager = zones.Add<ItemPickUpManager>();
    manager.pickObjectsParent = zones;
    for (const OfferZone& zone : kOfferZones) {
        manager.pickUpObjects.push_back(
            Template::Define(fmt::format("{} Zone", zone.name), [&zone](Object& root) { BuildOfferZone(zone, root); }));
        const Place& place = PlaceNamed(zone.place);
        manager.pickUpPoints.emplace_back(scene.Add(zone.name, place.Offset(zone.offset), place.Rotation()));
    }
    scene.Get<UIGame>()->pickObjectsParent = zones;
}

/// A car that asks for an advert the first time he gets in.
void AddTrialVehicle(Scene& scene) {
    const Template trial = Template::Define("Trial Supercar", [](Object& root) {
        CarTemplate(CarKind::Supercar).BuildInto(root);
        root.SetTag(PlayerInteractionsManager::kTrialTag);
    });
    // Beside the port's off-roader, off the roads that the traffic takes.
    const Place& place = PlaceNamed("Port Parking");
    Object& bay = scene.Add("TrialVehicle", place.Offset(kRight * 8.0f), place.Rotation());
    bay.Add<ObjectRespawner>().ObjectPrefab = trial;
}

}  // namespace

void AddAdverts(Scene& scene) {
    const Widget canvas = scene.Get<UIGame>()->Host();
    AddHelpfulAdverts(scene);
    AddPickUpOfferPanel(canvas);
    AddPauseAdverts(canvas);
    AddResultAdverts(canvas);
    AddAdvertTimer(scene, canvas);
    AddAmmunitionOffer(canvas);
    AddOfferZones(scene);
    AddTrialVehicle(scene);
}

}  // namespace Content::Environment
