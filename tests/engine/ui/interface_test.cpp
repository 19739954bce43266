/*
 * Builds small interfaces on a canvas, feeds them mouse, touch, wheel and text events, and checks
 * layout, clicks and captured pixels. The fixture's helpers place boxes and buttons and post
 * events, running frames between them, since posted input takes effect as frames run. Buttons
 * append their names to one shared list, which the tests compare in order. Positions count from
 * the bottom left, except in the immediate layer, which counts from the top. Drawing tests put a
 * black ground behind everything so that an uncovered pixel has a known colour.
 */
#include "engine/ui/interface.h"

#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/named_input.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

namespace Anchor = Ui::Anchor;
using ::testing::ElementsAre;

/// On a screen where a canvas unit is a pixel, and with time standing still.
class Interface : public SceneTest {
protected:
    void SetUp() override {
        hardware.ScreenSize = Ui::Canvas::kReferenceSize;
        // Game time stands still, so whatever still moves or fades in these tests does so on real
        // time.
        Time::SetScale(0);
        canvas = Object::Create("Canvas");
        canvas->Add<Ui::Canvas>();
    }

    static Object& AddBox(Object& parent, std::string name, const Ui::Placement& placement, Color color = {}) {
        Object& box = Ui::AddRectangle(parent, std::move(name), placement);
        box.Add<Ui::Image>().Color = color;
        return box;
    }
    Object& AddButton(Object& parent, const std::string& name, const Ui::Placement& placement) {
        Object& box = AddBox(parent, name, placement, Colors::Red);
        // The name is captured by value, so the handler does not depend on the caller's string.
        box.Add<Ui::Button>().Clicked.Add({}, [this, name] { clicks.push_back(name); });
        return box;
    }
    static Ui::Placement Corner(Vec2 position, Vec2 size = {100, 100}) {
        return Ui::At(Anchor::BottomLeft, size, position);
    }
    static Rect PixelsOf(const Object& object) {
        const Rect exact = object.Get<Ui::Rectangle>()->ScreenRect();
        // Rounds the two corners and not the size, so small float errors do not spoil exact
        // comparisons.
        return Rect::Between(glm::round(exact.Min()), glm::round(exact.Max()));
    }

    void Finger(int finger, TouchPhase phase, Vec2 position) {
        PostInput(TouchEvent{finger, phase, position});
        // One frame for each event keeps a press, a move and a release apart.
        RunFrames();
    }
    void Swipe(Vec2 from, Vec2 to) {
        Finger(0, TouchPhase::Began, from);
        Finger(0, TouchPhase::Moved, to);
        // The finger rests before it lifts, so it is not let go in mid-movement.
        RunSeconds(0.5f);
        Finger(0, TouchPhase::Ended, to);
    }
    void ClickAt(Vec2 position) {
        PostInput(MouseMoveEvent{position});
        // The order comes out as move, frame, press, frame, release: the pointer has arrived
        // before the button goes down, and the press is seen before it ends.
        for (const bool isDown : {true, false}) {
            RunFrames();
            PostInput(KeyEvent{Key::MouseLeft, isDown});
        }
        RunFrames(2);
    }

    Ref<Object> canvas;
    // Not cleared within a test, so a later expectation lists the earlier clicks again.
    std::vector<std::string> clicks;
};

