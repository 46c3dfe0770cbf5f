/*
 * Formats the ids and dates that go into saves.
 */
#include "frame/saves/Converters.h"

#include "engine/core/Rng.h"

#include <fmt/chrono.h>

namespace Code::Helpers {

std::string UniqueId::GenerateId(std::string_view objectName, engine::Rng& random) {
    // Drawn in its own statement because the evaluation order of function arguments is
    // unspecified, and the two halves could otherwise swap.
    const std::uint64_t first = random.Bits();
    const std::string digits = fmt::format("{:016x}{:016x}", first, random.Bits());
    // Cuts the 32 hex digits into groups of 8, 4, 4, 4 and 12.
    return fmt::format("{}_{}-{}-{}-{}-{}", objectName, digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

std::string DateConverter::ConvertDateToString(const std::tm& date) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", date);
}

} // namespace Code::Helpers
