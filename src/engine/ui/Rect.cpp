/*
 * Converts between a rectangle's stored form, which is anchors, pivot, position and size delta,
 * and its actual place in a parent. `Within` goes from the stored form to an area; the setters for
 * sizes, offsets and world positions solve the other way, getting the parent's area from
 * `Placement` where they need it. Since no final size is stored, a rectangle with separate anchors
 * follows its parent's size. Reading from content starts with the anchors, because the default
 * pivot and the use of margins depend on them.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"

namespace engine {

namespace {

// clang-format off
const std::pair<std::string_view, Area> AnchorPresets[] = {
    {"top-left", {{0, 1}, {0, 1}}},     {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},   {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},  {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}}, {"stretch-right", {{1, 0}, {1, 1}}}};
// clang-format on

/// A preset's name, [x, y] or [minX, minY, maxX, maxY].
Area ReadAnchors(const Node& node) {
    if (node.IsText()) {
        for (const auto& [name, anchors] : AnchorPresets)
            if (name == node.AsText())
                return anchors;
        node.Fail(fmt::format("there is no place called \"{}\"", node.AsText()));
    }
    // Two numbers put both anchors on one point, so the rectangle does not stretch.
    if (node.Items().size() == 2)
        return {node.As<Vec2>(), node.As<Vec2>()};
    const Vec4 corners = node.As<Vec4>();
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

Mat4 WorldMatrixOf(const Placement& placement) {
    // Without a canvas, canvas space itself serves as the world.
    return placement.canvas ? CanvasMatrix(*placement.canvas, EyeOf(placement.canvas->GetEngine())) : Mat4(1);
}

} // namespace

void Alignment::Read(const Node& node) {
    // A stretched preset gives the middle of its span: "stretch-top" becomes (0.5, 1), the same as
    // "top".
    fraction = ReadAnchors(node).Center();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void Rect::SetAnchorsKeepingPlace(Vec2 min, Vec2 max) {
    const Area parent = Placement::OfParent(GetObject()).area;
    // Has to be measured before the anchors change, since `Within` depends on them.
    const Area place = Within(parent);
    SetAnchors(min, max);
    SetOffsets(place.min - parent.At(min), place.max - parent.At(max));
}

Vec2 Rect::Size() const {
    return Within(Placement::OfParent(GetObject()).area).Size();
}

void Rect::SetSize(Vec2 size) {
    // The span of the anchors already gives part of the size: stretched over a parent 400 wide, a
    // size of 300 is stored as -100.
    _sizeDelta = size - Placement::OfParent(GetObject()).area.Size() * (_anchorMax - _anchorMin);
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // The inverse of `OffsetMin`: offsets of 10 and 110 with a pivot of 0.5 give a size delta of
    // 100 and a position of 60.
    _position = min + _sizeDelta * _pivot;
}

Vec3 Rect::WorldPosition() const {
    const Placement placement = Placement::Of(GetObject());
    return WorldMatrixOf(placement) * Vec4(placement.ToCanvas({}), 0, 1);
}

void Rect::SetWorldPosition(Vec3 position) {
    const Placement parent = Placement::OfParent(GetObject());
    const Vec2 wanted = parent.FromCanvas(glm::inverse(WorldMatrixOf(parent)) * Vec4(position, 1));
    // A parent scaled to nothing gives an infinite point, and the rectangle then stays where it
    // is. Otherwise it moves by the gap between the wanted point and its present pivot, which
    // leaves anchors and size alone.
    if (IsFinite(Vec3(wanted, 0)))
        _position += wanted - Within(parent.area).At(_pivot);
}

Area Rect::Within(const Area& parent) const {
    return {parent.At(_anchorMin) + OffsetMin(), parent.At(_anchorMax) + OffsetMax()};
}

void Rect::Describe(Fields& fields) {
    if (const Node* anchor = fields.Take("anchor")) {
        const Area anchors = ReadAnchors(*anchor);
        SetAnchors(anchors.min, anchors.max);
    }
    // Unless content says otherwise, the pivot matches the anchors, so a "top-right" rectangle is
    // placed by its own top right corner.
    Alignment pivot{(_anchorMin + _anchorMax) * 0.5f};
    fields("pivot", pivot);
    _pivot = pivot.fraction;
    fields("at", _position);
    fields("size", _sizeDelta);

    Vec4 margin{0};
    fields("margin", margin);
    const auto [left, top, right, bottom] = std::array{margin.x, margin.y, margin.z, margin.w};
    for (int axis = 0; axis < 2; ++axis) {
        // Along a stretched axis only the margins count, so a template's size does no harm where it is overridden.
        if (_anchorMin[axis] == _anchorMax[axis])
            continue;
        const float low = axis == 0 ? left : bottom;
        const float high = axis == 0 ? right : top;
        // Replaces the size read above, while the position is added to. Margins of 10 and 30 give
        // a size delta of -40 and, with a pivot of 0.5, shift the position by -10; the offsets are
        // then 10 and -30.
        _sizeDelta[axis] = -low - high;
        _position[axis] += low + _sizeDelta[axis] * _pivot[axis];
    }
}

Tween& tween::AnchoredMove(Rect& rect, Vec2 position, float seconds) {
    const Ref<Rect> moved = rect;
    return rect.GetEngine().GetTweens().To(
        rect.GetObject(), [moved] { return moved->AnchoredPosition(); },
        [moved](Vec2 value) { moved->SetAnchoredPosition(value); }, position, seconds);
}

} // namespace engine