TEST_F(Interface, RectanglesKeepToTheirAnchorsOnAnyScreen) {
    Object& badge = AddBox(*canvas, "Badge", Ui::At(Anchor::TopRight, {200, 100}, {-40, -20}));
    // The smaller of the width and height ratios sets the scale: 0.5, 0.5 and 2. On the last
    // screen the 200 x 100 badge becomes 400 x 200 pixels, and its left edge lies at 5040 - 80 -
    // 400 = 4560.
    const std::pair<Int2, Rect> screens[] = {
        {{960, 540}, {840, 480, 100, 50}}, {{960, 720}, {840, 660, 100, 50}}, {{5040, 2160}, {4560, 1920, 400, 200}}};
    for (const auto& [size, pixels] : screens) {
        hardware.ScreenSize = size;
        RunFrames();
        EXPECT_EQ(PixelsOf(badge), pixels) << size.x << " x " << size.y;
    }
    // Move takes pixels while the anchored position is in canvas units. At scale 2, 100 pixels are
    // 50 units, so -40 becomes -90.
    badge.Move({-100, 0, 0});
    EXPECT_THAT(badge.Get<Ui::Rectangle>()->AnchoredPosition(), IsNear(Vec2{-90, -20}, 0.01f));

    // What it reports puts it back after a move to another parent and a placement of its own there.
    Ui::Rectangle& frame = *badge.Get<Ui::Rectangle>();
    const Ui::Placement placed = frame.Placed();
    const Rect before = PixelsOf(badge);
    Object& elsewhere = AddBox(*canvas, "Elsewhere", Ui::At(Anchor::BottomLeft, {300, 300}, {10, 10}));
    // Keep::LocalPose leaves the world position to change with the parent, and Fill then
    // overwrites the placement, so the saved one has to restore everything.
    badge.SetParent(elsewhere, Keep::LocalPose);
    frame.Place(Ui::Fill());
    RunFrames();
    EXPECT_NE(PixelsOf(badge), before);
    badge.SetParent(*canvas, Keep::LocalPose);
    frame.Place(placed);
    RunFrames();
    EXPECT_EQ(PixelsOf(badge), before);
}

TEST_F(Interface, NestedLayoutsSettleInOnePass) {
    Object& column = Ui::AddRectangle(*canvas, "Column", Corner({}, {320, 0}));
    Ui::Stack& stack = column.Add<Ui::Stack>();
    stack.Padding = 10;
    stack.Spacing = 20;
    stack.Stretches = true;
    column.Add<Ui::SizeFitter>(false, true);

    Object& row = Ui::AddRectangle(column, "Row");
    row.Add<Ui::Stack>().Direction = Ui::Horizontal;
    row.Add<Ui::SizeFitter>(false, true);
    AddBox(row, "Fixed", Corner({}, {60, 40}));
    // An inactive child takes no room; if it did, its 500 units would leave nothing for the
    // flexible box.
    AddBox(row, "Hidden", Corner({}, {500, 500})).SetActive(false);
    AddBox(row, "Flexible", Corner({}, {0, 40})).Get<Ui::Rectangle>()->Flex = 1;

    Object& grid = Ui::AddRectangle(column, "Grid");
    grid.Add<Ui::Grid>();
    grid.Add<Ui::SizeFitter>(false, true);
    // Three cells of 100 fit the inner width of 300, so the fourth starts a second row and the
    // grid is 200 high.
    for (int i = 0; i < 4; ++i) AddBox(grid, "Cell", {});

    Ui::LayOut();
    // Padding 10, row 40, spacing 20, grid 200 and padding 10 add up to 280. The flexible box gets
    // 300 - 60 = 240. The row and grid heights must be known before the column can fit itself, all
    // within the one LayOut call.
    EXPECT_EQ(PixelsOf(column), (Rect{0, 0, 320, 280}));
    EXPECT_EQ(PixelsOf(*row.Find("Flexible")), (Rect{70, 230, 240, 40}));
    EXPECT_EQ(PixelsOf(grid.Child(3)), (Rect{10, 10, 100, 100}));
}

TEST_F(Interface, AClickReachesOnlyTheTopmostUsableControlAndMustEndOnIt) {
    AddButton(*canvas, "Below", Corner({0, 0}));
    // Added later, so it lies on top where the two overlap, from x = 50 to 100.
    Object& above = AddButton(*canvas, "Above", Corner({50, 0}));
    ClickAt({75, 50});
    ClickAt({25, 50});
    // Pressed on "Below" but let go far above it, so it does not count as a click.
    Swipe({25, 50}, {25, 500});
    EXPECT_THAT(clicks, ElementsAre("Above", "Below"));

    Ui::Group& group = above.Add<Ui::Group>();
    group.Interactable = false;
    // A disabled control still blocks what is under it: neither button hears this click. Once its
    // group stops catching pointers, the same click falls through to "Below".
    ClickAt({75, 50});
    group.CatchesPointers = false;
    ClickAt({75, 50});
    EXPECT_THAT(clicks, ElementsAre("Above", "Below", "Below"));

    Object& panel = Ui::AddRectangle(*canvas, "Panel", Ui::Fill());
    AddButton(panel, "Inside", Corner({300, 0}));
    panel.Add<Ui::Group>().Interactable = false;
    ClickAt({350, 50});
    EXPECT_THAT(clicks, ElementsAre("Above", "Below", "Below")) << "a group further up holds it back too";
}

