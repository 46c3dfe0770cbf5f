/*
 * Pins down the conventions that other code builds on: the sense and order of rotations, the range
 * of angles read back, the ends of random ranges and the names of enumerators.
 */
#include "engine/core/Names.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

TEST(Math, AnglesTurnTheWayTheGameExpects) {
    EXPECT_THAT(Euler(90, 0, 0) * axis::Forward, IsNear(axis::Down));
    EXPECT_THAT(Euler(0, 90, 0) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT(Euler(0, 0, 90) * axis::Right, IsNear(axis::Up));
    // Traced: z takes right to up, x takes up to forward, and y takes forward to right. Another
    // order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * axis::Right, IsNear(axis::Right)) << "z, then x, then y";
}

TEST(Math, EulerAnglesReadBackPositive) {
    // Negative angles come back with 360 added, as -35 gives 325. At a pitch of 90 yaw and roll
    // turn about the same axis, and the turn has to be read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{0, 0, 0}, {0, 0, 0}},
                                           {{-35, 20, 0}, {325, 20, 0}},
                                           {{15, -90, -10}, {15, 270, 350}},
                                           {{90, 30, 0}, {90, 30, 0}}};
    for (const auto& [written, read] : cases)
        EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read, 0.05f));
}

TEST(Math, LookRotationCopesWithDegenerateDirections) {
    // Up and down leave no sideways axis when crossed with the up axis, so they need a case of
    // their own.
    for (const Vec3& direction : {Vec3(1, 2, -3), axis::Up, axis::Down, -axis::Forward})
        EXPECT_THAT(LookRotation(direction) * axis::Forward, IsNear(glm::normalize(direction)));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST(Rng, IntegerRangesExcludeTheUpperEnd) {
    Rng random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

// The gap between 0 and 5 gives the test a value, 3, that has no name.
enum class Fruit { Apple, Pear_2 = 5 };

TEST(Names, EnumeratorsAreKnownByName) {
    EXPECT_EQ(EnumName(Fruit::Pear_2), "Pear_2");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "");
    EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(ParseEnum<Fruit>(""), std::nullopt);
}

} // namespace
} // namespace engine
