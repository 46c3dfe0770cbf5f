/*
 * Arranges an object's active children as a grid, a column or a row. `Arrange` collects their
 * rectangles and hands them, with the padded room, to the subclass's `Place`, which works out top
 * left corners and sets each item through `Put`. A layout is in the list held by `Ui` from its
 * enabling to its disabling. Y points up, so later rows have a lower y.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Ui.h"

namespace engine {

namespace {

/// The top left corner of a block aligned in a room. One that is too large starts at the room's top left.
Vec2 BlockCorner(const Area& room, Vec2 size, const Alignment& align) {
    // In a room 300 wide, a block of 200 with a fraction of 0.5 has 100 to spare and starts 50
    // from the left.
    const Vec2 spare = glm::max(room.Size() - size, Vec2(0));
    return {room.min.x + spare.x * align.fraction.x, room.max.y - spare.y * (1 - align.fraction.y)};
}

} // namespace

void Layout::Arrange() {
    std::vector<Rect*> items;
    for (const Object* child : GetObject().Children())
        if (Rect* rect = child->ActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr)
            items.push_back(rect);
    if (!items.empty())
        Place(items, Area{{}, Placement::Of(GetObject()).area.Size()}.Grown(-_padding));
}

void Layout::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("align", _align);
}

void Layout::Put(Rect& item, Vec2 topLeft, Vec2 size) {
    // With both anchors in the parent's bottom left corner, the size delta is the whole size and
    // the position is that of the pivot. A 100 by 40 item with a centred pivot gets it 50 right of
    // `topLeft` and 20 below.
    item.SetAnchors({}, {});
    item.SetSizeDelta(size);
    item.SetAnchoredPosition(topLeft + size * (item.Pivot() - Vec2(0, 1)));
}

void Layout::OnEnable() {
    GetEngine().Get<Ui>()._layouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(GetEngine().Get<Ui>()._layouts, this);
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", _cell);
    fields("columns", _columns);
    // `Place` divides by this sum to find how many columns fit.
    if (_cell.x + _spacing.x <= 0)
        fields.Fail("a grid's cells must have a width");
}

void GridLayout::Place(const std::vector<Rect*>& items, const Area& room) const {
    constexpr float RoundingSlack = 0.01f;
    const Vec2 step = _cell + _spacing;
    // N columns have only N - 1 gaps, hence the extra spacing: a width of 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing a column that fits
    // exactly.
    const int fitting = static_cast<int>((room.Size().x + _spacing.x + RoundingSlack) / step.x);
    const int columns = _columns > 0 ? _columns : glm::max(fitting, 1);
    const int count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    const Vec2 corner = BlockCorner(room, Vec2(columns, rows) * step - _spacing, _align);
    for (int index = 0; index < count; ++index)
        Put(*items[index], corner + Vec2(index % columns, -(index / columns)) * step, _cell);
}

void ListLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("horizontal", _horizontal);
    fields("stretch", _stretch);
}

void ListLayout::Place(const std::vector<Rect*>& items, const Area& room) const {
    const int along = _horizontal ? 0 : 1;
    const int across = 1 - along;
    // Starts one gap short because the loop adds a gap for every item: three items of 50 with gaps
    // of 10 make 170.
    float length = -_spacing[along];
    for (const Rect* item : items)
        length += item->SizeDelta()[along] + _spacing[along];

    float advance = 0;
    for (Rect* item : items) {
        Vec2 size = item->SizeDelta();
        if (_stretch)
            size[across] = room.Size()[across];
        // Across the list each item is aligned by its own size; along it, all share the corner of
        // the whole length.
        Vec2 block = size;
        block[along] = length;
        Put(*item, BlockCorner(room, block, _align) + (_horizontal ? Vec2(advance, 0) : Vec2(0, -advance)), size);
        advance += size[along] + _spacing[along];
    }
}

} // namespace engine