// A press that a card takes stays the card's: the cursor may lock under the held button as the card goes, and the
// game's click still waits for the next press. One made over nothing is the game's once the cursor is locked.
TEST_F(Interface, AMousePressOnTheInterfaceFeedsNoLockedCursorBindingUntilLetGo) {
    NamedInput::Bind({{.Name = "Fire", .Key = Key::MouseLeft, .NeedsLockedCursor = true}});
    Object& card = AddButton(*canvas, "Card", Corner({0, 0}));
    const auto firesAfterLocking = [this](Vec2 position) {
        // The previous call left the cursor locked, and the press has to be made on a free one.
        Mouse::SetLocked(false);
        PostInput(MouseMoveEvent{position});
        PostInput(KeyEvent{Key::MouseLeft, true});
        RunFrames();
        Mouse::SetLocked(true);
        RunFrames(2);
        return NamedInput::IsHeld("Fire");
    };
    const auto letGo = [this] {
        PostInput(KeyEvent{Key::MouseLeft, false});
        RunFrames();
    };
    EXPECT_FALSE(firesAfterLocking({50, 50}));
    // Goes while the button is still held, so the release finds no card under it.
    card.SetActive(false);
    letGo();
    EXPECT_TRUE(firesAfterLocking({50, 50})) << "the card has gone: the press is over nothing";
    letGo();
    card.SetActive(true);
    EXPECT_FALSE(firesAfterLocking({50, 50}));
    letGo();
    // The cursor is still locked from the call above, so this press never meets the card.
    PostInput(KeyEvent{Key::MouseLeft, true});
    RunFrames(2);
    EXPECT_TRUE(NamedInput::IsHeld("Fire")) << "the next press, made on the locked cursor, is the game's";
    letGo();
    EXPECT_TRUE(firesAfterLocking({500, 500}));
    letGo();
}

TEST_F(Interface, TwoFingersWorkTwoControlsAndLosingFocusLetsGo) {
    Ui::Slider& slider = AddBox(*canvas, "Slider", Corner({0, 0}, {400, 100})).Add<Ui::Slider>();
    std::vector<float> values;
    slider.Changed.Add({}, [&](float value) { values.push_back(value); });
    AddButton(*canvas, "Fire", Corner({800, 0}));

    Finger(7, TouchPhase::Began, {100, 50});
    Finger(8, TouchPhase::Began, {850, 50});
    // Far above the slider, yet the drag stays with it and only x matters: 300 of 400 is 0.75. The
    // next move changes just y, so no third value is reported.
    Finger(7, TouchPhase::Moved, {300, 900});
    Finger(7, TouchPhase::Moved, {300, 800});
    // Finger 7 is still down on the slider, so this click shows that the two fingers are tracked
    // apart.
    Finger(8, TouchPhase::Ended, {850, 50});
    EXPECT_THAT(values, ElementsAre(0.25f, 0.75f));
    EXPECT_THAT(clicks, ElementsAre("Fire"));

    EXPECT_TRUE(slider.IsPressed());
    app->SetFocused(false);
    EXPECT_FALSE(slider.IsPressed());
}

/// Writes down what a pointer does to it.
class PointerLog : public Component, public Ui::PressHandler, public Ui::DragHandler {
public:
    std::vector<std::string> Heard;

