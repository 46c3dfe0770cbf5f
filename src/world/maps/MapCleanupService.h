#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Code::Services {

/// Something that outlives a map but holds state of it.
class ICleanable {
public:
    virtual ~ICleanable() = default;

    /// Resets everything that belongs to the current map.
    virtual void Cleanup() = 0;
};

/// Resets the state of the current map before the player leaves it.
class IMapCleanupService {
public:
    virtual ~IMapCleanupService() = default;

    /// Cleaned on every map exit, so it must live as long as the application.
    virtual void AddCleanable(ICleanable& cleanable) = 0;
    /// Cleaned on the next map exit if it is still there, then forgotten.
    virtual void AddCleanableDestroyable(engine::Ref<ICleanable> cleanable) = 0;
    virtual void Cleanup() = 0;
};

/// Cleans the permanent entries and then the map's own, each in the order they were added.
class MapCleanupService final : public IMapCleanupService {
public:
    void AddCleanable(ICleanable& cleanable) override;
    void AddCleanableDestroyable(engine::Ref<ICleanable> cleanable) override;
    void Cleanup() override;

private:
    std::vector<ICleanable*> _cleanables;
    std::vector<engine::Ref<ICleanable>> _cleanablesDestroyable;
};

} // namespace Code::Services
