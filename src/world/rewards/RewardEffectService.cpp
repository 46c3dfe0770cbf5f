/*
 * Shows the overlay canvas and plays the one coin effect created on it; the effect's finish event
 * hides the canvas again.
 */
#include "world/rewards/RewardEffectService.h"

#include "ui/UIFactory.h"
#include "world/rewards/FlyingRewardEffect.h"

namespace Code::UI {

// Members are initialized in the order they are declared, so the effect exists before `_finished`
// subscribes to it.
RewardEffectService::RewardEffectService(OverlayEffectsCanvas& overlayEffectsCanvas, IUIFactory& uiFactory)
    : _overlayEffectsCanvas(overlayEffectsCanvas),
      _flyingRewardEffect(uiFactory.CreateFlyingMoneyEffect(overlayEffectsCanvas.GetObject())),
      _finished(_flyingRewardEffect->FinishedPlaying.Subscribe([this] { _overlayEffectsCanvas->Hide(); })) {}

void RewardEffectService::ShowMoneyEffect() {
    _overlayEffectsCanvas->Show();
    _flyingRewardEffect->Play();
}

} // namespace Code::UI
