#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Code::StaticData {

/// The colours that code sets.
struct ColorStaticData {
    /// The tint of what remove mode has selected.
    static engine::Color RedSelectionMaterialColor() { return HexToColor("FF6B65"); }
    /// "RRGGBB" or "RRGGBBAA", with or without "0x" or "#". Throws `std::invalid_argument` for anything else.
    static engine::Color HexToColor(std::string hex);
};

} // namespace Code::StaticData
