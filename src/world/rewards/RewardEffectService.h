#pragma once

#include "ui/hud/PersistentCanvas.h"

namespace Code::UI {

class FlyingRewardEffect;
class IUIFactory;

/// The canvas that reward effects play on, over the rest of the HUD. It is hidden while none plays.
class OverlayEffectsCanvas final : public PersistentCanvas {};

/// Celebrates a reward. It is decoration only: the money is there before the coins start.
class IRewardEffectsService {
public:
    virtual ~IRewardEffectsService() = default;

    virtual void ShowMoneyEffect() = 0;
};

/// Plays one effect over and over.
class RewardEffectService final : public IRewardEffectsService {
public:
    RewardEffectService(OverlayEffectsCanvas& overlayEffectsCanvas, IUIFactory& uiFactory);

    void ShowMoneyEffect() override;

private:
    engine::Ref<OverlayEffectsCanvas> _overlayEffectsCanvas;
    engine::Ref<FlyingRewardEffect> _flyingRewardEffect;
    engine::Subscription _finished;
};

} // namespace Code::UI
