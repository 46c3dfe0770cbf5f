#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Engine;
}

namespace Code::Logic {

class IRemovableObject;

/// A mode of the inventory other than spawning.
class IInventoryModeService {
public:
    virtual ~IInventoryModeService() = default;

    /// In every frame of the mode.
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

/// Selects the removable object under the crosshair.
class IInventoryRemoveModeService : public IInventoryModeService {
public:
    /// Null when nothing is selected.
    virtual IRemovableObject* RemovableObject() const = 0;
    /// Gives the selection its own look back, and forgets it.
    virtual void ResetRemovableObject() = 0;
    virtual void OnDeletedRemovableObject() = 0;
};

/// Casts one ray a frame through the middle of the screen.
class InventoryRemoveModeService final : public IInventoryRemoveModeService {
public:
    static constexpr float MaxRange = 150;

    explicit InventoryRemoveModeService(engine::Engine& engine) : _engine(engine) {}

    void Tick() override;
    void Exit() override { ResetRemovableObject(); }
    IRemovableObject* RemovableObject() const override { return _selection; }
    void ResetRemovableObject() override;
    void OnDeletedRemovableObject() override { _selection = nullptr; }

private:
    IRemovableObject* FindCandidate() const;

    engine::Engine& _engine;
    engine::Ref<IRemovableObject> _selection;
};

} // namespace Code::Logic
