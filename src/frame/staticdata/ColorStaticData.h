#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Code::StaticData {

/// The colours that code sets.
class ColorStaticData {
public:
    /// Before any of them is read.
    static void Initialize();

    /// The tint of what remove mode has selected.
    static engine::Color RedSelectionMaterialColor() { return _red; }
    /// "RRGGBB" or "RRGGBBAA", with or without "0x" or "#". Throws `std::invalid_argument` for anything else.
    static engine::Color HexToColor(std::string hex);

private:
    static inline engine::Color _red;
};

} // namespace Code::StaticData
