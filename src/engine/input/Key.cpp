/*
 * Turns key names into numeric codes, for literals in code and for names read from content. Both
 * go through `Parse`, which returns nothing for an unknown name; the constructor then throws,
 * while `Read` reports through the node.
 */
#include "engine/input/Key.h"

#include "engine/scene/Fields.h"

namespace engine {

namespace {

// Letters have consecutive codes, so "C" is 4 + 2 = 6.
constexpr int CodeOfA = 4;
// The digits run from 1 to 9, with 0 after 9 at 39, so "0" needs its own entry in the table.
constexpr int CodeOf1 = 30;
constexpr int CodeOfF1 = 58;
constexpr int FunctionKeyCount = 12;

// clang-format off
constexpr std::pair<std::string_view, int> NamedKeys[] = {
    {"0", 39}, {"Enter", 40}, {"Escape", 41}, {"Backspace", 42}, {"Tab", 43}, {"Space", 44}, {"Minus", 45},
    {"Equals", 46}, {"Comma", 54}, {"Period", 55}, {"Delete", 76}, {"Right", 79}, {"Left", 80}, {"Down", 81},
    {"Up", 82}, {"LeftControl", 224}, {"LeftShift", 225}, {"LeftAlt", 226}, {"RightControl", 228},
    {"RightShift", 229}, {"RightAlt", 230},
    {"Mouse0", Key::FirstMouseCode}, {"Mouse1", Key::FirstMouseCode + 1}, {"Mouse2", Key::FirstMouseCode + 2}};
// clang-format on

} // namespace

Key::Key(const char* name) {
    const std::optional<Key> key = Parse(name);
    if (!key)
        throw std::invalid_argument(fmt::format("There is no key called \"{}\"", name));
    *this = *key;
}

std::optional<Key> Key::Parse(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return Key(CodeOfA + name[0] - 'A');
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9')
        return Key(CodeOf1 + name[0] - '1');
    for (const auto& [known, code] : NamedKeys)
        if (name == known)
            return Key(code);
    // Compares whole names, so "F01" and "F13" match nothing.
    for (int index = 0; index < FunctionKeyCount; ++index)
        if (name == fmt::format("F{}", index + 1))
            return Key(CodeOfF1 + index);
    return std::nullopt;
}

void Key::Read(const Node& node) {
    const std::optional<Key> key = Parse(node.AsText());
    if (!key)
        node.Fail(fmt::format("there is no key called \"{}\"", node.AsText()));
    *this = *key;
}

void KeySet::Read(const Node& node) {
    // A single name becomes a list of one, so users of the set need only one case.
    keys = node.IsList() ? node.As<std::vector<Key>>() : std::vector{node.As<Key>()};
}

} // namespace engine
