#pragma once

#include "engine/ui/Rect.h"

namespace engine {

/// Places the active children of its object that have a `Rect`, at the end of every frame in which it is shown.
class Layout : public EngineComponent {
public:
    void Arrange();
    float Padding() const { return _padding; }

    void Describe(Fields& fields) override;

protected:
    /// `room` is the object's rectangle less the padding, measured from its bottom left corner.
    virtual void Place(const std::vector<Rect*>& items, const Area& room) const = 0;
    static void Put(Rect& item, Vec2 topLeft, Vec2 size);

    Vec2 _spacing;
    Alignment _align{{0.5f, 1}};

private:
    void OnEnable() override;
    void OnDisable() override;

    float _padding = 0;
};

/// Cells of one size, row by row; as many columns as fit, unless their number is given.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    void Place(const std::vector<Rect*>& items, const Area& room) const override;

    Vec2 _cell{100};
    int _columns = 0;
};

/// One column or one row of items, each of its own size.
class ListLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    void Place(const std::vector<Rect*>& items, const Area& room) const override;

    bool _horizontal = false;
    /// Makes the items of a column as wide as the column, and those of a row as high as the row.
    bool _stretch = false;
};

} // namespace engine
