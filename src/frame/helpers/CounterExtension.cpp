/*
 * Turns amounts into short text. Numbers below 10,000 are rounded to whole ones and grouped with
 * commas; larger ones are divided by the unit of their magnitude and get its letter.
 */
#include "frame/helpers/CounterExtension.h"

#include <fmt/format.h>

#include <cmath>

namespace Code::Helpers {

namespace {

constexpr float Shortened = 1e4f;
constexpr float Million = 1e6f;

struct Magnitude {
    float upTo;
    float unit;
    char suffix;
};

// The rows must stay in ascending order, because MagnitudeOf takes the first whose upTo is not
// below the number: 2.5e9 passes the M row, stops at B and shows as 2.50B.
constexpr Magnitude Magnitudes[] = {
    {1e9f, 1e6f, 'M'}, {1e12f, 1e9f, 'B'}, {1e15f, 1e12f, 'T'}, {1e18f, 1e15f, 'q'}, {1e21f, 1e18f, 'Q'}};

Magnitude MagnitudeOf(float number) {
    if (number < Million)
        return {Million, 1e3f, 'K'};
    for (const Magnitude& magnitude : Magnitudes)
        if (number <= magnitude.upTo)
            return magnitude;
    return {number, 1e21f, 's'};
}

/// Puts a comma before every third digit of the whole part.
std::string Grouped(std::string number) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion never shifts the places still to come: 1234567.00
    // gets a comma at 4, then at 1, giving 1,234,567.00.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3)
        number.insert(end - 3, 1, ',');
    return number;
}

} // namespace

std::string CounterExtension::NumberConvertedString(float number) {
    // Adding zero turns a rounded -0 into 0.
    if (number < Shortened)
        return Grouped(fmt::format("{:.0f}", std::round(number) + 0.0f));
    const Magnitude magnitude = MagnitudeOf(number);
    return fmt::format("{:.2f}{}", number / magnitude.unit, magnitude.suffix);
}

std::string CounterExtension::NumberConvertedStringWithoutDecimal(float number) {
    std::string text = NumberConvertedString(number);
    // Cuts the point and the two digits after it from the finished text, so 12.35K becomes 12K.
    // Numbers below 10,000 have no point and pass unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.erase(point, 3);
    return text;
}

std::string CounterExtension::NumberToStringSeparated(float number) {
    return Grouped(fmt::format("{:.2f}", number));
}

} // namespace Code::Helpers
