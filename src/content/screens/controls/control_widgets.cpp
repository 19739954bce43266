/*
 * Draws the sticks, pads, pedals and round buttons, and ties each to a named button or an axis of
 * the input. Buttons, pedals and the attack pad pass through Decorate, which adds a glow that
 * follows the input itself and a cap with the key from the layout's kind, so a finger and a key
 * light the same picture. What is added later lies on top, so the look pad must be made before the
 * controls that share its panel, and the attack pad looks it up there. Axis components belong to
 * the caller, and the controls only keep references to them.
 */
#include "content/screens/controls/control_widgets.h"

#include "content/screens/controls/control_icons.h"
#include "content/tables/controls/key_bindings.h"
#include "game/camera/input/pads/input_button.h"
#include "game/camera/input/pads/look_controls_switcher.h"
#include "game/ui/menus/pointer_buttons.h"

namespace Content {
namespace {

using namespace ControlNames;

constexpr float kRound = 1000;  // A radius that makes any box a disc.
// The symbol's part of its disc: a button of 132 gets a symbol of 66.
constexpr float kIconShare = 0.5f;
constexpr float kRimWidth = 3;
constexpr float kCapOverhang = 14;
constexpr Color kFace = Color::Hex(0x0E2142, 0.76f);

constexpr Vec2 kStickCentre{230, 230};
constexpr Vec2 kStickArea{0.36f, 0.5f};  // Shares of the screen.
constexpr float kStickRingSize = 250;
constexpr float kStickThumbSize = 104;
// Only the place, size and tint are read from this style. Its icon stays empty because the caller
// of AttackPad chooses one.
constexpr ActionStyle kAttack{FireName, {}, {190, 190}, 184, Theme::Accent};
constexpr float kLookSensitivity = 0.8f;

/// Lights its graphic while a named button is held, or a named axis leans its way.
class HeldGlow : public Component {
public:
    // `direction` counts only for an axis; a button ignores it.
    HeldGlow(std::string name, float direction, bool isAxis)
        : name(std::move(name)), direction(direction), isAxis(isAxis) {}

private:
    static constexpr float kFadeSeconds = 0.15f;

    // Each time the panel comes back the glow starts dark, so one that was lit when the panel went
    // away does not linger.
    void OnEnable() override { Get<Ui::Image>()->SetRenderAlpha(0); }
    void OnAfterAnimation() override {
        Ui::Image& glow = *Get<Ui::Image>();
        // The product is above 0 only when both have the same sign. An axis at -0.5 lights the
        // glow with direction -1, not the one with 1, and an axis at rest lights neither.
        const bool isHeld = isAxis ? Controls::GetAxis(name) * direction > 0 : Controls::GetButton(name);
        // Lights up at once but fades evenly over kFadeSeconds: a frame of 0.03 seconds takes off
        // 0.2, so five such frames put it out.
        glow.SetRenderAlpha(isHeld ? 1 : MoveTowards(glow.RenderAlpha(), 0, Time::Delta() / kFadeSeconds));
    }

