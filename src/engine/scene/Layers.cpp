/*
 * Turns layer names into indices and bit masks. A mask read from content looks its names up in the
 * content's layer table, so that table must be filled first.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void LayerMask::Read(const Node& node) {
    bits = 0;
    for (const Node& name : node.Items())
        *this = *this | Of(node.GetContent().Layers().IndexOf(name));
}

int LayerTable::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    // Unused slots hold empty strings, so an empty name would otherwise match the first of them.
    return name.empty() || found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

int LayerTable::IndexOf(const Node& name) const {
    const int layer = IndexOf(name.AsText());
    if (layer < 0)
        name.Fail(fmt::format("there is no layer \"{}\"", name.AsText()));
    return layer;
}

LayerMask LayerTable::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | LayerMask::Of(IndexOf(name));
    return mask;
}

void LayerTable::Read(const Node& node) {
    for (const auto& [name, index] : node.Members()) {
        const int layer = index.AsInt();
        // The range test must come first, as it guards the array access. {"A": 3, "B": 3} fails at
        // B.
        if (layer < 0 || layer >= Capacity || !_names[layer].empty())
            index.Fail(fmt::format("expected an unused index below {}", Capacity));
        _names[layer] = name;
    }
}

} // namespace engine
