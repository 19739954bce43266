/*
 * Builds the prize wheel: its picture, the side column with balance and spin button, the win panel
 * and the sounds. AddFortuneWheel creates the FortuneWheel first and sets its prizes, lamps and
 * panel, then each builder adds widgets and stores references to them in that one object, which
 * holds the rules and receives the clicks. The order matters, because AddLamps reads the lamp
 * pictures and AddSide copies the panel's reference. Small components here only animate: they
 * watch the wheel, the clock or another object's active flag and change nothing in the game.
 */
#include "content/screens/rewards/fortune_wheel_panel.h"

#include <cmath>

#include "content/art/palette.h"
#include "content/art/sound/sounds.h"
#include "content/art/wheel/wheel_pictures.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/game_screen.h"
#include "engine/audio/audio_source.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/economy/wheel/timer_for_spin.h"
#include "game/ui/menus/back_button.h"

namespace Content {
namespace {

constexpr Ui::Icon kAdvert{0xE63A};  // ondemand_video
constexpr Ui::Icon kSpin{0xE863};    // autorenew
constexpr Ui::Icon kUp{0xE5D8};      // arrow_upward

constexpr float kWheelRadius = 390;
constexpr float kRingRadius = 452;
constexpr float kLampSize = 50;
constexpr float kHubSize = 190;
constexpr float kPictureSize = 118;
constexpr int kLampCount = 21;
// The frame is 2 * 452 + 40 = 944 across, so with its middle at -330 it ends at 142. The side
// column, 600 wide around 560, begins at 260, which leaves the two clear of each other.
constexpr Vec2 kStageOffset{-330, 10};
constexpr float kSideWidth = 600;

/// Around the wheel in this order. Twelve sectors of a full turn each, so every one is as likely as the others.
constexpr const char* kPrizes[] = {"1000", "100",     "spin", "pan", "2000",    "lost",
                                   "200",  "balloon", "3000", "100", "jackpot", "lost"};

/// The sector's colour; the pictures stand out on all of them.
constexpr Color kSectorColors[] = {Palette::Red,   Palette::Amber, Palette::Teal,   Palette::Violet,
                                   Palette::Coral, Palette::Sky,   Palette::Orange, Palette::Green,
                                   Palette::Pink,  Palette::Blue,  Palette::Yellow, Palette::Slate};

/// The pointer leans away from each peg that passes under it.
class PointerFlap : public Component {
public:
    Ref<Object> Wheel;
    float Step = 30;  ///< Degrees from peg to peg.

private:
    static constexpr float kReach = 7;  ///< Degrees within which a peg pushes.
    static constexpr float kLean = 28;  ///< Degrees of the pointer's largest lean.

    void OnAfterAnimation() override {
        const float angle = Wheel->LocalEulerAngles().z;
        float turned = angle - last;
        last = angle;
        // Angles wrap at a full turn: going from 359 to 1 gives -358, which becomes the true step
        // of 2.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        // Pegs stand half a step from the middle of a sector, hence the shift. The remainder is
        // the signed distance to the nearest peg, from -15 to 15 for a step of 30. At 18.5 degrees
        // it is 3.5, so the push is 0.5 and the lean aims at 14.
        const float fromPeg = std::remainder(angle - Step / 2, Step);
        const float push = std::max(0.0f, 1 - std::abs(fromPeg) / kReach);
        // A wheel at rest pushes nothing, so the pointer swings back upright even when a peg stops
        // right under it.
        const float target = turned == 0 ? 0 : (turned > 0 ? 1.0f : -1.0f) * push * kLean;
        // Covers 60 percent of the remaining way each frame: from 0 towards 28 it goes to 16.8,
        // then about 23.5. The speed therefore depends on the frame rate.
        lean += (target - lean) * 0.6f;
        Host().SetLocalEulerAngles({0, 0, lean});
    }

