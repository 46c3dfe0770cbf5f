/*
 * Reads, shrinks and saves pictures whose rows are stored from the bottom up; only writing a PNG
 * turns them over.
 */
#include "engine/render/Picture.h"

#include <stb_image_write.h>

namespace engine {

Color Picture::ColorAt(int x, int y) const {
    const Vec4 value = Vec4(Pixel(x, y)) / 255.0f;
    return {value.r, value.g, value.b, value.a};
}

Picture Picture::Reduced(int factor) const {
    // A picture of 5 by 1 reduced by 2 becomes 2 by 1.
    Picture reduced(glm::max(size / factor, 1));
    const int samples = factor * factor;
    const glm::ivec2 last = size - 1;
    for (int y = 0; y < reduced.size.y; ++y)
        for (int x = 0; x < reduced.size.x; ++x) {
            // Starting from half the divisor rounds to the nearest value: by a factor of 2, a sum
            // of 10 gives (2 + 10) / 4 = 3.
            glm::ivec4 sum(samples / 2);
            for (int row = 0; row < factor; ++row)
                for (int column = 0; column < factor; ++column)
                    sum += glm::ivec4(Pixel(std::min(x * factor + column, last.x), std::min(y * factor + row, last.y)));
            reduced.Pixel(x, y) = sum / samples;
        }
    return reduced;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec4> topFirst;
    // A PNG starts with its top row, which is the last one in memory.
    for (int y = size.y - 1; y >= 0; --y)
        topFirst.insert(topFirst.end(), &Pixel(0, y), &Pixel(0, y) + size.x);
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, topFirst.data(), 0))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace engine
