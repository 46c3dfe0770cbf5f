#include "engine/render/Picture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A picture whose pixels hold their own place: red counts along a row, green up the rows.
Picture Numbered(glm::ivec2 size) {
    Picture picture(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            picture.Pixel(x, y) = {x * 10, y * 10, 200, 255};
    return picture;
}

TEST(PictureTest, HalvingMakesTheNextMipmapLevelDownToAPixel) {
    struct Case {
        glm::ivec2 size;
        glm::ivec2 halved;
        /// The halved picture's last pixel.
        glm::u8vec4 last;
    };
    const Case cases[] = {
        {{4, 2}, {2, 1}, {25, 5, 200, 255}},
        // An odd row or column beyond the last pair is left out, as a mipmap's level is rounded down.
        {{5, 3}, {2, 1}, {25, 5, 200, 255}},
        // Along a side a pixel across, the two pixels along the other side are averaged.
        {{1, 4}, {1, 2}, {0, 25, 200, 255}},
        {{4, 1}, {2, 1}, {25, 0, 200, 255}},
        {{1, 1}, {1, 1}, {0, 0, 200, 255}},
    };
    for (const auto& [size, halved, last] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const Picture half = Numbered(size).Reduced(2);
        ASSERT_EQ(half.size, halved);
        ASSERT_EQ(half.pixels.size(), static_cast<std::size_t>(halved.x * halved.y));
        EXPECT_EQ(half.Pixel(halved.x - 1, halved.y - 1), last);
    }
}

} // namespace
} // namespace engine