    float last = 0;
    float lean = 0;
};

/// Coins that jump from the balance and fade while it counts up.
class CoinBurst : public Component {
    static constexpr float kSeconds = 1.5f;

    // Each enabling starts the burst afresh; after its 1.5 seconds the object switches itself off,
    // ready to be enabled again.
    void OnEnable() override { started = Time::RealNow(); }
    void OnAfterAnimation() override {
        const float t = (Time::RealNow() - started) / kSeconds;
        if (t >= 1) {
            Host().SetActive(false);
            return;
        }
        for (int i = 0; i < Host().ChildCount(); ++i) {
            Object& coin = Host().Child(i);
            // Every coin makes two flights per burst, each starting 0.23 of a flight ahead of the
            // one before it. Halfway through a flight the first coin is at x -34 and y 60, half
            // faded.
            const float phase = std::fmod(t * 2 + 0.23f * static_cast<float>(i), 1.0f);
            const float side = (static_cast<float>(i % 5) - 2) * 34;
            coin.SetLocalPosition({side * phase, 150 * phase - 60 * phase * phase, 0});
            coin.Get<Ui::Image>()->Color = Colors::White.WithAlpha(1 - phase);
        }
    }

    float started = 0;
};

/// Turns the rays and breathes the stars of a win.
class WinGlow : public Component {
    void OnAfterAnimation() override {
        const float now = Time::RealNow();
        // Twenty degrees a second makes a full turn in 18 seconds. Rotation and scale are
        // overwritten every frame, so set neither on the host by other means; size it through its
        // rectangle.
        Host().SetLocalEulerAngles({0, 0, -20 * now});
        const float breath = 1 + 0.06f * std::sin(now * 4);
        Host().SetLocalScale({breath, breath, 1});
    }
};

/// There is nothing to collect after a loss: the collect button gives way while the try-again button shows.
class GivingWay : public Component {
public:
    Ref<Object> Giving, Taking;

private:
    void OnAfterAnimation() override {
        const bool taken = Taking->IsActiveSelf();
        // Acts only when both buttons show or both are hidden, so SetActive is not called every
        // frame. The component sits on the row that holds them, because a button that hid itself
        // could not bring itself back.
        if (Giving->IsActiveSelf() == taken) Giving->SetActive(!taken);
    }
};

// A corner radius of half the diameter turns the box into a circle. An outline above 0 is used for
// the trims and rims, 0 for the plain discs.
Widget Disc(Widget parent, std::string name, float diameter, Color color, float outline = 0) {
    return parent.Shape(std::move(name), Ui::RoundedBox{.Radius = diameter / 2, .Outline = outline}, color)
        .Sized(diameter, diameter)
        .At(Anchor::Center);
}

/// A square as large as `diameter`, turned about the wheel's middle.
Widget Spoke(Widget parent, std::string name, float diameter, float degrees) {
    // Whatever is anchored to the top of this square travels round the circle when the square
    // turns, which saves working out positions with sines.
    const Widget spoke = parent.Child(std::move(name)).Sized(diameter, diameter).At(Anchor::Center);
    spoke.Host().SetLocalEulerAngles({0, 0, degrees});
    return spoke;
}

// Every sector is built upright with its wedge at the top; the index picks only its name, prize
// and colour.
void AddSector(Widget sectors, int index, const Ui::Sprite& wedge, const Ui::Sprite& peg) {
    constexpr float kDiameter = 2 * kWheelRadius;
    const std::string prize = kPrizes[index];
    const Widget sector = sectors.Child(fmt::format("Sector {}", index + 1)).Sized(kDiameter, kDiameter);
    sector.At(Anchor::Center);
    WheelPart& part = sector.Add<WheelPart>();
    // Half a sector in radians: 15 degrees for twelve prizes. The wedge's width is the chord at
    // the rim, 780 * sin(15°) or about 202, plus 6 so that neighbours overlap without a seam.
    const float half = 180.0f / std::size(kPrizes) * std::numbers::pi_v<float> / 180;
    const float wedgeWidth = 2 * kWheelRadius * std::sin(half) + 6;
    // The children's order matters: the fifth is the prize's picture.
    part.spRend = sector.Shape("Wedge", wedge, kSectorColors[index % std::size(kSectorColors)])
                      .Sized(wedgeWidth, kWheelRadius)
                      .At(Anchor::Top);
    sector.Shape("Shade", Ui::RoundedBox{.Radius = 40, .Softness = 60}, Colors::Black.WithAlpha(0.16f))
        .Sized(wedgeWidth * 0.35f, kWheelRadius * 0.5f)
        .At(Anchor::Top, {0, kWheelRadius * 0.42f});
    // Turned by half a sector, so the stud stands on the border between two prizes. PointerFlap
    // counts on this same half step.
    const Widget arm = Spoke(sector, "Peg", kDiameter, -180.0f / std::size(kPrizes));
    part.pointCollider.push_back(arm.Shape("Stud", peg).Sized(30, 30).At(Anchor::Top, {0, 8}).Add<DotForSound>());
    part.pointCollider.back()->pointSprite = arm.Find("Stud").Get<Ui::Image>();
    const Widget value = sector.Label("Value", "", {.Size = 40, .Weight = Ui::Weight::Black})
                             .Sized(wedgeWidth, 52)
                             .At(Anchor::Top, {0, 48})
                             .Aligned(Anchor::Center);
    value.Get<Ui::Text>().Outline = Colors::Black.WithAlpha(0.45f);
    part.valueText = value;
    // Wedge, Shade, Peg and Value come before it; a new child must be added after this one.
    sector.Shape("Picture", WheelPrizePicture(prize)).Sized(kPictureSize, kPictureSize).At(Anchor::Top, {0, 112});
}

void AddStand(Widget stage) {
    const Color wood = Color::Hex(0x5A2E1C);
    const Color trim = Color::Hex(0xE0A43A);
    // Reaches from -540, the bottom edge of the 1080 high stage, up to -60, where the wheel's
    // discs, added later, cover its top.
    stage.Box("Post", wood, 14).Sized(70, 480).At(Anchor::Center, {0, -300});
    stage.Box("PostTrim", trim, 6).Sized(14, 460).At(Anchor::Center, {0, -300});
    stage.Box("Base", wood, 30).Sized(460, 70).At(Anchor::Bottom, {0, -6});
    stage.Shape("BaseTrim", Ui::RoundedBox{.Radius = 30, .Outline = 6}, trim)
        .Sized(460, 70)
        .At(Anchor::Bottom, {0, -6});
}

void AddLamps(Widget stage, FortuneWheel& wheel) {
    const Widget lights = stage.Child("Lights").Sized(2 * kRingRadius, 2 * kRingRadius).At(Anchor::Center);
    // The ring's seven empty places come after the seventh lamp; this puts them over the post.
    lights.Host().SetLocalEulerAngles({0, 0, -60});
    wheel.lightsParent = lights;
    for (int i = 0; i < kLampCount; ++i) {
        // Each lamp gets a holder as large as the ring, with its bulb at the top, so turning the
        // holder moves the lamp along the ring. All start unturned here.
        const Widget holder = Spoke(lights, fmt::format("Lamp {}", i + 1), 2 * kRingRadius, 0);
        DotLight& lamp = holder.Add<DotLight>();
        // Needs illuminatiDots to be filled already, or this index is out of range.
        lamp.spRend = holder.Shape("Bulb", wheel.illuminatiDots[0]).Sized(kLampSize, kLampSize).At(Anchor::Top);
    }
}

// Later children are drawn over earlier ones: the stand lies at the back, the rim covers the outer
// edge of the wedges, the hub covers their tips, and the pointer comes last. Only the "Wheel"
// child turns; the rest stays still on the stage.
void AddWheel(Widget stage, FortuneWheel& wheel) {
    AddStand(stage);
    stage.Shape("Glow", Ui::RoundedBox{.Radius = kRingRadius + 80, .Softness = 160}, Palette::Amber.WithAlpha(0.22f))
        .Sized(2 * kRingRadius + 160, 2 * kRingRadius + 160)
        .At(Anchor::Center);
    Disc(stage, "Frame", 2 * kRingRadius + 40, Color::Hex(0x4A1E2E));
    Disc(stage, "FrameTrim", 2 * kRingRadius + 40, Color::Hex(0xE0A43A), 8);
    Disc(stage, "Track", 2 * kWheelRadius + 26, Color::Hex(0x2A0F1A));

    const Widget turning = stage.Child("Wheel").Sized(2 * kWheelRadius, 2 * kWheelRadius).At(Anchor::Center);
    wheel.wheelToRotate = turning;
    const Widget sectors = turning.Child("Sectors");
    wheel.wheelPartsParent = sectors;
    // Whole degrees: twelve prizes give 30. A count that does not divide 360 would be cut short,
    // as 7 would give 51, and leave gaps between wedges.
    const Ui::Sprite wedge = WheelWedge(360 / static_cast<int>(std::size(kPrizes)));
    const Ui::Sprite peg = WheelPeg();
    for (int i = 0; i < std::ssize(kPrizes); ++i) AddSector(sectors, i, wedge, peg);
    Disc(stage, "Rim", 2 * kWheelRadius + 20, Color::Hex(0xFFD36A), 10);

    AddLamps(stage, wheel);

    const Widget hub = Disc(stage, "Hub", kHubSize, Color::Hex(0x2A0F1A));
    Disc(hub, "HubTrim", kHubSize, Color::Hex(0xFFD36A), 10);
    wheel.Arrow = hub.Symbol(kUp, 110, Palette::Amber).At(Anchor::Center);
    wheel.selectedImage = hub.Shape("Selected", {}).Sized(104, 104).At(Anchor::Center, {0, 12}).Hidden();
    wheel.selectedText = hub.Label("SelectedText", "", {.Size = 26, .Weight = Ui::Weight::Black})
                             .Sized(kHubSize, 34)
                             .At(Anchor::Bottom, {0, 16})
                             .Aligned(Anchor::Center);

    // It swings about its pin, above the tip.
    const Widget pointer = stage.Child("Pointer");
    // The pivot is the point that PointerFlap turns it about, 0.67 of the 124 height, or about 83
    // units, from the lower end.
    pointer.Frame().Place({.Pivot = {0.5f, 0.67f}, .Position = {0, kWheelRadius + 40}, .SizeDelta = {96, 124}});
    pointer.Shape("Flap", WheelPointer()).Fill();
    PointerFlap& flap = pointer.Add<PointerFlap>();
    flap.Wheel = turning;
    // Taken from the number of prizes, so the flap keeps matching the pegs when the list changes.
    flap.Step = 360.0f / std::size(kPrizes);
}

void AddSide(Widget panel, FortuneWheel& wheel, Widget replaced) {
    const Widget side = panel.Column("Side", Theme::Gap).Sized(kSideWidth, 0).At(Anchor::Center, {560, 0});
    side.Padded(Theme::Wide).Backed(Theme::Surface.WithAlpha(0.9f), Theme::CardRadius).Blocking();
    side.Label("Title", "LUCKY WHEEL", {.Size = 64, .Weight = Ui::Weight::Black, .Tracking = 0.04f})
        .Tinted(Palette::Amber)
        .Aligned(Anchor::Center);
    side.Label("Hint",
               "A stored spin or 300 coins a go; out of both, an advert gives a spin. Every sector is as likely as "
               "the next.",
               Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);

    const Widget purse = side.Row("Purse", 12).Sized(0, 72).Padded({24, 0, 24, 0}).Aligned(Anchor::Center);
    purse.Backed(Theme::Glass, 36);
    purse.Symbol(Icons::Money, 40, Theme::Money);
    const Widget coins = purse.Label("Coins", "0", {.Size = 40, .Weight = Ui::Weight::Black}).Hugging();
    coins.Tinted(Theme::Money);
    wheel.coinsText = coins;
    // Starts hidden and loose in the row; the wheel enables it through CoinsAnim, and CoinBurst
    // hides it again.
    const Widget burst = purse.Child("CoinsAnim").Loose().Sized(60, 60).At(Anchor::Center).Hidden();
    for (int i = 0; i < 8; ++i) burst.Shape(fmt::format("Coin {}", i + 1), WheelPrizePicture("1000")).Sized(56, 56);
    burst.Add<CoinBurst>();
    wheel.CoinsAnim = burst;

    const Widget spin = side.Button("SpinButton", FortuneWheel::kSpinAndWin, Emphasis::Main, kSpin).Sized(0, 120);
    spin.Find("Label").Get<Ui::Text>().Style = {.Size = 36, .Weight = Ui::Weight::Black};
    wheel.spinButton = spin;
    wheel.VideoIcon = spin.Symbol(kAdvert, 48, Theme::Ink).Hidden();
    TimerForSpin& timer = spin.Add<TimerForSpin>();
    // The timer writes to the button's own caption, so the button and the timer share one text.
    timer.timerText = spin.Find("Label");
    timer.time = {0, 30, 0};
    wheel.timer4Spin = timer;
    spin.OnClick(&wheel, &FortuneWheel::onClickSpinNow);

    const Widget close = side.Button("CloseWheel", "Back", Emphasis::Plain, Icons::Back);
    // Copied by value, since the click comes long after this function has returned. The wheel's
    // spinObj must be set before this line, or the button would hold an empty reference.
    const Ref<Object> shown = wheel.spinObj, back = replaced.Host();
    close.OnClick(&wheel, [shown, back] {
        shown->SetActive(false);
        back->SetActive(true);
    });
    close.Add<BackButton>();
}

// The panel starts hidden and serves wins and losses alike: Collect and Try again both call
// GiveReward, and only one of them shows at a time.
void AddWinPanel(Widget panel, FortuneWheel& wheel) {
    const Widget win = panel.Box("WinPanel", Theme::Scrim, 0).Blocking().Hidden();
    wheel.winPanel = win;
    const Widget card = win.Card(900);
    const Widget show = card.Child("Show").Sized(0, 300);
    const Widget rays = show.Shape("Rays", WheelRays(), Palette::Amber).Sized(420, 420).At(Anchor::Center);
    rays.Add<WinGlow>();
    wheel.winParticles.push_back(rays.Host());
    for (int i = 0; i < 6; ++i) {
        // Six stars, 60 degrees apart on an ellipse: the second stands at x 130 and y about 104.
        // Their sizes run 40, 48, 56 and then repeat.
        const float angle = static_cast<float>(i) * 60 * std::numbers::pi_v<float> / 180;
        const Widget star = show.Symbol(Icons::Star, 40 + 8 * static_cast<float>(i % 3), Palette::Yellow)
                                .At(Anchor::Center, {260 * std::cos(angle), 120 * std::sin(angle)});
        star.Add<WinGlow>();
        wheel.winParticles.push_back(star.Host());
    }
    wheel.winPanalImage = show.Shape("Prize", {}).Sized(220, 220).At(Anchor::Center);
    wheel.winPanalJackPotImage =
        show.Shape("Jackpot", WheelPrizePicture("jackpot")).Sized(300, 300).At(Anchor::Center).Hidden();
    wheel.winPanalText =
        card.Label("Text", "", {.Size = 40, .Weight = Ui::Weight::Bold, .LineHeight = 1.3f}).Aligned(Anchor::Center);

    const Widget buttons = card.Row("Buttons", Theme::Gap).Aligned(Anchor::Center);
    const Widget collect = buttons.Button("Collect", "Collect", Emphasis::Main, Icons::Check)
                               .Sized(300, Theme::ControlHeight)
                               .OnClick(&wheel, &FortuneWheel::GiveReward);
    wheel.DoubleRewardButton = buttons.Button("Double", "Double it", Emphasis::Plain, kAdvert)
                                   .Sized(300, Theme::ControlHeight)
                                   .OnClick(&wheel, &FortuneWheel::WatchVideoSpinReward)
                                   .Host();
    wheel.TryAgainButton = buttons.Button("TryAgain", "Try again", Emphasis::Plain, kSpin)
                               .Sized(300, Theme::ControlHeight)
                               .OnClick(&wheel, &FortuneWheel::GiveReward)
                               .Hidden()
                               .Host();
    GivingWay& way = buttons.Add<GivingWay>();
    way.Giving = collect.Host();
    way.Taking = wheel.TryAgainButton;

    // Celebrate ties the confetti and its sound to this empty widget, so enabling it sets them
    // off. It must be hidden first, or building it could count as enabling.
    const Widget confetti = win.Child("Confetti").Hidden();
    Celebrate(confetti, "WheelConfetti");
    wheel.confetti = confetti.Host();
}

void AddSounds(Object& host, FortuneWheel& wheel) {
    // The source sits on the rules object and not on the panel, so a sound can play on when the
    // panel closes.
    wheel.audioSource = AddInterfaceSource(host);
    wheel.tingSound = SoundNamed("WheelTick");
    wheel.coinsCounting = SoundNamed("CoinsCounting");
    wheel.Duck = SoundNamed("Duck");
    wheel.crowdLossSound = SoundNamed("CrowdLoss");
    wheel.Spin = SoundNamed("WheelSpin");
    wheel.FrypanImapct = SoundNamed("FryingPan");
    wheel.Jackpot = SoundNamed("Jackpot");
    wheel.coinPickClip = SoundNamed("CoinPick");
    wheel.crowdWinSound = SoundNamed("CrowdWin");
    wheel.buttonClickClip = SoundNamed("Click");
}

}  // namespace

// The canvas gets both the rules object and the panel, as siblings. The returned reference belongs
// to the rules object and lasts as long as that does.
FortuneWheel& AddFortuneWheel(Widget canvas, Widget replaced) {
    // The wheel itself stays awake, so that spins granted elsewhere reach it while its panel is closed.
    Object& host = canvas.Host().AddChild("FortuneWheelRules");
    FortuneWheel& wheel = host.Add<FortuneWheel>();
    const Widget panel = canvas.Panel("FortuneWheel", Color::Hex(0x140A1E, 0.94f));
    wheel.spinObj = panel.Host();
    wheel.uiCanvas = replaced.Host();
    wheel.prizes.assign(std::begin(kPrizes), std::end(kPrizes));
    wheel.illuminatiDots = {WheelLamp(false), WheelLamp(true)};
    wheel.speedMultiplier = 5;
    // In the curve below, 0.82 of the way is done at 0.45 of the time. Spread over 6 seconds that
    // is 2.7, leaving 3.3 for the last 0.18.
    wheel.duration = 6;
    // The hint in AddSide names this price in plain text, so change the two together.
    wheel.cost = 300;
    // No waiting for a turn here: with no stored spin and too few coins the button offers an advert for a spin,
    // which a timed turn would always stand in front of.
    wheel.timedTurn = false;
    // Fast away, then a long slow crawl past the last few pegs.
    wheel.animationCurve = Curve{.Keys = {{0, 0, 0, 3.2f}, {0.45f, 0.82f, 0.9f, 0.9f}, {1, 1, 0, 0}}};
    AddSounds(host, wheel);

    const Widget stage = panel.Child("Stage").Sized(1000, 1080).At(Anchor::Center, kStageOffset);
    AddWheel(stage, wheel);
    AddSide(panel, wheel, replaced);
    AddWinPanel(panel, wheel);
    return wheel;
}

}  // namespace Content
