/*
 * Fills a table of ignored layers from a settings node and keeps it symmetric, so that `Collide`
 * answers alike whichever of two layers comes first.
 */
#include "engine/physics/simulation/LayerMatrix.h"

#include "engine/scene/Fields.h"

namespace engine::physics {

void LayerMatrix::Read(const Node& node) {
    LayerMask queryOnly;
    std::map<std::string, LayerMask> ignored;
    Fields fields(node);
    fields("queryOnly", queryOnly);
    fields("ignore", ignored);
    fields.RejectUnknown();

    // This bars a query-only layer from every layer, itself included.
    for (int layer = 0; layer < LayerTable::Capacity; ++layer)
        Ignore(layer, queryOnly);
    for (const auto& [name, others] : ignored) {
        const int layer = node.GetContent().Layers().IndexOf(name);
        if (layer < 0)
            node.Fail(fmt::format("there is no layer \"{}\"", name));
        Ignore(layer, others);
    }
}

void LayerMatrix::Ignore(int layer, LayerMask others) {
    // Merging keeps what earlier entries set. Layer 2 ignoring layer 5 sets bit 5 in row 2 and bit
    // 2 in row 5.
    _ignored[layer] = _ignored[layer] | others;
    for (int other = 0; other < LayerTable::Capacity; ++other)
        if (others.Contains(other))
            _ignored[other] = _ignored[other] | LayerMask::Of(layer);
}

} // namespace engine::physics
