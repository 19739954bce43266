#pragma once

#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// A component that knows how much room its content needs. Heights are asked for once widths are settled.
class Measurable {
public:
    virtual ~Measurable() = default;
    virtual float PreferredLength(Axis axis) const = 0;
};

/// Sizes or places rectangles. Widths are settled first, then heights.
class Layout : public Component {
public:
    /// Children before their parent.
    virtual void Measure(Axis axis) {}
    /// Parents before their children.
    virtual void Arrange(Axis axis) {}
};

/// Lines up its active children: a row from the left, or a column from the top.
class Stack : public Layout, public Measurable {
public:
    Axis Direction = Vertical;
    float Spacing = 0;
    Margins Padding;
    Vec2 Alignment = Anchor::TopLeft;  ///< Where the children gather when there is room to spare.
    bool Stretches = false;            ///< Children take the whole width of a column, or height of a row.

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;
};

/// Sets its active children in equal cells, row by row from the top left.
class Grid : public Layout, public Measurable {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Margins Padding;
    int Columns = 0;  ///< 0 for as many as fit.

    float PreferredLength(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
};

/// Sizes its rectangle to the text, stack or grid on the same object.
class SizeFitter : public Layout {
public:
    SizeFitter(bool fitsWidth, bool fitsHeight) : FitsWidth(fitsWidth), FitsHeight(fitsHeight) {}

    bool FitsWidth;
    bool FitsHeight;

    void Measure(Axis axis) override;
};

/// Keeps its rectangle's proportions.
class AspectFitter : public Layout {
public:
    enum class Rule { HeightFromWidth, FitInParent, CoverParent };

    Rule Mode = Rule::FitInParent;
    float Ratio = 1;  ///< Width over height.

    void Arrange(Axis axis) override;
};

}  // namespace Engine::Ui