    void OnPointerDown(Ui::Pointer& pointer) override { Note("down", pointer); }
    void OnPointerUp(Ui::Pointer& pointer) override { Note("up", pointer); }
    // The first movement is passed on as a drag, however short it is.
    bool WaitsForDragThreshold() const override { return false; }
    void OnDrag(Ui::Pointer& pointer) override { Note("drag", pointer); }

private:
    void Note(std::string_view what, const Ui::Pointer& pointer) {
        // Gives "drag 150 from 100": the event, the present x, then the x where the press began.
        Heard.push_back(fmt::format("{} {} from {}", what, pointer.Position.x, pointer.PressPosition.x));
    }
};

TEST_F(Interface, AHeldFingerCanBeHandedToTheControlThatTakesItsPlace) {
    Object& first = AddBox(*canvas, "First", Corner({0, 0}, {400, 400}));
    Object& second = AddBox(*canvas, "Second", Corner({0, 0}, {400, 400}));
    PointerLog& before = first.Add<PointerLog>();
    PointerLog& after = second.Add<PointerLog>();
    // Hidden at first, as it would otherwise cover the first box and take the press itself.
    second.SetActive(false);
    AddButton(*canvas, "Other", Corner({800, 0}));

    Finger(0, TouchPhase::Began, {100, 100});
    Finger(0, TouchPhase::Moved, {150, 100});
    Finger(1, TouchPhase::Began, {850, 50});
    first.SetActive(false);
    second.SetActive(true);
    // No frame runs between hiding the first box and this call, so the finger is not processed
    // while its control is gone. The second box is already active when it takes over.
    Ui::HandOverPointers(first, second);
    Finger(0, TouchPhase::Moved, {200, 100});
    Finger(0, TouchPhase::Ended, {200, 100});
    Finger(1, TouchPhase::Ended, {850, 50});

    EXPECT_THAT(before.Heard, ElementsAre("down 100 from 100", "drag 150 from 100"));
    // The new control hears a press at the finger's present place and a drag at once, both with
    // the original press position. The old one hears no "up".
    EXPECT_THAT(after.Heard,
                ElementsAre("down 150 from 100", "drag 150 from 100", "drag 200 from 100", "up 200 from 100"));
    // Only the fingers on the old control change hands.
    EXPECT_THAT(clicks, ElementsAre("Other"));
}

TEST_F(Interface, AScrollViewHidesWhatIsOutsideAndScrollingClicksNothing) {
    Object& view = AddBox(*canvas, "View", Corner({0, 200}, {100, 200}), Colors::Blue);
    view.Add<Ui::Mask>();
    Object& content = Ui::AddRectangle(view, "Content", Ui::At(Anchor::Top, {100, 400}));
    view.Add<Ui::ScrollView>().Content = content.Get<Ui::Rectangle>();
    AddButton(content, "First", Ui::At(Anchor::Top, {100, 100}));
    // The content spans y from 0 to 400 and the view from 200 to 400, so this button, at 0 to 150,
    // starts wholly outside the mask.
    AddButton(content, "Last", Ui::At(Anchor::Bottom, {100, 150}));
    AddBox(*canvas, "Ground", Ui::Fill(), Colors::Black).MoveToFirstSibling();

    // Lands on the hidden "Last" button and must not click it.
    ClickAt({50, 50});
    const Picture before = Drawing::Capture();
    EXPECT_EQ(before.At(50, 350), Colors::Red);
    EXPECT_EQ(before.At(50, 250), Colors::Blue);
    EXPECT_EQ(before.At(50, 50), Colors::Black);

    Swipe({50, 310}, {50, 330});
    // The swipe goes 20 units and the content can travel 400 - 200 = 200, hence 0.1.
    EXPECT_NEAR(view.Get<Ui::ScrollView>()->Progress(), 0.1f, 0.01f);
    // Far more than the remaining travel, so the content stops at its end with "Last" at y 200 to
    // 350. Both swipes begin on "First", which must not take them for clicks.
    Swipe({50, 350}, {50, 1000});
    ClickAt({50, 250});
    EXPECT_THAT(clicks, ElementsAre("Last"));
    // "First" has been scrolled to y 500 to 600, above the view, where the mask hides it.
    EXPECT_EQ(Drawing::Capture().At(50, 550), Colors::Black);
}

