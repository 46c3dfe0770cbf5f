#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enumerators, read from the compiler's own function signatures.
namespace engine {

namespace detail {

constexpr std::string_view LastWord(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(": )") + 1);
}

template <class T>
constexpr auto NameOfType() {
    return LastWord(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
    // A value without an enumerator is printed as a cast number.
    const auto word = LastWord(__PRETTY_FUNCTION__);
    return word[0] >= '0' && word[0] <= '9' ? std::string_view() : word;
}

template <class Enum, int... Values>
constexpr auto NamesOfValues(std::integer_sequence<int, Values...>) {
    return std::array{NameOfValue<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// A class's name without its namespace.
template <class T>
inline constexpr std::string_view TypeName = detail::NameOfType<T>();

/// The enumerators' names by value, empty where there is none. Only the values 0 to 39 are seen.
template <class Enum>
inline constexpr auto EnumNames = detail::NamesOfValues<Enum>(std::make_integer_sequence<int, 40>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; !name.empty() && index < EnumNames<Enum>.size(); ++index)
        if (EnumNames<Enum>[index] == name)
            return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace engine
