#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Ties a ragdoll part to its character, which it may no longer hang below.
class ConnectedRagdoll final : public engine::Component {
public:
    engine::Object* Root() const { return _root; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Object> _root;
};

} // namespace Code::Logic
