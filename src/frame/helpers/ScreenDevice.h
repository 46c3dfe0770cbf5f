#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace Code::Helpers {

/// The screen that the game is shown on.
struct ScreenDevice {
    glm::ivec2 pixels;
    float dpi = 0;
    /// The platform is Android or iPhone.
    bool mobile = false;

    bool IsTablet() const {
        constexpr int ShortestLongSide = 800;
        constexpr float ShortestDiagonalInches = 6.5f;
        const auto [shorter, longer] = std::minmax(pixels.x, pixels.y);
        return mobile && longer >= ShortestLongSide && longer < 2 * shorter &&
               glm::length(engine::Vec2(pixels)) >= ShortestDiagonalInches * dpi;
    }
};

} // namespace Code::Helpers