    std::string name;
    float direction;
    bool isAxis;
};

/// The look pad hides its guide at the first touch; this does so for a player who looks with the mouse.
class GoneOnceLooked : public Component {
    // Only the sideways axis is watched. Once the host is switched off this no longer runs, so the
    // guide goes for good unless something else switches it on.
    void OnFrame() override {
        if (Controls::GetAxis(HorizontalRName) != 0) Host().SetActive(false);
    }
};

// Turns an inward distance into an offset from the corner. At the bottom right {190, 190} becomes
// {-190, 190}, while at the left or the middle x keeps its sign. The height is not mirrored, so
// the corner must lie on the bottom edge.
Widget Centred(Widget widget, Vec2 corner, Vec2 centre, float size) {
    const Vec2 inwards{corner.x > 0.5f ? -1 : 1, 1};
    widget.Frame().Place({corner, corner, Anchor::Center, centre * inwards, Vec2(size)});
    return widget;
}

Widget AddRim(Widget face, Color color, float radius = kRound) {
    return face.Shape("Rim", Ui::RoundedBox{.Radius = radius, .Outline = kRimWidth, .End = {1, 1, 1, 0.4f}}, color);
}

void AddCap(Widget control, std::string keys) {
    control.KeyCap(std::move(keys)).At(Anchor::Bottom, {0, -kCapOverhang});
}

// A clear box that still takes touches. It is anchored to shares of the screen instead of a fixed
// size, so it grows with the screen while the picture inside keeps its own size.
Widget AddLeftThumbArea(Widget panel, std::string name) {
    const Widget area = panel.Box(std::move(name), Colors::Clear, 0).Blocking();
    area.Frame().Place({.AnchorMin = {0, 0}, .AnchorMax = kStickArea, .Pivot = Anchor::BottomLeft});
    return area;
}

void FeedLookAxes(AxisPair& pad) {
    pad.HorizontalAxisName = HorizontalRName;
    pad.VerticalAxisName = VerticalRName;
}

}  // namespace

// The handlers hold a reference to the axis, so it must live as long as the button can be pressed;
// the panels see to that by keeping the axis on an object above the button. The value is set, not
// added, so the latest press or release decides.
void SetAxisWhilePressed(Widget button, ControlButtonManager& axis, float value) {
    button.Add<ButtonOnDown>().OnDownEvents.Add(&axis, [&axis, value] { axis.SetAxis(value); });
    button.Add<ButtonOnUp>().OnUpEvents.Add(&axis, [&axis] { axis.SetAxis(0); });
}

// No frame is set, so the pad fills its panel, unseen but taking every touch that nothing above it
// takes.
TouchPad& ControlLayout::LookPad() const {
    const Widget area = panel.Box("LookPad", Colors::Clear, 0).Blocking();
    TouchPad& pad = area.Add<TouchPad>();
    FeedLookAxes(pad);
    pad.Sensitivity = kLookSensitivity;
    return pad;
}

void AddLookGuide(TouchPad& pad) {
    const Widget guide = Widget(pad.Host()).Row("Guide", 12).Sized(0, 56).At(Anchor::Right, {Theme::Margin, 90});
    guide.Padded({24, 0}).Hugging().Backed(kFace, kRound).Symbol(ControlIcons::Look, 32);
    guide.Label("Label", "Drag, or move the mouse, to look. Hold Alt to click", Theme::Small).Hugging();
    guide.Add<GoneOnceLooked>();
    // The pad needs to know the guide in order to hide it at the first touch.
    pad.guide = guide;
}

// The whole area takes the finger, and the ring and thumb are only its picture. They are siblings
// with the same centre, so either can move without dragging the other along.
Joystick& ControlLayout::MoveStick(std::string keys) const {
    const Widget area = AddLeftThumbArea(panel, "MoveStick");
    const Widget ring =
        Centred(area.Box("Base", kFace.WithAlpha(0.4f), kRound), Anchor::BottomLeft, kStickCentre, kStickRingSize);
    AddRim(ring, Theme::Text.WithAlpha(0.55f));
    AddCap(ring, std::move(keys));

    const Ui::RoundedBox knob{.Radius = kRound, .End = {0.74f, 0.8f, 0.9f}};
    const Widget thumb = Centred(area.Shape("Thumb", knob, Theme::Text.WithAlpha(0.85f)), Anchor::BottomLeft,
                                 kStickCentre, kStickThumbSize);
    thumb.Symbol(ControlIcons::Move, kStickThumbSize * kIconShare, kFace);

    Joystick& stick = area.Add<Joystick>();
    stick.Base = ring;
    stick.Thumb = thumb;
    return stick;
}

// All parts hang on one picture, so turning that turns the whole wheel. The cross spoke is 320 -
// 36 = 284 long and ends in the middle of the grip at both sides. The lower one starts 18 above
// the bottom edge and is 142 high, so it reaches 160, the centre.
Wheel& ControlLayout::SteeringWheel() const {
    constexpr float kSize = 320, kGrip = 36, kSpoke = 30, kHub = 104;
    // Opaque, because the parts overlap and a see-through colour would show where they cross.
    constexpr Color kBody = kFace.WithAlpha(1);
    const Widget area = AddLeftThumbArea(panel, "SteeringWheel");
    const Widget picture = Centred(area.Child("Picture"), Anchor::BottomLeft, kStickCentre, kSize);
    picture.Box("CrossSpoke", kBody, 0).Sized(kSize - kGrip, kSpoke).At(Anchor::Center);
    picture.Box("LowerSpoke", kBody, 0).Sized(kSpoke, (kSize - kGrip) / 2).At(Anchor::Bottom, {0, kGrip / 2});
    AddRim(picture.Shape("Grip", Ui::RoundedBox{.Radius = kRound, .Outline = kGrip}, kBody), Theme::Text);
    AddRim(picture.Box("Hub", kBody, kRound).Sized(kHub, kHub).At(Anchor::Center), Theme::Accent);
    picture.Box("TopMark", Theme::Accent, 0).Sized(kSpoke / 2, kGrip).At(Anchor::Top);

    Wheel& wheel = area.Add<Wheel>();
    wheel.WheelImage = picture;
    return wheel;
}

JoyPad& ControlLayout::AttackPad(Ui::Icon icon) const {
    constexpr float kEdgeTurnRate = 0.004f;  // Per frame, for a finger that rests at the end of its travel.
    constexpr float kDeadZone = 0.6f;

    // The finger lands on a still, unseen area; the ring and the face that it drags lie beside that.
    const Widget area =
        Centred(panel.Box("Attack", Colors::Clear).Blocking(), kAttack.Corner, kAttack.Centre, kAttack.Size);
    // A point without size in the corner. The ring and the face hang on it instead of on the area,
    // so that moving them leaves the touch area where it is.
    const Widget corner = panel.Child("AimPad").Sized(0, 0).At(Anchor::BottomRight);
    const Widget ring = Centred(corner.Box("Base", kFace, kRound), kAttack.Corner, kAttack.Centre, kAttack.Size);
    AddRim(ring, kAttack.Tint);
    const Ui::RoundedBox disc{.Radius = kRound, .End = {1, 0.8f, 0.62f}};
    const float faceSize = kAttack.Size - 2 * Theme::Gap;
    const Widget face = Centred(corner.Shape("Thumb", disc, kAttack.Tint), kAttack.Corner, kAttack.Centre, faceSize);
    face.Symbol(icon, faceSize * kIconShare, Theme::Ink);
    // The 0 marks FireName as a button, so the glow and the cap follow firing and not the look
    // axes.
    Decorate(face, FireName, 0, kRound);

    JoyPad& pad = area.Add<JoyPad>();
    FeedLookAxes(pad);
    pad.Base = ring;
    pad.Thumb = face;
    pad.PadControlStyle = ControlStyle::Look;
    pad.Multipler = kLookSensitivity;
    pad.JoySensitivity = kEdgeTurnRate;
    pad.JoySensitivityLimit = kDeadZone;
    pad.SetEnabled(false);
    area.Add<ButtonHandler>();
    // Finds the pad that LookPad made in this panel, which is why AddPads calls that first.
    // Inactive objects count, as the panel may be switched off while it is built.
    area.Add<LookControlsSwitcher>().TouchPad = panel.Host().GetInChildren<TouchPad>(Inactive::Include);
    return pad;
}

Widget ControlLayout::Disc(const ActionStyle& style, float value) const {
    const Widget button =
        Centred(panel.Box(style.Name, kFace, kRound).Blocking(), style.Corner, style.Centre, style.Size);
    AddRim(button, style.Tint.WithAlpha(0.8f));
    const Widget icon = button.Symbol(style.Icon, style.Size * kIconShare, style.Tint);
    // A little above the middle, clear of the key's cap.
    icon.At(Anchor::Center, {0, 4});
    Decorate(button, style.Name, value, kRound);
    return button;
}

// A `value` other than 0 makes `name` an axis. The glow then waits for that direction, and only a
// key with exactly that value fits.
void ControlLayout::Decorate(Widget button, const std::string& name, float value, float radius) const {
    const bool isAxis = value != 0;
    button.Box("Glow", Theme::Text.WithAlpha(0.35f), radius).Add<HeldGlow>(name, value, isAxis);

    const std::vector<KeyBinding> keys = KeysFor(kind);
    const auto works = [&](const KeyBinding& key) { return key.Name == name && (!isAxis || key.Value == value); };
    // The first fitting key in the table gives the cap, so the table's order decides between
    // several keys. Without a fitting key the button simply has no cap.
    if (const auto key = std::ranges::find_if(keys, works); key != keys.end()) AddCap(button, KeyLabel(key->Key));
}

Widget ControlLayout::HeldButton(const ActionStyle& style) const {
    const Widget button = Disc(style);
    // The Ui::Button only shrinks the disc a little under the finger; the handler below does the
    // input.
    button.Add<Ui::Button>().Pressed = {.Scale = 0.94f};
    button.Add<ButtonHandler>(style.Name);
    return button;
}

Widget ControlLayout::ClickedButton(const ActionStyle& style) const {
    const Widget button = Disc(style).Clickable();
    button.Add<InputButton>(style.Name);
    return button;
}

Widget ControlLayout::AxisButton(const ActionStyle& style, ControlButtonManager& axis, float value) const {
    const Widget button = Disc(style, value);
    SetAxisWhilePressed(button, axis, value);
    return button;
}

Widget ControlLayout::Pedal(std::string name, float fromRight, Vec2 size, ControlButtonManager& axis,
                            float value) const {
    constexpr float kRibSpacing = 34, kRibHeight = 10, kFromBottom = 72;
    const Color tint = value > 0 ? Theme::Accent : Theme::Text;
    const Widget pedal = panel.Box(std::move(name), kFace, Theme::CardRadius).Blocking();
    pedal.Sized(size.x, size.y).At(Anchor::BottomRight, {fromRight, kFromBottom});
    AddRim(pedal, tint.WithAlpha(0.8f), Theme::CardRadius);
    // Ribs are laid from the top down for as long as a whole one fits above the lower margin. At a
    // height of 260 a rib must start before 250 less Theme::Wide.
    for (float y = Theme::Wide; y < size.y - Theme::Wide - kRibHeight; y += kRibSpacing) {
        pedal.Box("Rib", tint.WithAlpha(0.85f)).Sized(size.x - 2 * Theme::Wide, kRibHeight).At(Anchor::Top, {0, y});
    }
    // Uses the axis's name, not the pedal's, to find the key, so AxisName must be set before the
    // pedal is built.
    Decorate(pedal, axis.AxisName, value, Theme::CardRadius);
    SetAxisWhilePressed(pedal, axis, value);
    return pedal;
}

Ui::Image& AddReloadRing(Widget button) {
    constexpr float kWidth = 7;
    const Widget ring = button.Shape("Reload", Ui::RoundedBox{.Radius = kRound, .Outline = kWidth}, Theme::Accent);
    // The negative margin lets the ring stand out beyond the button's edge. As the first child it
    // lies beneath the symbol, the glow and the cap.
    ring.Fill(-Theme::Tight).Host().MoveToFirstSibling();
    Ui::Image& image = ring.Get<Ui::Image>();
    // Only the way of filling is set here; whoever keeps the returned image moves it as the weapon
    // reloads.
    image.Filling = Ui::FillMethod::Radial;
    return image;
}

}  // namespace Content
