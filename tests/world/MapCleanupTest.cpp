/*
 * Checks the order and number of cleanups by letting each entry add its letter to one shared
 * string.
 */
#include "world/maps/MapCleanupService.h"

#include <gtest/gtest.h>

namespace {

struct Entry final : engine::Referable, Code::Services::ICleanable {
    Entry(std::string& order, char name) : order(order), name(name) {}
    void Cleanup() override { order += name; }
    std::string& order;
    char name;
};

TEST(MapCleanup, PermanentEntriesComeFirstAndAMapsOwnAreCleanedOnce) {
    std::string order;
    Entry permanent(order, 'p'), own(order, 'o');
    Code::Services::MapCleanupService service;
    service.AddCleanableDestroyable(own);
    service.AddCleanable(permanent);
    {
        Entry gone(order, 'g');
        // Gone before the first Cleanup, so it must be skipped, not called.
        service.AddCleanableDestroyable(gone);
    }

    service.Cleanup();
    // The first call adds "po", the second only "p".
    service.Cleanup();

    EXPECT_EQ(order, "pop");
}

} // namespace
