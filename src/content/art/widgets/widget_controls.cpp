/*
 * Builds the game's controls by adding children, faces and Ui components to the widget that a
 * method is called on, and returns the new child so that layout calls can be chained on it.
 * ForKeys is the exception: it changes the widget itself and hands that back. Buttons and toggles
 * take the colours of face and ink from one lookup by emphasis, and the icon's size follows from
 * the control's height. Sliders and bars rest on the same component, which moves the rectangles it
 * is given.
 */
#include "content/art/widgets/widget.h"

#include "engine/input/input.h"

namespace Content {
namespace {

constexpr float kIconShare = 0.52f;  // Of a button's height.
constexpr float kTrackHeight = 12;
constexpr float kHandleSize = 40;
constexpr float kKeyCapHeight = 32;

struct Paintwork {
    Color Face;
    Color Ink;
};

class ShownForKeys : public Component {
    // Written anew at each call, so the widget follows a player who changes between touch and keys
    // in mid-game. Whatever else writes this group's Alpha is overruled here.
    void OnAfterAnimation() override { group->Alpha = Touchscreen::IsInUse() ? 0.0f : 1.0f; }
    void OnCreate() override { group = Host().GetOrAdd<Ui::Group>(); }

    Ref<Ui::Group> group;
};

Paintwork PaintworkOf(Emphasis emphasis) {
    switch (emphasis) {
        case Emphasis::Main: return {Theme::Accent, Theme::Ink};
        case Emphasis::Danger: return {Theme::Danger, Theme::Text};
        case Emphasis::Floating: return {Theme::Glass, Theme::Text};
        // Plain lands here, as does any emphasis without a case of its own.
        default: return {Theme::Raised, Theme::Text};
    }
}

Widget AddFace(Widget widget, Emphasis emphasis, float radius) {
    widget.Backed(PaintworkOf(emphasis).Face);
    // Backed must come first, for the image fetched here is the one it provides.
    widget.Get<Ui::Image>().Sprite = Ui::RoundedBox{.Radius = radius, .End = {1, 0.88f, 0.8f}};
    return widget;
}

}  // namespace

Widget Widget::Label(std::string name, std::string text, Ui::TextStyle style) const {
    const Widget label = Child(std::move(name));
    Ui::Text& graphic = label.Add<Ui::Text>();
    graphic.Value = std::move(text);
    graphic.Style = style;
    label.Add<Ui::SizeFitter>(false, true);
    return label;
}

Widget Widget::Symbol(Ui::Sprite icon, float size, Color color) const {
    return Shape("Icon", std::move(icon), color).Sized(size, size);
}

Widget Widget::Button(std::string name, std::string caption, Emphasis emphasis, Ui::Sprite icon) const {
    const Widget button = Row(std::move(name)).Sized(4 * Theme::ControlHeight, Theme::ControlHeight);
    AddFace(button, emphasis, Theme::Radius).Padded({Theme::Wide, 0}).Aligned(Anchor::Center).Clickable();
    const Color ink = PaintworkOf(emphasis).Ink;
    // Without an icon no child is added, and the caption stands alone in the centred row.
    if (icon) button.Symbol(std::move(icon), Theme::ControlHeight * kIconShare, ink);
    button.Label("Label", std::move(caption), Theme::Strong).Tinted(ink).Hugging();
    return button;
}

Widget Widget::RoundButton(std::string name, Ui::Sprite icon, Emphasis emphasis, float size) const {
    const Widget button = AddFace(Child(std::move(name)).Sized(size, size), emphasis, size).Clickable();
    button.Symbol(std::move(icon), size * kIconShare, PaintworkOf(emphasis).Ink);
    return button;
}

Widget Widget::Toggle(std::string name, Ui::Sprite on, Ui::Sprite off) const {
    constexpr float kSize = 0.85f * Theme::ControlHeight;
    const Widget widget = AddFace(Child(std::move(name)).Sized(kSize, kSize), Emphasis::Plain, kSize).Blocking();
    Ui::Toggle& toggle = widget.Add<Ui::Toggle>();
    toggle.Hovered.Tint.a = 1.7f;
    // Both marks are built at once, one over the other, and the toggle is told which belongs to
    // which state. Each is 0.85 * 0.52, or 0.442, of a control's height.
    toggle.OnMark = widget.Symbol(std::move(on), kSize * kIconShare, Theme::Accent);
    toggle.OffMark = widget.Symbol(std::move(off), kSize * kIconShare, Theme::Muted);
    return widget;
}

Widget Widget::Slider(std::string name) const {
    // Taller than its track, for fingers.
    const Widget widget = Child(std::move(name)).Sized(6 * Theme::ControlHeight, 0.85f * Theme::ControlHeight);
    // The clear backing shows nothing but makes the whole height take the pointer, not just the
    // thin track.
    widget.Backed(Colors::Clear).Blocking();
    const Widget track = widget.Box("Track", Theme::Raised);
    // Stretched from left to right but 40 narrower than the widget, which leaves 20 at either end.
    // Half the handle fits there when the value is at its least or greatest.
    track.Frame().Place({Anchor::Left, Anchor::Right, Anchor::Center, {}, {-kHandleSize, kTrackHeight}});

    Ui::Slider& slider = widget.Add<Ui::Slider>();
    slider.Pressed = slider.Hovered;
    slider.FillRect = track.Box("Fill", Theme::Accent);
    slider.HandleRect = track.Box("Handle", Theme::Text, kHandleSize).Sized(kHandleSize, kHandleSize);
    return widget;
}

Widget Widget::Bar(std::string name, Color color, float height) const {
    const Widget widget = Box(std::move(name), Theme::Raised, height).Sized(4 * Theme::ControlHeight, height);
    Ui::Slider& slider = widget.Add<Ui::Slider>();
    // Only code moves a bar. The disabled look is reset as well, or the bar would wear it all the
    // time.
    slider.Interactable = false;
    slider.Disabled = {};
    slider.FillRect = widget.Box("Fill", color, height);
    return widget;
}

Widget Widget::ForKeys() const {
    // GetOrAdd makes a second call on the same widget harmless.
    object->GetOrAdd<ShownForKeys>();
    return *this;
}

Widget Widget::KeyCap(std::string key) const {
    const Widget cap = Row("Key").Sized(kKeyCapHeight, kKeyCapHeight).Padded({Theme::Tight + 2, 0}).Hugging();
    cap.Backed(Theme::Text.WithAlpha(0.9f), Theme::Tight);
    cap.Label("Label", std::move(key), {.Size = 20, .Weight = Ui::Weight::Bold}).Tinted(Theme::Ink).Hugging();
    return cap.ForKeys();
}

}  // namespace Content
