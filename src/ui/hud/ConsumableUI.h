#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Code::Services {
class Consumable;
}

namespace Code::UI {

/// The money counter, which pulses when the balance changes.
class ConsumableUI final : public engine::Component {
public:
    /// Shows the balance, and follows it from now on.
    void Initialize(Services::Consumable& consumable);
    /// Shows the balance as it is now.
    void Init(const Services::Consumable& consumable);

    void Describe(engine::Fields& fields) override;

private:
    void Refresh(float count);

    engine::Ref<engine::Text> _countText;
    bool _isScaling = false;
};

} // namespace Code::UI
