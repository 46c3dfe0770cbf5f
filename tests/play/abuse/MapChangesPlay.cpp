#include "support/game/Play.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

using Code::Logic::MapType;

namespace {

std::size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace

TEST_F(Play, FiftyMapChanges) {
    constexpr int Changes = 50;
    /// The town's traffic is random, so it takes some visits until all of its content is cached.
    constexpr int WarmChanges = 33;
    constexpr std::size_t MostGrowth = 192 * 1024;
    constexpr std::array Maps{MapType::Fallowmere, MapType::Airport, MapType::Meadow, MapType::Construction};
    const auto visit = [&](MapType map) {
        StartMap(map);
        Spawn(Code::UI::InventoryTabType::Interior, "Sofa");
        CloseInventory();
        Player().Tap("GunButton");
        Player().Tap("FireButton");
        const Code::Logic::Vehicle& car = PlaceVehicle("Van", HeroPosition() + engine::Vec3{-4, 0, -6});
        StandBeside(car);
        EnterVehicle(car);
        QuitToMenu();
        TakeEvents();
        return std::pair(GetScene().ObjectCount(), engine::Subscription::LiveCount());
    };
    // A first visit takes the map's badge out of the menu.
    for (const MapType map : Maps)
        visit(map);

    // The inventory keeps the last map's tiles, so like is compared with like.
    std::map<MapType, std::pair<std::size_t, int>> firstCounts;
    std::size_t warmBytes = 0;
    for (int change = 0; change < Changes; ++change) {
        const MapType map = Maps[change % Maps.size()];
        const auto counts = visit(map);
        ASSERT_EQ(counts, firstCounts.try_emplace(map, counts).first->second) << "after change " << change;
        if (change == WarmChanges)
            warmBytes = BytesInUse();
    }
    EXPECT_LT(BytesInUse(), warmBytes + MostGrowth);
}

} // namespace support
