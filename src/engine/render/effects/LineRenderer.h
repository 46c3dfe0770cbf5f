/*
 * Keeps the points and the look of a line, which can be changed at any time because nothing
 * derived from them is stored.
 */
#pragma once

#include "engine/core/Keyframes.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through a list of points that always faces the camera.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Shrinking drops points from the end; growing keeps those that are there and appends new
    // ones.
    void SetPositionCount(int count) { _positions.resize(count); }
    // An index outside the list throws `std::out_of_range`, here and in the setter.
    Vec3 GetPosition(int index) const { return _positions.at(index); }
    void SetPosition(int index, Vec3 position) { _positions.at(index) = position; }
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    /// From the first point, at 0, to the last, at 1.
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient gradient) { _gradient = std::move(gradient); }
    void SetWidth(float width) { _width = width; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Vec3 ToWorld(Vec3 position) const;

    std::vector<Vec3> _positions;
    Gradient _gradient;
    float _width = 0.1f;
    // A factor on the width along the line; without keys the width is even.
    Curve _widthAlong;
    bool _worldSpace = true;
    bool _additive = false;
};

} // namespace engine
