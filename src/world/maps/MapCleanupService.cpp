/*
 * Resets registered objects from two lists, one kept between calls and one emptied by each call.
 */
#include "world/maps/MapCleanupService.h"

#include <utility>

namespace Code::Services {

void MapCleanupService::AddCleanable(ICleanable& cleanable) {
    _cleanables.push_back(&cleanable);
}

void MapCleanupService::AddCleanableDestroyable(engine::Ref<ICleanable> cleanable) {
    _cleanablesDestroyable.push_back(std::move(cleanable));
}

void MapCleanupService::Cleanup() {
    for (ICleanable* cleanable : _cleanables)
        cleanable->Cleanup();
    // The list is emptied first, so an entry added during this loop waits for the next cleanup.
    for (const engine::Ref<ICleanable>& cleanable : std::exchange(_cleanablesDestroyable, {}))
        if (cleanable)
            cleanable->Cleanup();
}

} // namespace Code::Services
