#pragma once

#include "engine/scene/Component.h"
#include "world/objects/SpawnableContracts.h"

namespace Code::Logic {

/// The marker that shows a crane driver where to lower the hook.
class HookPreview final : public engine::Component {
public:
    void Initialize(IMovableObject& movableObject) { _movableObject = movableObject; }
    IMovableObject* MovableObject() const { return _movableObject; }

private:
    engine::Ref<IMovableObject> _movableObject;
};

} // namespace Code::Logic
