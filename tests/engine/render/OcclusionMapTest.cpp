#include "engine/render/draw/OcclusionMap.h"

#include "engine/core/Rng.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// How far along `direction` a ray from `origin` enters the box, if it meets it.
std::optional<float> Entry(Vec3 origin, Vec3 direction, Vec3 centre, const glm::mat3& halfAxes) {
    float enter = 0, leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = glm::length(halfAxes[axis]);
        const Vec3 along = halfAxes[axis] / extent;
        const float start = glm::dot(origin - centre, along), speed = glm::dot(direction, along);
        if (std::abs(speed) < 1e-9f) {
            if (std::abs(start) > extent)
                return std::nullopt;
            continue;
        }
        const float near = (-extent - start) / speed, far = (extent - start) / speed;
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Checks what the map hides against rays cast through each cell, finer than its cells: every ray that meets a hidden
/// box must meet a block first.
TEST(OcclusionMapTest, HidesOnlyWhatBlocksCoverFromEveryPointOfTheView) {
    constexpr int Samples = 8;
    Rng rng(7);
    int hidden = 0, shown = 0;
    for (int trial = 0; trial < 300; ++trial) {
        View view;
        view.position = {rng.Range(-2.0f, 2.0f), rng.Range(1.0f, 3.0f), 0};
        view.rotation = Euler(rng.Range(-15.0f, 15.0f), rng.Range(-20.0f, 20.0f), 0);
        const Mat4 toWorld = glm::inverse(view.ViewProjection());
        std::vector<Block> blocks;
        for (int index = rng.Range(1, 7); index > 0; --index) {
            // Walls, thin ones among them, turned every way, some of them nearly edge on.
            const Vec3 half{rng.Range(0.3f, 6.0f), rng.Range(0.3f, 4.0f), rng.Range(0.05f, 1.0f)};
            const Vec3 centre = view.position + view.rotation * Vec3(rng.Range(-8.0f, 8.0f), rng.Range(-3.0f, 3.0f),
                                                                     rng.Range(3.0f, 40.0f));
            const float edgeOn = EulerAngles(LookRotation(centre - view.position)).y + 90;
            const Quat turn =
                index % 2 ? Euler(rng.Range(-90.0f, 90.0f), rng.Range(-180.0f, 180.0f), rng.Range(-30.0f, 30.0f))
                          : Euler(0, edgeOn + rng.Range(-8.0f, 8.0f), 0);
            blocks.push_back({centre, glm::mat3_cast(turn) * glm::mat3(glm::scale(Mat4(1), half))});
        }
        OcclusionMap map(view);
        map.Draw({blocks});

        for (int index = 0; index < 40; ++index) {
            // Boxes about the blocks, many of them touching or just behind one.
            const Block& near = rng.Pick(blocks);
            const Vec3 at = near.centre + near.halfAxes * Vec3(rng.Range(-1.3f, 1.3f), rng.Range(-1.3f, 1.3f),
                                                               rng.Range(-3.0f, 3.0f));
            const Bounds box =
                Bounds::Around(at, Vec3(rng.Range(0.02f, 2.0f), rng.Range(0.02f, 2.0f), rng.Range(0.02f, 2.0f)));
            if (!map.Hides(box)) {
                ++shown;
                continue;
            }
            ++hidden;
            Vec2 low{Infinity}, high{-Infinity};
            for (int corner = 0; corner < 8; ++corner) {
                const Vec4 clip =
                    view.ViewProjection() * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                                 corner & 4 ? box.max.z : box.min.z, 1);
                low = glm::min(low, Vec2(clip) / clip.w);
                high = glm::max(high, Vec2(clip) / clip.w);
            }
            const Vec2 step = 2.0f / (Vec2(OcclusionMap::Width, OcclusionMap::Width / view.Aspect()) * float(Samples));
            int unseen = 0;
            for (float y = glm::max(low.y, -1.0f); y <= glm::min(high.y, 1.0f); y += step.y) {
                for (float x = glm::max(low.x, -1.0f); x <= glm::min(high.x, 1.0f); x += step.x) {
                    const Vec4 onNearPlane = toWorld * Vec4(x, y, -1, 1);
                    const Vec3 direction = Normalized(Vec3(onNearPlane) / onNearPlane.w - view.position);
                    const auto reach = Entry(view.position, direction, box.Center(),
                                             glm::mat3(glm::scale(Mat4(1), box.Size() / 2.0f)));
                    if (!reach)
                        continue;
                    const bool behindABlock = std::ranges::any_of(blocks, [&](const Block& block) {
                        const auto entry = Entry(view.position, direction, block.centre, block.halfAxes);
                        return entry && *entry < *reach;
                    });
                    unseen += !behindABlock;
                }
            }
            EXPECT_EQ(unseen, 0) << "trial " << trial << ", box at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    // Most of what the boxes cover is hidden, so a map that hid nothing would pass the rest.
    EXPECT_GT(hidden, 1000);
    EXPECT_GT(shown, 2000);
}

/// Specks just off the near faces of walls, nearly edge on or square on, near and far, down to their edges: nothing
/// lies between them and the eye, however steeply the wall's depth runs across a cell.
TEST(OcclusionMapTest, NothingOnTheNearSideOfABlockIsHidden) {
    Rng rng(11);
    View view;
    int specks = 0;
    for (const float distance : {6.0f, 20.0f, 60.0f}) {
        for (const float turn : {0.0f, 45.0f, 80.0f, 86.0f, 89.0f}) {
            const Vec3 centre{2, 0, distance};
            // As thin as a wall can be and still be drawn there.
            const float thickness = 0.012f * (distance + 5);
            const Block wall{centre,
                             glm::mat3_cast(Euler(0, turn, 0)) * glm::mat3(glm::scale(Mat4(1), {5, 3, thickness}))};
            OcclusionMap map(view);
            map.Draw({{&wall, 1}});
            ASSERT_EQ(map.BlocksDrawn(), 1);
            for (int index = 0; index < 2000; ++index) {
                const Vec3 across = wall.halfAxes * Vec3(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), 0);
                const Vec3 outwards =
                    Normalized(wall.halfAxes[2]) * (glm::dot(wall.halfAxes[2], centre) > 0 ? -1.0f : 1.0f);
                const Vec3 speck = centre + across + outwards * (thickness + 0.002f);
                ++specks;
                EXPECT_FALSE(map.Hides(Bounds::Around(speck, Vec3(0.001f))))
                    << distance << " m away, turned " << turn << ", at " << speck.x << ", " << speck.y << ", "
                    << speck.z;
            }
        }
    }
    EXPECT_EQ(specks, 30000);
}

} // namespace
} // namespace engine
