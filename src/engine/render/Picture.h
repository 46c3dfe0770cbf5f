#pragma once

#include "engine/core/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <filesystem>
#include <vector>

namespace engine {

/// RGBA pixels in memory, with the bottom row first.
struct Picture {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    Picture() = default;
    explicit Picture(glm::ivec2 pixelSize) : size(pixelSize), pixels(pixelSize.x * pixelSize.y) {}

    glm::u8vec4& Pixel(int x, int y) { return pixels[y * size.x + x]; }
    const glm::u8vec4& Pixel(int x, int y) const { return pixels[y * size.x + x]; }
    Color ColorAt(int x, int y) const;
    /// Each square of `factor` pixels averaged into one, rounded down but never below a pixel. Along a side narrower
    /// than `factor`, its last pixel counts again. `Reduced(2)` is the next mipmap level.
    Picture Reduced(int factor) const;
    /// Creates the folder if need be, and throws `std::runtime_error` when it cannot write.
    void WritePng(const std::filesystem::path& file) const;
};

} // namespace engine
