/*
 * Implements the chained calls that build screens: builders add a child object with its
 * components, and modifiers change components already there and return the same handle. Modifiers
 * mostly fetch their component directly, so the builder or modifier that adds it has to run first.
 * Some parts find one another by name: a panel's opening animation scales its "Card" child, and
 * buttons look for the click sound that the canvas root holds.
 */
#include "content/art/widgets/widget.h"

#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/graph_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/scroll_view.h"

namespace Content {
namespace {

constexpr auto kClickSound = "ClickSound";
constexpr float kOpeningSeconds = 0.18f;
constexpr float kEdgeWidth = 2;

// Built on first use and then shared by all panels. The clip fades the panel's own `Ui::Group`,
// which `Panel` therefore adds, and scales the child named "Card", which is the name that `Card`
// gives its column.
Graph PanelGraph() {
    static const Graph graph = [] {
        const FloatProperty alpha{"alpha", [](Object& panel, float value) { panel.Get<Ui::Group>()->Alpha = value; }};
        GraphBuilder builder("Panel");
        builder.Bools({"Open"});
        builder.Layer("Base").State("Opening",
                                    ClipBuilder("Opening", kOpeningSeconds)
                                        .Drive("", alpha, {{0, 0}, {kOpeningSeconds, 1, Easing::Out}})
                                        .Scale("Card", {{0, Vec3(0.94f)}, {kOpeningSeconds, kOne, Easing::Out}})
                                        .Build());
        return builder.Build();
    }();
    return graph;
}

// A column stretches its children across and starts at the top; a row leaves their widths alone
// and starts at the left. The fitter handles the height alone, so the width still comes from the
// placement.
Widget AddStack(Widget widget, Ui::Axis direction, float spacing) {
    Ui::Stack& stack = widget.Add<Ui::Stack>();
    stack.Direction = direction;
    stack.Spacing = spacing;
    stack.Stretches = direction == Ui::Vertical;
    stack.Alignment = direction == Ui::Vertical ? Anchor::Top : Anchor::Left;
    widget.Add<Ui::SizeFitter>(false, true);
    return widget;
}

// An explicit height and a fitter would both set the same value, so the fitter gives way. Objects
// without one are left as they are.
void StopFittingHeight(const Object& object) {
    if (const Ref<Ui::SizeFitter> fitter = object.Get<Ui::SizeFitter>()) fitter->FitsHeight = false;
}

}  // namespace

Widget Widget::Canvas(Object& root, int sortOrder) {
    root.Add<Ui::Rectangle>().SetSize(Ui::Canvas::kReferenceSize);
    root.Add<Ui::Canvas>().SortOrder = sortOrder;
    // `Clickable` looks for this child by name under the canvas's own object, so it must stay
    // directly on the root.
    AddInterfaceSource(root.AddChild(kClickSound), SoundNamed("Click"));
    return root;
}

Widget Widget::At(Vec2 anchor, Vec2 inset) const {
    // Flips the inset on the right and top halves: an inset of {16, 16} at the top right corner
    // moves by (-16, -16). At exactly 0.5 the sign stays positive.
    const Vec2 inwards{anchor.x > 0.5f ? -1 : 1, anchor.y > 0.5f ? -1 : 1};
    Frame().Place(Ui::At(anchor, Frame().Size(), inset * inwards));
    return *this;
}

// Keeps the pivot and position and changes the size alone. A height of 0 leaves the fitter
// running, which is how `Card` fixes its width and still grows with its content.
Widget Widget::Sized(float width, float height) const {
    const Vec2 anchor = Frame().Pivot();
    Frame().Place(Ui::At(anchor, {width, height}, Frame().AnchoredPosition()));
    if (height > 0) StopFittingHeight(*object);
    return *this;
}

Widget Widget::Fill(Ui::Margins margins) const {
    Frame().Place(Ui::Fill(margins));
    StopFittingHeight(*object);
    return *this;
}

Widget Widget::Flex(float share) const {
    Frame().Flex = share;
    return *this;
}

Widget Widget::Loose() const {
    Frame().IgnoresLayout = true;
    return *this;
}

Widget Widget::Hidden() const {
    object->SetActive(false);
    return *this;
}

Widget Widget::Tinted(Color color) const {
    Get<Ui::Graphic>().Color = color;
    return *this;
}

Widget Widget::Aligned(Vec2 anchor) const {
    // Text takes precedence; without it the widget must have a stack.
    const Ref<Ui::Text> text = object->Get<Ui::Text>();
    (text ? text->Style.Alignment : Get<Ui::Stack>().Alignment) = anchor;
    return *this;
}

Widget Widget::Padded(Ui::Margins padding) const {
    Get<Ui::Stack>().Padding = padding;
    return *this;
}

Widget Widget::Hugging() const {
    Get<Ui::SizeFitter>().FitsWidth = true;
    // Children that take the column's width cannot also decide it, so stretching is switched off.
    if (const Ref<Ui::Stack> stack = object->Get<Ui::Stack>()) stack->Stretches = false;
    return *this;
}

Widget Widget::Shadowed() const {
    Get<Ui::Text>().Shadow = Theme::Ink.WithAlpha(0.7f);
    return *this;
}

Widget Widget::Blocking() const {
    Get<Ui::Graphic>().CatchesPointers = true;
    return *this;
}

Widget Widget::Backed(Color color, float radius) const {
    Ui::Image& image = Add<Ui::Image>();
    if (radius > 0) image.Sprite = Ui::RoundedBox{.Radius = radius};
    image.Color = color;
    // A background lets pointers through by default. `Blocking` sets the same flag, so it has to
    // be chained after this call.
    image.CatchesPointers = false;
    return *this;
}

Widget Widget::Clickable() const {
    Ui::Button& button = Blocking().Add<Ui::Button>();
    // Raising alpha is what lights up a translucent face.
    button.Hovered = {{1.1f, 1.1f, 1.1f, 1.7f}, 1.02f};
    button.Pressed = {{0.88f, 0.88f, 0.88f, 1.7f}, 0.97f};
    button.Clicked.Add(&button, [&button] {
        // The canvas is looked up at the click and not while building. A button outside a canvas,
        // or under one without the sound, still works and stays silent.
        const Ref<Ui::Canvas> canvas = button.GetInParents<Ui::Canvas>();
        if (const Ref<Object> sound = canvas ? canvas->Host().Find(kClickSound) : nullptr)
            sound->Get<AudioSource>()->Play();
    });
    return *this;
}

Widget Widget::Child(std::string name) const { return Ui::AddRectangle(*object, std::move(name)); }

Widget Widget::Shape(std::string name, Ui::Sprite sprite, Color color) const {
    const Widget shape = Child(std::move(name)).Backed(color);
    // Replaces the rounded box that `Backed` has just set, and keeps its colour and its way with
    // pointers.
    shape.Get<Ui::Image>().Sprite = std::move(sprite);
    return shape;
}

Widget Widget::Box(std::string name, Color color, float radius) const {
    return Child(std::move(name)).Backed(color, radius);
}

Widget Widget::Row(std::string name, float spacing) const {
    return AddStack(Child(std::move(name)), Ui::Horizontal, spacing);
}

Widget Widget::Column(std::string name, float spacing) const {
    return AddStack(Child(std::move(name)), Ui::Vertical, spacing);
}

Widget Widget::Panel(std::string name, Color scrim) const {
    const Widget panel = Child(std::move(name)).Hidden();
    // A fully transparent scrim adds no image at all, so nothing here stops pointers from reaching
    // what lies behind.
    if (scrim.a > 0) panel.Backed(scrim, 0).Blocking();
    panel.Add<Ui::Group>();
    Animator& animator = panel.Add<Animator>(PanelGraph());
    // Lets the panel open at normal speed while game time is slowed or stopped.
    animator.UsesUnscaledTime = true;
    animator.ApplyRootMotion = false;
    return panel;
}

Widget Widget::Card(float width) const {
    const Widget card = Column("Card").Sized(width, 0).Padded(Theme::Margin);
    const Ui::RoundedBox shadow{.Radius = Theme::CardRadius, .Softness = 70};
    const Ui::RoundedBox face{.Radius = Theme::CardRadius, .End = {0.68f, 0.68f, 0.74f}};
    // The three backing shapes are `Loose`, so the column neither stacks them nor counts them in
    // its height. The shadow's margins of 16 and -16 cancel out, which shifts it without changing
    // its size.
    card.Shape("Shadow", shadow, Colors::Black.WithAlpha(0.4f)).Loose().Fill({0, Theme::Gap, 0, -Theme::Gap});
    card.Shape("Face", face, Theme::Surface).Loose().Blocking();
    card.Shape("Edge", Ui::RoundedBox{.Radius = Theme::CardRadius, .Outline = kEdgeWidth}, Theme::Edge).Loose();
    return card;
}

Widget Widget::ScrollColumn(std::string name, float height) const {
    // The clear background is there to be `Blocking`, which needs a graphic: it catches pointers
    // in the gaps between the items as well.
    return Child(std::move(name)).Sized(0, height).Backed(Colors::Clear).Blocking().Scrolling();
}

Widget Widget::Scrolling(float spacing) const {
    // The right margin of 24 leaves room for the track, 8 wide, and a gap of 16 beside it.
    const Widget viewport = Child("Viewport").Fill({0, 0, Theme::Gap + Theme::Tight, 0});
    viewport.Add<Ui::Mask>();
    const Widget content = viewport.Column("Content", spacing);
    // Spans the viewport's width and hangs from its top edge, so that added items extend it
    // downwards, where the mask cuts it off.
    content.Frame().Place({Anchor::TopLeft, Anchor::TopRight, Anchor::Top});
    const Widget track = Child("Track");
    track.Frame().Place({Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {Theme::Tight, 0}});

    Ui::ScrollView& scroll = Add<Ui::ScrollView>();
    scroll.Content = content;
    scroll.Thumb = track.Box("Thumb", Theme::Muted.WithAlpha(0.5f));
    return content;
}

// The same length both ways, so it serves in a row or a column.
Widget Widget::Space(float length) const { return Child("Space").Sized(length, length); }

Widget Widget::Divider() const { return Box("Divider", Theme::Edge, 0).Sized(kEdgeWidth, kEdgeWidth); }

}  // namespace Content