TEST_F(Interface, FillsFadesAndTextShareOneBatch) {
    AddBox(*canvas, "Ground", Ui::Fill(), Colors::Black);
    Ui::Image& dial = *AddBox(*canvas, "Dial", Corner({0, 0})).Get<Ui::Image>();
    dial.Sprite = Ui::RoundedBox{.Radius = 50};
    dial.Filling = Ui::FillMethod::Radial;
    dial.FillAmount = 0.75f;
    // The last argument lets the fade run on real time; after 1 of 2 seconds the alpha is 0.5.
    dial.CrossFadeAlpha(0, 2, true);
    Ui::AddRectangle(*canvas, "Label").Add<Ui::Text>().Value = "Причал";
    RunSeconds(1);

    const Picture picture = Drawing::Capture();
    // Three quarters filled clockwise from the top leave the upper left quarter empty, so (30, 70)
    // is dark. (95, 95) is dark for another reason: it lies about 64 from the centre of a circle
    // of radius 50.
    for (const Int2& lit : {Int2{70, 70}, {70, 30}, {30, 30}}) EXPECT_NEAR(picture.At(lit.x, lit.y).r, 0.5f, 0.02f);
    for (const Int2& dark : {Int2{30, 70}, {95, 95}}) EXPECT_EQ(picture.At(dark.x, dark.y), Colors::Black);
    // Plain boxes, the rounded radial dial and the letters all have to be drawn without a change
    // of state that would split the batch.
    EXPECT_EQ(Ui::Paint().Batches.size(), 1u);
}

TEST_F(Interface, LettersAreAsSharpAt4KAsOnASmallScreen) {
    AddBox(*canvas, "Ground", Ui::Fill(), Colors::Black);
    Ui::Text& text = Ui::AddRectangle(*canvas, "Label", Corner({})).Add<Ui::Text>();
    text.Value = "Ш";
    text.Style.Size = 80;
    for (const Int2& size : {Int2{960, 540}, {3840, 2160}}) {
        hardware.ScreenSize = size;
        RunFrames();
        const Picture picture = Drawing::Capture();
        const Rect area = PixelsOf(text.Host());
        std::string across;
        // The label's left edge is at 0, so x serves as both the offset in the area and the pixel
        // column.
        for (int x = 0; x < area.width; ++x) {
            const float ink = picture.At(x, RoundToInt(area.Center().y)).r;
            across += ink == 0 ? ' ' : ink == 1 ? '#' : '.';
        }
        // The middle row of this letter crosses three upright strokes. Each may have at most one
        // partly lit pixel on either side; a small glyph stretched to 4K would have more.
        EXPECT_THAT(across, ::testing::MatchesRegex("( +\\.?#+\\.?){3} +"));
    }
}

TEST_F(Interface, ATextsPlateHugsItsLinesAndFadesWithThem) {
    AddBox(*canvas, "Ground", Ui::Fill(), Colors::Black);
    Ui::Text& text = Ui::AddRectangle(*canvas, "Label", Corner({100, 100}, {600, 60})).Add<Ui::Text>();
    text.Value = "+50$";
    text.Color = Colors::Green;
    text.Plate = Colors::Red;
    RunFrames();
    // Takes a new capture on each call, so it shows the state after the latest frame.
    const auto at = [](int x, int y) { return Drawing::Capture().At(x, y); };
    // Just before the first letter, and far right of the short line, though still within the rectangle.
    EXPECT_EQ(at(104, 130), Colors::Red);
    // The label reaches to x = 700, but the plate ends with the text. The next point lies 10 above
    // the label's top edge at 160.
    EXPECT_EQ(at(600, 130), Colors::Black);
    EXPECT_EQ(at(104, 100 + 60 + 10), Colors::Black);
    text.SetRenderAlpha(0.5f);
    RunFrames();
    EXPECT_NEAR(at(104, 130).r, 0.5f, 0.02f);
}

