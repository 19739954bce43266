#pragma once

#include "content/art/widgets/icons.h"
#include "content/art/widgets/theme.h"
#include "content/content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Content {

namespace Anchor = Ui::Anchor;

/// How loudly a button asks to be pressed; `Floating` ones stand over the world.
enum class Emphasis { Main, Plain, Danger, Floating };

/// A handle for building screens. Builders add a child and return it, modifiers return the widget itself, and it
/// converts to a `Ref` of its object or of any component on it.
///
///     Widget card = canvas.Panel("Harbour").Card(640);
///     card.Heading("Harbour");
///     ferry.FareText = card.Label("Fare", "12$").Tinted(Theme::Money);
///     card.Button("Board", "Go aboard", Emphasis::Main).OnClick(&ferry, &Ferry::Board);
///
/// In a column, children take its width and keep their height; in a row they keep their size or `Flex`.
class Widget {
public:
    Widget(Object& object) : object(&object) {}
    /// Turns an object into the root of an interface.
    static Widget Canvas(Object& root, int sortOrder = Theme::Game);

    Object& Host() const { return *object; }
    Ui::Rectangle& Frame() const { return Get<Ui::Rectangle>(); }
    template <class T>
    T& Get() const {
        return *object->Get<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            return Get<T>();
        }
    }
    Widget Parent() const { return *object->Parent(); }
    /// Anywhere below.
    Widget Find(std::string_view name) const { return *object->FindDeep(name); }

    // Modifiers

    /// Keeps its size, and stands `inset` inwards from that point of the parent (from the centre: right and up).
    Widget At(Vec2 anchor, Vec2 inset = {}) const;
    Widget Sized(float width, float height) const;
    Widget Fill(Ui::Margins margins = {}) const;
    Widget Flex(float share = 1) const;
    /// Out of its parent's row or column.
    Widget Loose() const;
    Widget Hidden() const;
    /// Out of sight while fingers play, as key hints mean nothing on a touch screen; back at the next key or mouse
    /// move.
    Widget ForKeys() const;
    Widget Tinted(Color color) const;
    /// For a label's text, or the children of a row or column.
    Widget Aligned(Vec2 anchor) const;
    Widget Padded(Ui::Margins padding) const;
    /// A label, row or column takes the width of its content.
    Widget Hugging() const;
    /// A label gets a shadow, to be read over the world.
    Widget Shadowed() const;
    /// Pointers stop here; plain shapes and labels let them through.
    Widget Blocking() const;
    /// Gives a row, column or bare child a background of its own.
    Widget Backed(Color color, float radius = Theme::Radius) const;

    /// `OnClick(&menu, &Menu::Open)` or `OnClick(&menu, [&menu] { ... })`
    template <class Owner, class Action>
    Widget OnClick(Owner owner, Action action) const {
        Get<Ui::Button>().Clicked.Add(owner, std::move(action));
        return *this;
    }
    /// Makes any widget with a graphic a button that clicks and reacts.
    Widget Clickable() const;

    // Containers and shapes. They fill their parent until placed.

    Widget Child(std::string name) const;
    Widget Shape(std::string name, Ui::Sprite sprite, Color color = Colors::White) const;
    Widget Box(std::string name, Color color, float radius = Theme::Radius) const;
    /// As high as its children.
    Widget Row(std::string name, float spacing = Theme::Gap) const;
    Widget Column(std::string name, float spacing = Theme::Gap) const;
    /// A hidden full-screen child that fades in when shown; its animator is what a panel manager opens.
    Widget Panel(std::string name, Color scrim = Theme::Scrim) const;
    /// A padded column on a raised surface, in the middle of its parent.
    Widget Card(float width) const;
    /// Returns the content: a column that scrolls in a view of that height.
    Widget ScrollColumn(std::string name, float height) const;
    /// Scrolls what it holds: gives the column "Viewport/Content" inside it, with a thumb on the right.
    Widget Scrolling(float spacing = Theme::Gap) const;
    Widget Space(float length) const;
    Widget Divider() const;

    // Texts and controls

    /// As high as its text, until it is `Sized` or made to `Fill`.
    Widget Label(std::string name, std::string text, Ui::TextStyle style = Theme::Body) const;
    Widget Heading(std::string text) const { return Label("Heading", std::move(text), Theme::Title); }
    Widget Symbol(Ui::Sprite icon, float size, Color color = Theme::Text) const;
    /// A row of its "Icon", if it has one, and its "Label", which is its first child otherwise.
    Widget Button(std::string name, std::string caption, Emphasis emphasis = Emphasis::Plain,
                  Ui::Sprite icon = {}) const;
    Widget RoundButton(std::string name, Ui::Sprite icon, Emphasis emphasis = Emphasis::Plain,
                       float size = Theme::ControlHeight) const;
    /// A round button that shows one of two icons.
    Widget Toggle(std::string name, Ui::Sprite on, Ui::Sprite off) const;
    Widget Slider(std::string name) const;
    /// A slider that only shows its value.
    Widget Bar(std::string name, Color color = Theme::Accent, float height = 16) const;
    /// The key that works a control, on a small cap.
    Widget KeyCap(std::string key) const;

private:
    Object* object;
};

}  // namespace Content
