#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// A key, by its place on a US keyboard: "A".."Z", "0".."9", "F1".."F12", "Space", "Enter", "Escape", "Tab",
/// "Backspace", "Delete", "Minus", "Equals", "Comma", "Period", "Up", "Down", "Left", "Right", "LeftShift",
/// "LeftControl", "LeftAlt" and their right twins. "Mouse0".."Mouse2" are the left, right and middle mouse buttons.
class Key {
public:
    static constexpr int FirstMouseCode = 256;

    /// No key; it is never down.
    Key() = default;
    /// Throws `std::invalid_argument` for an unknown name.
    Key(const char* name);
    /// From a USB usage id, or `FirstMouseCode` and up.
    explicit Key(int code) : _code(code) {}
    static std::optional<Key> Parse(std::string_view name);

    bool operator==(const Key&) const = default;
    void Read(const Node& node);

private:
    int _code = 0;
};

/// Keys that all do the same. In content: one name, or a list of them.
struct KeySet {
    std::vector<Key> keys;

    void Read(const Node& node);
};

} // namespace engine
