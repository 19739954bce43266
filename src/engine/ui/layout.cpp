/*
 * Gives child rectangles their places in stacks and grids, and lets rectangles take their size
 * from content or proportions. Measure and Arrange run for one axis at a time. A container's
 * preferred length is built from its children's sizes, so those must be settled before anything
 * asks for it.
 */
#include "engine/ui/layout.h"

namespace Engine::Ui {
namespace {

std::vector<Rectangle*> ItemsOf(const Object& host) {
    std::vector<Rectangle*> items;
    for (int i = 0; i < host.ChildCount(); ++i) {
        const Ref<Rectangle> item = host.Child(i).Get<Rectangle>();
        // The item's own switch is asked, not whether its parents are shown, so a hidden container
        // still measures its contents.
        if (item && item->Host().IsActiveSelf() && !item->IgnoresLayout) items.push_back(item.Get());
    }
    return items;
}

/// Of that many cells and the gaps between them.
float LengthOf(int cells, float cell, float gap) { return cells * cell + std::max(cells - 1, 0) * gap; }

}  // namespace

float Stack::PreferredLength(Axis axis) const {
    const std::vector<Rectangle*> items = ItemsOf(Host());
    // Along the stack this starts with the gaps alone, and fixed items add their lengths below.
    // Flexible items count as zero, though their gaps do not. Across the stack the longest item
    // decides.
    float length = axis == Direction ? LengthOf(static_cast<int>(items.size()), 0, Spacing) : 0;
    for (const Rectangle* item : items) {
        if (axis != Direction) {
            length = std::max(length, item->Size()[axis]);
        } else if (item->Flex <= 0) {
            length += item->Size()[axis];
        }
    }
    return length + Padding.Total()[axis];
}

void Stack::Arrange(Axis axis) {
    const std::vector<Rectangle*> items = ItemsOf(Host());
    const float whole = Get<Rectangle>()->Size()[axis];
    if (axis != Direction) {
        const float room = whole - Padding.Total()[axis];
        for (Rectangle* item : items) {
            const float length = Stretches ? room : item->Size()[axis];
            item->SetSpan(axis, Padding.Low[axis] + (room - length) * Alignment[axis], length);
        }
        return;
    }

    float totalFlex = 0;
    for (const Rectangle* item : items) totalFlex += item->Flex;
    // Three items with a spacing of 10, two of them fixed at 50, prefer 120 without padding. In a
    // length of 300 that leaves 180, which goes to the flexible item or, if there is none, is
    // split around the items by the alignment.
    const float spare = whole - PreferredLength(axis);
    float start = Padding.Low[axis] + (totalFlex > 0 ? 0 : spare * Alignment[axis]);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A column reads from the top, but y runs up.
        Rectangle& item = *items[axis == Vertical ? items.size() - 1 - i : i];
        // With too little room flexible items shrink to nothing rather than below it, and fixed
        // ones run over.
        const float length = item.Flex > 0 ? std::max(spare, 0.0f) * item.Flex / totalFlex : item.Size()[axis];
        item.SetSpan(axis, start, length);
        start += length + Spacing;
    }
}

int Grid::ColumnCount() const {
    if (Columns > 0) return Columns;
    const float room = Get<Rectangle>()->Size().x - Padding.Total().x;
    // The last cell has no gap after it, so one gap is added to the room: 310 holds three cells of
    // 100 with gaps of 5, as 315 / 105 is 3. The small addition keeps a rounding error from losing
    // that column.
    return std::max(1, FloorToInt((room + Spacing.x) / (CellSize.x + Spacing.x) + 1e-3f));
}

float Grid::PreferredLength(Axis axis) const {
    const int items = static_cast<int>(ItemsOf(Host()).size());
    const int columns = ColumnCount();
    // Rounds up, so seven items in three columns need (7 + 2) / 3 = 3 rows.
    const int cells = axis == Horizontal ? std::min(items, columns) : (items + columns - 1) / columns;
    return LengthOf(cells, CellSize[axis], Spacing[axis]) + Padding.Total()[axis];
}

void Grid::Arrange(Axis axis) {
    const int columns = ColumnCount();
    // The low corner of the top left cell. Rows go down from it, hence the minus below: in three
    // columns, item 4 stands in column 1, one row down.
    const Vec2 first{Padding.Low.x, Get<Rectangle>()->Size().y - Padding.High.y - CellSize.y};
    int index = 0;
    for (Rectangle* item : ItemsOf(Host())) {
        const Vec2 corner = first + Vec2(index % columns, -(index / columns)) * (CellSize + Spacing);
        item->SetSpan(axis, corner[axis], CellSize[axis]);
        ++index;
    }
}

void SizeFitter::Measure(Axis axis) {
    if (!(axis == Horizontal ? FitsWidth : FitsHeight)) return;
    // Children have been measured by now, so the preferred length already includes their fitted
    // sizes.
    if (const Ref<Measurable> content = Get<Measurable>())
        Get<Rectangle>()->SetSize(axis, content->PreferredLength(axis));
}

void AspectFitter::Arrange(Axis axis) {
    Rectangle& frame = *Get<Rectangle>();
    if (Mode == Rule::HeightFromWidth) return frame.SetSize(Vertical, frame.Size().x / Ratio);
    const Vec2 room = Host().Parent()->Get<Rectangle>()->Size();
    // With a ratio of 2 in a room of 300 by 100, fitting takes the smaller height, 100, and gives
    // 200 by 100; the other rule takes 150 and covers the room with 300 by 150.
    const float height =
        Mode == Rule::FitInParent ? std::min(room.y, room.x / Ratio) : std::max(room.y, room.x / Ratio);
    frame.SetSize({height * Ratio, height});
}

}  // namespace Engine::Ui
