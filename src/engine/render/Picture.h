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
    /// Each square of `factor` pixels averaged into one.
    Picture Reduced(int factor) const;
    /// The next mipmap level: half as wide and as high, rounded down but never below a pixel, each pixel the average
    /// of the two by two above it (of the two, along a side that is one pixel across).
    Picture Halved() const;
    /// Creates the folder if need be, and throws `std::runtime_error` when it cannot write.
    void WritePng(const std::filesystem::path& file) const;
};

} // namespace engine
