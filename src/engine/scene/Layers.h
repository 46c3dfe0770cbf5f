#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// A set of layers. In content: a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Empty for the index -1 of an unknown layer.
    static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0u : 1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node);
};

/// The names of the layers that objects lie on, from "Settings/Layers".
class LayerTable {
public:
    static constexpr int Capacity = 32;

    /// -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    /// The layer that a text in content names; any other text is a content error.
    int IndexOf(const Node& name) const;
    const std::string& NameOf(int layer) const { return _names.at(layer); }
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

    void Read(const Node& node);

private:
    std::array<std::string, Capacity> _names;
};

} // namespace engine
