#pragma once

#include <string>

namespace Code::Helpers {

/// Numbers as the HUD shows them.
struct CounterExtension {
    /// "9,999", "12.35K", "1.00M" and so on.
    static std::string NumberConvertedString(float number);
    /// "9,999", "12K", "1M" and so on.
    static std::string NumberConvertedStringWithoutDecimal(float number);
    /// "12,345.60".
    static std::string NumberToStringSeparated(float number);
};

} // namespace Code::Helpers
