#pragma once

#include "engine/scene/Layers.h"

namespace engine::physics {

/// Which layers collide and trigger with which, from "Settings/Physics".
class LayerMatrix {
public:
    bool Collide(int layer, int other) const { return !_ignored[layer].Contains(other); }

    void Read(const Node& node);

private:
    void Ignore(int layer, LayerMask others);

    std::array<LayerMask, LayerTable::Capacity> _ignored;
};

} // namespace engine::physics
