#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace Code::UI {

/// Covers the game while the player is dead. Reviving is the only way out.
class IPlayerDeathScreen {
public:
    virtual ~IPlayerDeathScreen() = default;

    engine::Event<> OnReviveButtonClick;

    virtual void Hide() = 0;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
};

/// Starts hidden, under the game windows canvas.
class PlayerDeathScreen final : public engine::Component, public IPlayerDeathScreen {
public:
    void Hide() override { GetObject().SetActive(false); }
    void Initialize() override;
    void Show() override { GetObject().SetActive(true); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Button> _reviveButton;
};

} // namespace Code::UI
