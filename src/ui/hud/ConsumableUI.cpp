/*
 * Writes the count of a consumable into a text and pulses the object at each refresh, the first
 * one included.
 */
#include "ui/hud/ConsumableUI.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"
#include "engine/ui/Text.h"
#include "frame/helpers/CounterExtension.h"
#include "world/money/ConsumablesService.h"

namespace Code::UI {

void ConsumableUI::Initialize(Services::Consumable& consumable) {
    // The handler holds the consumable by reference, so the consumable must outlive the
    // subscription.
    Keep(consumable.Changed.Subscribe([this, &consumable] { Refresh(consumable.Count()); }));
    Init(consumable);
}

void ConsumableUI::Init(const Services::Consumable& consumable) {
    Refresh(consumable.Count());
}

void ConsumableUI::Describe(engine::Fields& fields) {
    fields.Required("_countText", _countText);
}

void ConsumableUI::Refresh(float count) {
    constexpr float PulseScale = 1.1f, PulseSeconds = 0.14f;
    _countText->SetText(Helpers::CounterExtension::NumberConvertedString(count));
    // While a pulse runs, further changes update the text only. A second pulse would start from a
    // partly grown scale and return to that.
    if (std::exchange(_isScaling, true))
        return;
    engine::tween::Scale(GetObject(), engine::Vec3(PulseScale), PulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete(*this, [this] {
            _isScaling = false;
            GetObject().SetLocalScale(engine::Vec3(1));
        });
}

} // namespace Code::UI