TEST_F(Interface, TextBreaksAtSpacesObeysTagsAndShrinksToFit) {
    const auto lines = [](const Ui::SetText& text) {
        // Counts glyphs by pen height, greatest first, so the lengths come out from the top line
        // down.
        std::map<float, int, std::greater<>> letters;
        for (const Ui::SetGlyph& glyph : text.Glyphs) ++letters[glyph.Pen.y];
        std::vector<int> lengths;
        for (const auto& [y, count] : letters) lengths.push_back(count);
        return lengths;
    };
    // Spaces make no glyph. A word too long for the width is split, as in 5 + 3. A known tag
    // vanishes even when unclosed, whereas the unknown <x> stays as text: 2 letters + 3 characters
    // = 5. A byte that is not valid UTF-8 still gives one glyph.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},         {"harbour harbour", {7, 7}},       {"a\nb c", {1, 2}}, {"WWWWWWWW", {5, 3}},
        {"1 <b> 2", {2}}, {"<color=red>да</color><x>", {5}}, {"a\xFF", {2}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(lines(Ui::Typeset(text, {}, {150, 500})), expected) << text;

    const Ui::SetText tagged = Ui::Typeset("<color=#00ff00>a<b>b</b></color>c", {}, {150, 50});
    EXPECT_EQ(tagged.Glyphs[1].Tint, Colors::Green);
    EXPECT_NE(tagged.Glyphs[1].Font, tagged.Glyphs[0].Font);
    // The closing tag restores the state before it, so "c" has no tint of its own.
    EXPECT_FALSE(tagged.Glyphs[2].Tint);
    // At full size these words take two lines, as above; in the lower box the text shrinks until
    // all 14 letters share one.
    EXPECT_THAT(lines(Ui::Typeset("harbour harbour", {.BestFitMinSize = 10}, {150, 36})), ElementsAre(14));
}

TEST_F(Interface, AMissingFontIsNamedOnceAndDrawsNothing) {
    Ui::Font font("Unheard-Of.otf");
    // The constructor does not throw for a missing file; rendering gives an empty glyph instead.
    EXPECT_TRUE(font.Render('a', 20, 0).Coverage.empty());
    EXPECT_EQ(log.TakeErrors("Unheard-Of.otf"), 1);
}

TEST_F(Interface, TheImmediateLayerCountsFromTheTopAndTakesInput) {
    struct Tuner : Component {
        void OnImmediateInterface() override {
            Ui::Immediate::Box({0, 0, 400, 400}, "Tuning", Colors::Green);
            // Each control returns its new value, which has to be stored and passed in again on
            // the next call, or the change is lost.
            IsOn = Ui::Immediate::Toggle({10, 40, 200, 20}, IsOn, "On");
            Value = Ui::Immediate::Slider({10, 80, 200, 20}, Value, 0, 10);
            Scrolled = Ui::Immediate::BeginScrollView({10, 120, 300, 100}, Scrolled, {200, 1000});
            // Inside the scroll view positions count from its content, so this field appears at
            // (10, 120) on the screen.
            Name = Ui::Immediate::TextField({0, 0, 200, 20}, Name);
            Ui::Immediate::EndScrollView();
        }
        bool IsOn = false;
        float Value = 0;
        Vec2 Scrolled;
        std::string Name;
    };
    const Tuner& tuner = Spawn<Tuner>();
    const float top = Ui::Canvas::kReferenceSize.y;
    // Flips y because ClickAt counts from the bottom. The clicks set the toggle, put the slider at
    // (110 - 10) / 200 of its range, which is 5, and give the text field the focus.
    for (const Vec2& place : {Vec2{20, 50}, {110, 90}, {50, 130}}) ClickAt({place.x, top - place.y});
    PostInput(TextEvent{"gull"});
    // The pointer still rests where the last click was, over the scroll view, so the wheel scrolls
    // that.
    PostInput(WheelEvent{-1});
    RunFrames(3);

    EXPECT_TRUE(tuner.IsOn);
    EXPECT_NEAR(tuner.Value, 5, 0.2f);
    EXPECT_EQ(tuner.Name, "gull");
    EXPECT_GT(tuner.Scrolled.y, 0);
    // A corner of the box that no control covers.
    EXPECT_EQ(Drawing::Capture().At(380, RoundToInt(top) - 380), Colors::Green);
}

}  // namespace
}  // namespace Testing
